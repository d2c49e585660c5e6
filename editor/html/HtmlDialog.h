#pragma once
// The HTML dialogs: document dialogs (editor/core/DocumentDialog.h) that write HTML.
#include "editor/core/DocumentDialog.h"

using HtmlDialog = DocumentDialog;

// The line end of every text the dialogs write.
inline const QString kCrLf = "\r\n";
// A blank, the attribute's name, "=" and the value in double quotes, the value exactly as the
// control holds it: nothing trimmed or escaped.
QString attribute(const QString& name, const QString& value);
