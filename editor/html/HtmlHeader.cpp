#include "HtmlHeader.h"
#include "editor/core/Globals.h"
#include "platform/Clock.h"

namespace {
const QString kLineEnd = "\r\n";

QString meta(const QString& name, const QString& content) {
    return "  <META NAME=\"" + name + "\" CONTENT=\"" + content + "\">" + kLineEnd;
}
} // namespace

// Names and dates go in as they are, without escaping.
QString HtmlHeader() {
    return "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Final//EN\">" + kLineEnd + "<HTML>" +
           kLineEnd + " <HEAD>" + kLineEnd +
           "  <META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=windows-1250\">" +
           kLineEnd + meta("GENERATOR", "Tolvarins QOVrix Zul v" + AppVersion) +
           meta("AUTHOR", Settings.UserName) + meta("CREATED", wallclock::stampText()) +
           meta("PROGID", "QovrixZul.EDITOR.DOCUMENT");
}
