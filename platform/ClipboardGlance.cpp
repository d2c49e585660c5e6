#include "ClipboardGlance.h"
#include "Clipboard.h"
#include <QClipboard>
#include <QGuiApplication>
#include <QPointer>

namespace clipboard {

namespace {
struct Watch {
    QPointer<QClipboard> watched;
    bool stale = true;
    Glance glance;
};

Watch& watch() {
    static Watch kept;
    return kept;
}

void watchChanges(Watch& kept) {
    QClipboard* board = QGuiApplication::clipboard();
    if (kept.watched == board) return;
    kept.watched = board;
    kept.stale = true;
    QObject::connect(board, &QClipboard::changed, board, [](QClipboard::Mode mode) {
        if (mode == QClipboard::Clipboard) watch().stale = true;
    });
}
} // namespace

const Glance& glance() {
    Watch& kept = watch();
    watchChanges(kept);
    if (!kept.stale) return kept.glance;
    kept.stale = false;
    kept.glance = {};
    kept.glance.hasText = hasText();
    if (!kept.glance.hasText) return kept.glance;
    const QString whole = text();
    kept.glance.nonEmpty = !whole.isEmpty();
    kept.glance.start = whole.left(kGlanceChars);
    return kept.glance;
}

} // namespace clipboard
