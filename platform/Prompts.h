#pragma once
// Every modal question of the program goes through Prompts, so that tests can answer them.
#include <QFont>
#include <QIcon>
#include <QString>
#include <QStringList>
#include <deque>
#include <memory>
#include <optional>

class QWidget;
class QPrinter;

namespace prompts {

// Buttons and icons of a message box, with the values the program compares answers against.
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class Icon { None, Stop, Question, Exclamation, Information };
enum class Answer { Ok = 1, Cancel = 2, Retry = 4, Yes = 6, No = 7 };

struct Message {
    QString text;
    QString title;
    Buttons buttons = Buttons::Ok;
    Icon icon = Icon::None;
    int defaultButton = 0; // 0 the first button, 1 the second, 2 the third
    QIcon picture{};       // shown in place of the icon when set
};

struct FileDialog {
    enum class Kind { Open, Save, Folder } kind = Kind::Open;
    QString filter;        // "description|pattern|description|pattern"
    QString initialFolder; // "" for the dialog's own choice
    QString title;
    QWidget* owner = nullptr;
};

class Prompts {
public:
    virtual ~Prompts() = default;
    virtual Answer message(const Message& message) = 0;
    // The typed text, or nothing when cancelled.
    virtual std::optional<QString> input(const QString& prompt, const QString& title,
                                         const QString& initial) = 0;
    // The chosen path, "" when cancelled.
    virtual QString file(const FileDialog& dialog) = 0;
    // The chosen font, or nothing when cancelled.
    virtual std::optional<QFont> font(const QFont& initial, QWidget* owner) = 0;
    // True when the user chose to print with the printer's settings.
    virtual bool print(QPrinter& printer, QWidget* owner) = 0;
};

// The prompts in use: the Qt dialogs unless a test installed its own.
Prompts& current();
void install(std::unique_ptr<Prompts> prompts); // nullptr goes back to the Qt dialogs

// Shorthands for the common cases.
Answer msgBox(const QString& text, const QString& title, Buttons buttons = Buttons::Ok,
              Icon icon = Icon::None, int defaultButton = 0);

// Turns "description|pattern|..." into Qt's "description (pattern);;..." with "*.*" as "*".
QString qtFilter(const QString& programFilter);

} // namespace prompts
