#include "RecentDocuments.h"
#include "editor/core/FileBytes.h"
#include "platform/Clock.h"
#include <QFileInfo>
#include <QMimeDatabase>
#include <QStandardPaths>
#include <QUrl>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <algorithm>
#include <optional>
#include <vector>

namespace {

const QString kBookmarkNs =
    QStringLiteral("http://www.freedesktop.org/standards/desktop-bookmarks");
const QString kMimeNs = QStringLiteral("http://www.freedesktop.org/standards/shared-mime-info");
const QString kOwner = QStringLiteral("http://freedesktop.org");
const QString kApplication = QStringLiteral("qovrixzul");
// Deeper nesting than any list needs is taken for a damaged file.
constexpr int kMaxDepth = 64;
// Far more than years of use make; a bigger file is not read whole into memory.
constexpr qint64 kMaxListBytes = 16 << 20;

// One node of the file, kept whole so that what we do not know is written back as it was.
struct Node {
    QXmlStreamReader::TokenType type = QXmlStreamReader::StartElement;
    QString qualifiedName; // element; the target of an instruction
    QString namespaceUri;
    QString name;
    QXmlStreamNamespaceDeclarations namespaces;
    QXmlStreamAttributes attributes;
    QString text; // characters, comment, instruction data, document type, entity name
    bool cdata = false;
    std::vector<Node> children;
};

QString listPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/recently-used.xbel");
}

Node leafFrom(const QXmlStreamReader& reader) {
    Node node;
    node.type = reader.tokenType();
    switch (node.type) {
    case QXmlStreamReader::ProcessingInstruction:
        node.qualifiedName = reader.processingInstructionTarget().toString();
        node.text = reader.processingInstructionData().toString();
        break;
    case QXmlStreamReader::EntityReference:
        node.text = reader.name().toString();
        break;
    default:
        node.text = reader.text().toString();
        node.cdata = reader.isCDATA();
    }
    return node;
}

Node elementFrom(const QXmlStreamReader& reader) {
    Node node;
    node.qualifiedName = reader.qualifiedName().toString();
    node.namespaceUri = reader.namespaceUri().toString();
    node.name = reader.name().toString();
    node.namespaces = reader.namespaceDeclarations();
    node.attributes = reader.attributes();
    return node;
}

bool keepsLeaf(const QXmlStreamReader& reader) {
    switch (reader.tokenType()) {
    case QXmlStreamReader::Characters:
        return !reader.isWhitespace();
    case QXmlStreamReader::Comment:
    case QXmlStreamReader::DTD:
    case QXmlStreamReader::ProcessingInstruction:
    case QXmlStreamReader::EntityReference:
        return true;
    default:
        return false;
    }
}

// Reads the children of the element just started (or of the document) up to its end.
bool readChildren(QXmlStreamReader& reader, Node& parent, int depth) {
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isEndElement()) return true;
        if (reader.isStartElement()) {
            if (depth >= kMaxDepth) return false;
            Node child = elementFrom(reader);
            if (!readChildren(reader, child, depth + 1)) return false;
            parent.children.push_back(std::move(child));
        } else if (keepsLeaf(reader)) {
            parent.children.push_back(leafFrom(reader));
        }
    }
    return !reader.hasError();
}

Node* childElement(Node& parent, const QString& namespaceUri, const QString& name) {
    for (Node& child : parent.children)
        if (child.type == QXmlStreamReader::StartElement && child.namespaceUri == namespaceUri &&
            child.name == name)
            return &child;
    return nullptr;
}

// The document's root element when it is an xbel list.
Node* listOf(Node& document) {
    return childElement(document, {}, QStringLiteral("xbel"));
}

std::optional<Node> parse(const QByteArray& bytes) {
    QXmlStreamReader reader(bytes);
    Node document;
    if (!readChildren(reader, document, 0)) return std::nullopt;
    if (!listOf(document)) return std::nullopt;
    return document;
}

Node newElement(const QString& prefix, const QString& namespaceUri, const QString& name) {
    Node node;
    node.qualifiedName = prefix.isEmpty() ? name : prefix + u':' + name;
    node.namespaceUri = namespaceUri;
    node.name = name;
    return node;
}

Node newList() {
    Node document;
    Node list = newElement({}, {}, QStringLiteral("xbel"));
    list.attributes.append(QStringLiteral("version"), QStringLiteral("1.0"));
    list.namespaces.append(QXmlStreamNamespaceDeclaration(QStringLiteral("bookmark"), kBookmarkNs));
    list.namespaces.append(QXmlStreamNamespaceDeclaration(QStringLiteral("mime"), kMimeNs));
    document.children.push_back(std::move(list));
    return document;
}

void setAttribute(Node& node, const QString& name, const QString& value) {
    for (QXmlStreamAttribute& attribute : node.attributes)
        if (attribute.namespaceUri().isEmpty() && attribute.name() == name) {
            attribute = QXmlStreamAttribute(name, value);
            return;
        }
    node.attributes.append(name, value);
}

QString attributeOf(const Node& node, const QString& name) {
    return node.attributes.value(QString(), name).toString();
}

// The prefix the list binds to a namespace, declared on the list when it has none yet.
QString prefixFor(Node& list, const QString& namespaceUri, const QString& preferred) {
    QString prefix = preferred;
    for (int n = 1;; ++n) {
        bool taken = false;
        for (const QXmlStreamNamespaceDeclaration& declaration : list.namespaces) {
            if (declaration.namespaceUri() == namespaceUri && !declaration.prefix().isEmpty())
                return declaration.prefix().toString();
            taken = taken || declaration.prefix() == prefix;
        }
        if (!taken) break;
        prefix = preferred + QString::number(n);
    }
    list.namespaces.append(QXmlStreamNamespaceDeclaration(prefix, namespaceUri));
    return prefix;
}

Node& ensureChild(Node& parent, Node element) {
    if (Node* found = childElement(parent, element.namespaceUri, element.name)) return *found;
    parent.children.push_back(std::move(element));
    return parent.children.back();
}

Node& ensureBookmark(Node& list, const QString& path, const QString& now) {
    for (Node& child : list.children) {
        if (child.type != QXmlStreamReader::StartElement || !child.namespaceUri.isEmpty() ||
            child.name != u"bookmark")
            continue;
        const QUrl url(attributeOf(child, QStringLiteral("href")));
        if (url.isLocalFile() && url.toLocalFile() == path) return child;
    }
    Node bookmark = newElement({}, {}, QStringLiteral("bookmark"));
    bookmark.attributes.append(QStringLiteral("href"),
                               QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded));
    bookmark.attributes.append(QStringLiteral("added"), now);
    list.children.push_back(std::move(bookmark));
    return list.children.back();
}

Node& ensureMetadata(Node& bookmark) {
    Node& info = ensureChild(bookmark, newElement({}, {}, QStringLiteral("info")));
    for (Node& child : info.children)
        if (child.type == QXmlStreamReader::StartElement && child.namespaceUri.isEmpty() &&
            child.name == u"metadata" && attributeOf(child, QStringLiteral("owner")) == kOwner)
            return child;
    Node metadata = newElement({}, {}, QStringLiteral("metadata"));
    metadata.attributes.append(QStringLiteral("owner"), kOwner);
    info.children.push_back(std::move(metadata));
    return info.children.back();
}

QString mimeTypeOf(const QString& path) {
    const QMimeType type = QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchExtension);
    return type.isDefault() ? QStringLiteral("text/plain") : type.name();
}

void countUse(Node& applications, const QString& prefix, const QString& now) {
    Node* application = nullptr;
    for (Node& child : applications.children)
        if (child.namespaceUri == kBookmarkNs && child.name == u"application" &&
            attributeOf(child, QStringLiteral("name")) == kApplication)
            application = &child;
    if (!application) {
        Node added = newElement(prefix, kBookmarkNs, QStringLiteral("application"));
        added.attributes.append(QStringLiteral("name"), kApplication);
        applications.children.push_back(std::move(added));
        application = &applications.children.back();
    }
    const int count = attributeOf(*application, QStringLiteral("count")).toInt();
    setAttribute(*application, QStringLiteral("exec"), "'" + kApplication + " %f'");
    setAttribute(*application, QStringLiteral("modified"), now);
    setAttribute(*application, QStringLiteral("count"), QString::number(std::max(count, 0) + 1));
}

void recordUse(Node& list, const QString& path) {
    const QString now = wallclock::now().toUTC().toString(Qt::ISODate);
    Node& bookmark = ensureBookmark(list, path, now);
    setAttribute(bookmark, QStringLiteral("modified"), now);
    setAttribute(bookmark, QStringLiteral("visited"), now);
    Node& metadata = ensureMetadata(bookmark);
    const QString mime = prefixFor(list, kMimeNs, QStringLiteral("mime"));
    Node& type = ensureChild(metadata, newElement(mime, kMimeNs, QStringLiteral("mime-type")));
    if (attributeOf(type, QStringLiteral("type")).isEmpty())
        setAttribute(type, QStringLiteral("type"), mimeTypeOf(path));
    const QString prefix = prefixFor(list, kBookmarkNs, QStringLiteral("bookmark"));
    countUse(ensureChild(metadata, newElement(prefix, kBookmarkNs, QStringLiteral("applications"))),
             prefix, now);
}

void writeNode(QXmlStreamWriter& writer, const Node& node) {
    switch (node.type) {
    case QXmlStreamReader::StartElement:
        writer.writeStartElement(node.qualifiedName);
        for (const QXmlStreamNamespaceDeclaration& declaration : node.namespaces)
            declaration.prefix().isEmpty()
                ? writer.writeDefaultNamespace(declaration.namespaceUri().toString())
                : writer.writeNamespace(declaration.namespaceUri().toString(),
                                        declaration.prefix().toString());
        for (const QXmlStreamAttribute& attribute : node.attributes)
            writer.writeAttribute(attribute.qualifiedName().toString(),
                                  attribute.value().toString());
        for (const Node& child : node.children)
            writeNode(writer, child);
        writer.writeEndElement();
        break;
    case QXmlStreamReader::Characters:
        node.cdata ? writer.writeCDATA(node.text) : writer.writeCharacters(node.text);
        break;
    case QXmlStreamReader::Comment:
        writer.writeComment(node.text);
        break;
    case QXmlStreamReader::DTD:
        writer.writeDTD(node.text);
        break;
    case QXmlStreamReader::ProcessingInstruction:
        writer.writeProcessingInstruction(node.qualifiedName, node.text);
        break;
    case QXmlStreamReader::EntityReference:
        writer.writeEntityReference(node.text);
        break;
    default:
        break;
    }
}

QByteArray serialize(const Node& document) {
    QByteArray bytes;
    QXmlStreamWriter writer(&bytes);
    writer.setAutoFormatting(true);
    writer.setAutoFormattingIndent(2);
    writer.writeStartDocument();
    for (const Node& child : document.children)
        writeNode(writer, child);
    writer.writeEndDocument();
    return bytes;
}

// The list as it is on disk, a new one when there is none yet; nothing when it is unusable.
std::optional<Node> readList(const QString& file) {
    const FileRead read = readFileBounded(file, kMaxListBytes);
    if (read.outcome == ReadOutcome::Missing) return newList();
    if (!read.ok()) return std::nullopt;
    return read.bytes.isEmpty() ? newList() : parse(read.bytes);
}

} // namespace

void AddToRecentDocuments(const QString& path) {
    if (path.isEmpty()) return;
    const QString file = listPath();
    std::optional<Node> document = readList(file);
    if (!document) return;
    recordUse(*listOf(*document), QFileInfo(path).absoluteFilePath());
    writeFileSafely(file, serialize(*document), FileOwner::User);
}
