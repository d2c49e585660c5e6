#include "Prompts.h"
#include "CzechFileDialog.h"
#include <QApplication>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <algorithm>
#include <utility>
#include <vector>

namespace prompts {
namespace {

using Choice = std::pair<QMessageBox::StandardButton, Answer>;

// The buttons of each box in the order that the default button's index counts.
std::vector<Choice> choicesOf(Buttons buttons) {
    switch (buttons) {
    case Buttons::Ok:
        return {{QMessageBox::Ok, Answer::Ok}};
    case Buttons::OkCancel:
        return {{QMessageBox::Ok, Answer::Ok}, {QMessageBox::Cancel, Answer::Cancel}};
    case Buttons::YesNo:
        return {{QMessageBox::Yes, Answer::Yes}, {QMessageBox::No, Answer::No}};
    case Buttons::YesNoCancel:
        return {{QMessageBox::Yes, Answer::Yes},
                {QMessageBox::No, Answer::No},
                {QMessageBox::Cancel, Answer::Cancel}};
    case Buttons::RetryCancel:
        return {{QMessageBox::Retry, Answer::Retry}, {QMessageBox::Cancel, Answer::Cancel}};
    }
    return {{QMessageBox::Ok, Answer::Ok}};
}

// What Esc or the close box gives: the last button (Cancel, No, or the lone Ok).
Choice escapeOf(Buttons buttons) {
    return choicesOf(buttons).back();
}

QMessageBox::Icon qtIcon(Icon icon) {
    switch (icon) {
    case Icon::None:
        return QMessageBox::NoIcon;
    case Icon::Stop:
        return QMessageBox::Critical;
    case Icon::Question:
        return QMessageBox::Question;
    case Icon::Exclamation:
        return QMessageBox::Warning;
    case Icon::Information:
        return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

QWidget* ownerOr(QWidget* owner) {
    return owner ? owner : QApplication::activeWindow();
}

// "*.txt;*.htm" as Qt's "*.txt *.TXT *.htm *.HTM"; "*.*" is every file.
QString qtPatterns(const QString& patterns) {
    QStringList result;
    for (QString pattern : patterns.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        pattern = pattern.trimmed();
        if (pattern == QLatin1String("*.*")) pattern = QStringLiteral("*");
        result << pattern << pattern.toUpper();
    }
    result.removeDuplicates();
    return result.join(QLatin1Char(' '));
}

class QtPrompts : public Prompts {
public:
    Answer message(const Message& message) override {
        QMessageBox box(qtIcon(message.icon), message.title, message.text, QMessageBox::NoButton,
                        ownerOr(nullptr));
        box.setTextFormat(Qt::PlainText);
        if (!message.picture.isNull()) box.setIconPixmap(message.picture.pixmap(48));
        const auto choices = choicesOf(message.buttons);
        for (const auto& [button, answer] : choices)
            box.addButton(button);
        const int index = std::clamp(message.defaultButton, 0, int(choices.size()) - 1);
        box.setDefaultButton(choices[index].first);
        box.setEscapeButton(escapeOf(message.buttons).first);
        box.exec();
        const auto clicked = box.standardButton(box.clickedButton());
        for (const auto& [button, answer] : choices)
            if (button == clicked) return answer;
        return escapeOf(message.buttons).second;
    }

    std::optional<QString> input(const QString& prompt, const QString& title,
                                 const QString& initial) override {
        QInputDialog dialog(ownerOr(nullptr));
        dialog.setWindowTitle(title);
        dialog.setLabelText(prompt);
        if (auto* label = dialog.findChild<QLabel*>()) label->setTextFormat(Qt::PlainText);
        dialog.setTextValue(initial);
        if (dialog.exec() != QDialog::Accepted) return std::nullopt;
        return dialog.textValue();
    }

    QString file(const FileDialog& request) override {
        QFileDialog dialog(ownerOr(request.owner), request.title, request.initialFolder,
                           qtFilter(request.filter));
        switch (request.kind) {
        case FileDialog::Kind::Open:
            dialog.setAcceptMode(QFileDialog::AcceptOpen);
            dialog.setFileMode(QFileDialog::ExistingFile);
            break;
        case FileDialog::Kind::Save:
            dialog.setAcceptMode(QFileDialog::AcceptSave);
            dialog.setFileMode(QFileDialog::AnyFile);
            break;
        case FileDialog::Kind::Folder:
            dialog.setFileMode(QFileDialog::Directory);
            dialog.setOption(QFileDialog::ShowDirsOnly);
            break;
        }
        speakCzech(dialog);
        if (dialog.exec() != QDialog::Accepted) return {};
        return dialog.selectedFiles().value(0);
    }

    std::optional<QFont> font(const QFont& initial, QWidget* owner) override {
        bool ok = false;
        const QFont chosen = QFontDialog::getFont(&ok, initial, ownerOr(owner));
        return ok ? std::optional<QFont>(chosen) : std::nullopt;
    }

    bool print(QPrinter& printer, QWidget* owner) override {
        QPrintDialog dialog(&printer, ownerOr(owner));
        return dialog.exec() == QDialog::Accepted;
    }
};

std::unique_ptr<Prompts>& installed() {
    static std::unique_ptr<Prompts> prompts;
    return prompts;
}

} // namespace

Prompts& current() {
    static QtPrompts qt;
    return installed() ? *installed() : qt;
}

void install(std::unique_ptr<Prompts> prompts) {
    installed() = std::move(prompts);
}

Answer msgBox(const QString& text, const QString& title, Buttons buttons, Icon icon,
              int defaultButton) {
    return current().message({text, title, buttons, icon, defaultButton});
}

QString qtFilter(const QString& programFilter) {
    const QStringList parts = programFilter.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        filters << parts[i] + QStringLiteral(" (") + qtPatterns(parts[i + 1]) + QLatin1Char(')');
    return filters.join(QStringLiteral(";;"));
}

} // namespace prompts
