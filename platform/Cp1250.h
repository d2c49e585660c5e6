#pragma once
// The Windows-1250 code page. Documents and every file of the program are bytes in it; in
// memory a text is a QString whose every QChar is the Unicode form of one code-page byte.
#include <QByteArray>
#include <QString>

namespace cp1250 {

QChar toUnicode(unsigned char byte);
// The code-page byte of a character; false when the code page lacks it.
bool fromUnicode(QChar ch, unsigned char& byte);

QString decode(const QByteArray& bytes);
// Characters that the code page lacks become "?".
QByteArray encode(const QString& text);
// The text as the code page can hold it: characters it lacks become "?".
QString fit(const QString& text);

QChar toUpper(QChar ch);
QChar toLower(QChar ch);
bool isLower(QChar ch);
QString toUpper(const QString& text);
QString toLower(const QString& text);

} // namespace cp1250
