#include "Meta.h"
#include "editor/core/Globals.h"
#include "editor/core/WriteBack.h"
#include "platform/ControlLayout.h"

namespace {
// One blank before CONTENT, none elsewhere.
QString metaLine(const QString& kind, const QString& name, const QString& content) {
    return "<META " + kind + "=\"" + name + "\" CONTENT=\"" + content + "\">";
}

struct ReadyLine {
    const char* kind;
    const char* name;
    const char* content;
};

constexpr ReadyLine kReadyLines[] = {
    {"HTTP-EQUIV", "CONTENT-LANGUAGE", "cz"},
    {"HTTP-EQUIV", "Content-Type", "text/html; charset=windows-1250"},
    {"HTTP-EQUIV", "Description", "Popiska"},
    {"HTTP-EQUIV", "Expires", "Wed,06 Aug 1997 12:34:56 GMT"},
    {"HTTP-EQUIV", "Keywords", "KlíčovéSlovo1, KlíčovéSlovo2, ..."},
    {"HTTP-EQUIV", "pragma", "no-cache"},
    {"HTTP-EQUIV", "Refresh", "1; URL=https://www.example.com/"},
    {"NAME", "CLASSIFICATION", "Entertainment"},
    {"NAME", "COPYRIGHT", "All rights reserved."},
    {"NAME", "DISTRIBUTION", "WORLD"},
    {"NAME", "MICROSOFT BORDER", "B, DEFAULT"},
    {"NAME", "PROGID", "QovrixZul.EDITOR.DOCUMENT"},
    {"NAME", "Resource-Type", "document"},
    {"NAME", "REVISIT-AFTER", "28 days"},
    {"NAME", "ROBOTS", "INDEX,FOLLOW"}};

// The charset line, of its own form, stands between the two kinds.
QStringList readyLines() {
    QStringList lines;
    for (const ReadyLine& line : kReadyLines)
        lines << metaLine(line.kind, line.name, line.content);
    lines.insert(7, "<META CHARSET=\"windows-1250\">");
    return lines;
}
} // namespace

Meta::Meta()
    : HtmlDialog("HTML - meta tag", 6000, 1140) {
    Combo1 = addEditCombo(this, "Vyber meta-tag", readyLines(), {120, 120, 5700, 315});
    makeButtons(Command1, Command2, Enter::None);
    placeTwips(Command1, 3360, 600, 1215, 375);
    placeTwips(Command2, 4620, 600, 1215, 375);
}

void Meta::Form_Load() {
    const QString generator = "Tolvarins Qovrix Zul v" + AppVersion;
    Combo1->AddItem(metaLine("NAME", "AUTHOR", Settings.UserName));
    Combo1->AddItem(metaLine("NAME", "GENERATOR", generator));
    Combo1->AddItem(metaLine("NAME", "REPLY-TO", Settings.UserEmail));
    Combo1->AddItem(metaLine("NAME", "ORIGINATOR", generator));
}

void Meta::writeBack() {
    InsertAtSelectionStart(Combo1->Text());
}
