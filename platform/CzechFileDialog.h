#pragma once
// Qt's own file dialog speaks Czech whatever the user's locale variables say. Qt's Czech
// catalogue lacks the file types "Folder" and "Drive", and the dialog's
// columns write sizes, dates and file types in the system locale: the program supplies the
// missing words and writes the columns in Czech itself.
class QApplication;
class QFileDialog;
class QLocale;

// The Czech locale the program's own dialogs use.
const QLocale& czechLocale();

// Installs the words that Qt's Czech catalogue lacks, over it.
void installMissingCzechWords(QApplication& app);

// Before the dialog is shown: Qt's own dialog (a native one would speak the user's locale),
// its size, type and date columns in Czech, each as wide as its texts.
void speakCzech(QFileDialog& dialog);
