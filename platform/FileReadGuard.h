#pragma once
// Keeps a page's scripts from reading local files while the page itself shows its local
// pictures, style sheets, scripts, fonts and frames. Part of the web-engine module.
#include <QWebEngineUrlRequestInterceptor>

// The engine gives a local page the local files as resources only when local pages may reach
// each other, and then they are also one origin: a script could read any file by fetch or
// XMLHttpRequest, through the document of a frame it opens on the file, or by running it as
// a script. So a local file goes to a page only as what it is: a frame shows only pages and
// pictures, a script element runs only script files, and a script's own requests get none.
// A script can still read what its page may show: other local pages in frames, and pictures.
class FileReadGuard : public QWebEngineUrlRequestInterceptor {
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;
    void interceptRequest(QWebEngineUrlRequestInfo& info) override;
};
