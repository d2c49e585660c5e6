#include "editor/html/HtmlHeader.h"
#include "EditorSandbox.h"
#include "TestMain.h"
#include <QTest>

class HtmlHeaderTest : public QObject {
    Q_OBJECT
private slots:
    void headNamesProgramAuthorAndTime() {
        EditorSandbox sandbox; // the clock stands at 21 December 2026, 9:05:07
        AppVersion = "1.4.12b CZ";
        Settings.UserName = "Jan \"Honza\" Nový";
        QCOMPARE(HtmlHeader(),
                 "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Final//EN\">\r\n"
                 "<HTML>\r\n"
                 " <HEAD>\r\n"
                 "  <META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; "
                 "charset=windows-1250\">\r\n"
                 "  <META NAME=\"GENERATOR\" CONTENT=\"Tolvarins QOVrix Zul v1.4.12b CZ\">\r\n"
                 "  <META NAME=\"AUTHOR\" CONTENT=\"Jan \"Honza\" Nový\">\r\n"
                 "  <META NAME=\"CREATED\" CONTENT=\"12-21-2026 09:05:07\">\r\n"
                 "  <META NAME=\"PROGID\" CONTENT=\"QovrixZul.EDITOR.DOCUMENT\">\r\n");
    }
};

QZ_TEST(HtmlHeaderTest)
#include "HtmlHeaderTest.moc"
