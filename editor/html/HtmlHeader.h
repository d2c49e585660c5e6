#pragma once
// The standard beginning of every HTML document the editor creates, up to and including the
// head's META lines; the caller adds its TITLE line and " </HEAD>".
#include <QString>

QString HtmlHeader();
