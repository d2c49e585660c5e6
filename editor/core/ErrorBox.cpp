#include "ErrorBox.h"
#include "FileBytes.h"
#include "ProgramState.h"
#include "platform/Prompts.h"

ErrorState& Err() {
    static ErrorState pending;
    return pending;
}

namespace {
const FreshState fresh([] { Err() = {}; });
} // namespace

void raiseSystemError(int errorNumber, const QString& source) {
    raiseError(errorNumber, systemErrorText(errorNumber), source);
}

void raiseError(int code, const QString& description, const QString& source) {
    Err() = {code, description, source};
}

void ShowErrorMessage(const QString& extra) {
    const ErrorState& failure = Err();
    const QString crlf = QStringLiteral("\r\n");
    const QString text = QStringLiteral("Vyskytla se chyba:") + crlf + QStringLiteral("Kód: ") +
                         QString::number(failure.code) + crlf + QStringLiteral("Popis: ") +
                         failure.description + crlf + QStringLiteral("Zdroj: ") + failure.source +
                         crlf + crlf + QStringLiteral("Akce byla přerušena.") + crlf + extra;
    prompts::msgBox(text, QStringLiteral("Chyba"), prompts::Buttons::Ok, prompts::Icon::Stop);
    Err() = {};
}

void ShowSystemError(int errorNumber, const QString& source) {
    raiseSystemError(errorNumber, source);
    ShowErrorMessage();
}
