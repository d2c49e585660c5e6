#include "HtmlHeader.h"
#include "HtmlDialog.h"
#include "editor/core/Globals.h"
#include "platform/Clock.h"

namespace {
QString meta(const QString& name, const QString& content) {
    return "  <META" + attribute("NAME", name) + attribute("CONTENT", content) + ">" + kCrLf;
}
} // namespace

// Names and dates go in as they are, without escaping.
QString HtmlHeader() {
    return "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Final//EN\">" + kCrLf + "<HTML>" + kCrLf +
           " <HEAD>" + kCrLf +
           "  <META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=windows-1250\">" +
           kCrLf + meta("GENERATOR", "Tolvarins QOVrix Zul v" + AppVersion) +
           meta("AUTHOR", Settings.UserName) + meta("CREATED", wallclock::stampText()) +
           meta("PROGID", "QovrixZul.EDITOR.DOCUMENT");
}
