#pragma once
// Answers the program's questions from a script and records what was asked. A question the
// script does not expect fails the running test at once and is cancelled, so nothing blocks.
#include "platform/Prompts.h"
#include <deque>
#include <functional>
#include <vector>

class ScriptedPrompts : public prompts::Prompts {
public:
    enum class Kind { Message, Input, File, Font, Print };
    using During = std::function<void()>; // runs while the question is open

    struct Asked {
        Kind kind = Kind::Message;
        QString text{}; // the message, the input prompt or the font dialog's starting family
        QString title{};
        prompts::Buttons buttons = prompts::Buttons::Ok;
        prompts::Icon icon = prompts::Icon::None;
        int defaultButton = 0;
        QString initial{}; // the input box's starting text
        QString filter{};
        QString initialFolder{};
        prompts::FileDialog::Kind fileKind = prompts::FileDialog::Kind::Open;
    };
    std::vector<Asked> asked;

    ScriptedPrompts& answer(prompts::Answer answer, During during = {});
    ScriptedPrompts& answerInput(std::optional<QString> text, During during = {});
    ScriptedPrompts& answerFile(const QString& path, During during = {});
    ScriptedPrompts& answerFont(std::optional<QFont> font, During during = {});
    // With a pdfFile the printer prints into that file.
    ScriptedPrompts& answerPrint(bool print, const QString& pdfFile = {}, During during = {});
    // Prints into the PDF file with what the user set in the dialog (copies, page range).
    using PrintChoices = std::function<void(QPrinter&)>;
    ScriptedPrompts& answerPrintWith(const QString& pdfFile, PrintChoices choices);

    bool done() const { return replies_.empty(); }

    prompts::Answer message(const prompts::Message& message) override;
    std::optional<QString> input(const QString& prompt, const QString& title,
                                 const QString& initial) override;
    QString file(const prompts::FileDialog& dialog) override;
    std::optional<QFont> font(const QFont& initial, QWidget* owner) override;
    bool print(QPrinter& printer, QWidget* owner) override;

private:
    struct Reply {
        Kind kind = Kind::Message;
        prompts::Answer answer = prompts::Answer::Ok;
        std::optional<QString> text{};
        std::optional<QFont> font{};
        bool print = false;
        During during{};
        PrintChoices choices{};
    };
    ScriptedPrompts& push(Reply reply);
    // The reply for the question, or nothing (with the test failed) when it was not expected.
    std::optional<Reply> take(Asked question);
    std::deque<Reply> replies_;
};

// Installs fresh scripted prompts for the life of a test and goes back to Qt's afterwards.
class ScriptedScope {
public:
    ScriptedScope();
    ~ScriptedScope();
    ScriptedScope(const ScriptedScope&) = delete;
    ScriptedScope& operator=(const ScriptedScope&) = delete;

    ScriptedPrompts& prompts() { return *prompts_; }
    ScriptedPrompts* operator->() { return prompts_; }
    bool done() const { return prompts_->done(); }

private:
    ScriptedPrompts* prompts_;
};
