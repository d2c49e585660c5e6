#pragma once
// The program-wide pending failure and the common error box that reports it.
#include <QString>

struct ErrorState {
    int code = 0;
    QString description;
    QString source;
};

ErrorState& Err();
// Records a failure: the system error number, the system's text for it and the procedure.
void raiseSystemError(int errorNumber, const QString& source);
void raiseError(int code, const QString& description, const QString& source);

// Shows the pending failure in the box titled "Chyba" and clears it.
void ShowErrorMessage(const QString& extra = {});
// Records a system failure and shows it at once.
void ShowSystemError(int errorNumber, const QString& source);
