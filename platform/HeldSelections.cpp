#include "HeldSelections.h"
#include <QClipboard>
#include <QGuiApplication>

namespace {
std::unique_ptr<QMimeData> copyOf(const QMimeData& mime) {
    auto copy = std::make_unique<QMimeData>();
    for (const QString& format : mime.formats())
        copy->setData(format, mime.data(format));
    return copy;
}
} // namespace

void HeldSelections::release() {
    QClipboard* board = QGuiApplication::clipboard();
    if (board->supportsSelection() && board->ownsSelection()) board->clear(QClipboard::Selection);
    if (!board->ownsClipboard()) return;
    if (const QMimeData* mime = board->mimeData()) clipboard_ = copyOf(*mime);
    board->clear(QClipboard::Clipboard);
}

void HeldSelections::restore() {
    if (!clipboard_) return;
    QClipboard* board = QGuiApplication::clipboard();
    const QMimeData* now = board->mimeData();
    if (now == nullptr || now->formats().isEmpty()) board->setMimeData(clipboard_.release());
    clipboard_.reset();
}
