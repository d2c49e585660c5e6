#include "Icons.h"
#include <QPainter>
#include <QPixmap>
#include <array>

namespace icons {
namespace {

// Theme names by picture number; the subjects are those of the program's own pictures.
constexpr std::array<const char*, kCount> kThemeNames = {"document-new",
                                                         "text-html",
                                                         "document-open",
                                                         "document-save",
                                                         "edit-cut",
                                                         "edit-copy",
                                                         "edit-paste",
                                                         "edit-find",
                                                         "image-x-generic",
                                                         "format-text-bold",
                                                         "format-text-italic",
                                                         "format-text-underline",
                                                         "format-justify-center",
                                                         "x-office-spreadsheet",
                                                         "insert-link",
                                                         "format-justify-fill",
                                                         "help-browser",
                                                         "document-print",
                                                         "utilities-terminal",
                                                         "system-lock-screen",
                                                         "web-browser",
                                                         "document-open-recent",
                                                         "preferences-color",
                                                         "window-close"};

void useBundledThemeWhenNoneIsSet() {
    static const bool once = [] {
        if (QIcon::themeName().isEmpty() || QIcon::themeName() == "hicolor")
            QIcon::setThemeName("Adwaita");
        return true;
    }();
    (void)once;
}

// A plain drawn stand-in: the picture's number on a framed square; the cross is drawn as one.
QIcon drawn(int number) {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(QPen(Qt::black, number == kCount ? 2 : 1));
    if (number == kCount) {
        painter.drawLine(3, 3, 12, 12);
        painter.drawLine(12, 3, 3, 12);
    } else {
        painter.drawRect(1, 1, 13, 13);
        QFont font = painter.font();
        font.setPixelSize(9);
        painter.setFont(font);
        painter.drawText(pixmap.rect(), Qt::AlignCenter, QString::number(number));
    }
    return QIcon(pixmap);
}

} // namespace

QIcon themed(const QString& name) {
    useBundledThemeWhenNoneIsSet();
    const QIcon icon = QIcon::fromTheme(name);
    return icon.isNull() ? QIcon::fromTheme(name + "-symbolic") : icon;
}

QIcon picture(int number) {
    if (number < 1 || number > kCount) return {};
    const QIcon icon = themed(kThemeNames[number - 1]);
    return icon.isNull() ? drawn(number) : icon;
}

} // namespace icons
