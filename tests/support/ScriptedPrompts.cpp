#include "ScriptedPrompts.h"
#include <QPrinter>
#include <QTest>
#include <algorithm>

using prompts::Answer;
using prompts::Buttons;

namespace {

const char* kindName(ScriptedPrompts::Kind kind) {
    static const char* const names[] = {"message", "input", "file", "font", "print"};
    return names[static_cast<int>(kind)];
}

std::vector<Answer> answersOf(Buttons buttons) {
    switch (buttons) {
    case Buttons::Ok:
        return {Answer::Ok};
    case Buttons::OkCancel:
        return {Answer::Ok, Answer::Cancel};
    case Buttons::YesNo:
        return {Answer::Yes, Answer::No};
    case Buttons::YesNoCancel:
        return {Answer::Yes, Answer::No, Answer::Cancel};
    case Buttons::RetryCancel:
        return {Answer::Retry, Answer::Cancel};
    }
    return {Answer::Ok};
}

// What closing the box without a choice gives.
Answer cancelOf(Buttons buttons) {
    if (buttons == Buttons::Ok) return Answer::Ok;
    return buttons == Buttons::YesNo ? Answer::No : Answer::Cancel;
}

void fail(const QString& why) {
    QTest::qFail(qPrintable(why), __FILE__, __LINE__);
}

} // namespace

ScriptedPrompts& ScriptedPrompts::push(Reply reply) {
    replies_.push_back(std::move(reply));
    return *this;
}

ScriptedPrompts& ScriptedPrompts::answer(Answer answer, During during) {
    return push({.kind = Kind::Message, .answer = answer, .during = std::move(during)});
}

ScriptedPrompts& ScriptedPrompts::answerInput(std::optional<QString> text, During during) {
    return push({.kind = Kind::Input, .text = std::move(text), .during = std::move(during)});
}

ScriptedPrompts& ScriptedPrompts::answerFile(const QString& path, During during) {
    return push({.kind = Kind::File, .text = path, .during = std::move(during)});
}

ScriptedPrompts& ScriptedPrompts::answerFont(std::optional<QFont> font, During during) {
    return push({.kind = Kind::Font, .font = std::move(font), .during = std::move(during)});
}

ScriptedPrompts& ScriptedPrompts::answerPrint(bool print, const QString& pdfFile, During during) {
    return push(
        {.kind = Kind::Print, .text = pdfFile, .print = print, .during = std::move(during)});
}

ScriptedPrompts& ScriptedPrompts::answerPrintWith(const QString& pdfFile, PrintChoices choices) {
    return push(
        {.kind = Kind::Print, .text = pdfFile, .print = true, .choices = std::move(choices)});
}

std::optional<ScriptedPrompts::Reply> ScriptedPrompts::take(Asked question) {
    asked.push_back(question);
    const QString what = QStringLiteral("%1 \"%2\" (%3)")
                             .arg(kindName(question.kind), question.text, question.title);
    if (replies_.empty()) {
        fail(QStringLiteral("unexpected question: %1").arg(what));
        return std::nullopt;
    }
    Reply reply = std::move(replies_.front());
    replies_.pop_front();
    if (reply.kind != question.kind) {
        fail(QStringLiteral("expected a %1 question, got %2").arg(kindName(reply.kind), what));
        return std::nullopt;
    }
    if (reply.during) reply.during();
    return reply;
}

Answer ScriptedPrompts::message(const prompts::Message& message) {
    const auto reply = take({.kind = Kind::Message,
                             .text = message.text,
                             .title = message.title,
                             .buttons = message.buttons,
                             .icon = message.icon,
                             .defaultButton = message.defaultButton});
    if (!reply) return cancelOf(message.buttons);
    const auto offered = answersOf(message.buttons);
    if (std::find(offered.begin(), offered.end(), reply->answer) == offered.end()) {
        fail(QStringLiteral("the scripted answer is not a button of \"%1\"").arg(message.text));
        return cancelOf(message.buttons);
    }
    return reply->answer;
}

std::optional<QString> ScriptedPrompts::input(const QString& prompt, const QString& title,
                                              const QString& initial) {
    const auto reply =
        take({.kind = Kind::Input, .text = prompt, .title = title, .initial = initial});
    return reply ? reply->text : std::nullopt;
}

QString ScriptedPrompts::file(const prompts::FileDialog& dialog) {
    const auto reply = take({.kind = Kind::File,
                             .title = dialog.title,
                             .filter = dialog.filter,
                             .initialFolder = dialog.initialFolder,
                             .fileKind = dialog.kind});
    return reply ? reply->text.value_or(QString()) : QString();
}

std::optional<QFont> ScriptedPrompts::font(const QFont& initial, QWidget*) {
    const auto reply = take({.kind = Kind::Font, .text = initial.family()});
    return reply ? reply->font : std::nullopt;
}

bool ScriptedPrompts::print(QPrinter& printer, QWidget*) {
    const auto reply = take({.kind = Kind::Print});
    if (!reply || !reply->print) return false;
    if (!reply->text.value_or(QString()).isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(*reply->text);
    }
    if (reply->choices) reply->choices(printer);
    return true;
}

ScriptedScope::ScriptedScope() {
    auto scripted = std::make_unique<ScriptedPrompts>();
    prompts_ = scripted.get();
    prompts::install(std::move(scripted));
}

ScriptedScope::~ScriptedScope() {
    prompts::install(nullptr);
}
