#include "editor/html/Template.h"
#include "HtmlEditor.h"
#include "TestMain.h"
#include "editor/html/HtmlHeader.h"
#include "editor/html/TemplateTexts.h"
#include <QTest>

namespace {
using Compose = QString (*)();

QTreeWidgetItem* sample(Template& window, int index) {
    return window.ListView1->topLevelItem(index);
}

void clickSample(Template& window, int index) {
    QTreeWidgetItem* item = sample(window, index);
    window.ListView1->setCurrentItem(item);
    Q_EMIT window.ListView1->itemClicked(item, 0);
}
} // namespace

Q_DECLARE_METATYPE(Compose)

class TemplateTest : public QObject {
    Q_OBJECT
private slots:
    // Lines and characters after the standard head, with no user data.
    void samplesHaveTheirLinesAndLength_data() {
        QTest::addColumn<Compose>("compose");
        QTest::addColumn<bool>("html");
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("endsWithLineEnd");
        QTest::newRow("HTML1") << Compose(TemplateHTML1) << true << 8 << 277 << false;
        QTest::newRow("HTML2") << Compose(TemplateHTML2) << true << 34 << 2320 << true;
        QTest::newRow("HTML3") << Compose(TemplateHTML3) << true << 23 << 1429 << true;
        QTest::newRow("HTML4") << Compose(TemplateHTML4) << true << 22 << 2863 << false;
        QTest::newRow("HTML5") << Compose(TemplateHTML5) << true << 111 << 3284 << false;
        QTest::newRow("INI1") << Compose(TemplateINI1) << false << 61 << 1299 << true;
        QTest::newRow("INI2") << Compose(TemplateINI2) << false << 19 << 262 << true;
        QTest::newRow("INF1") << Compose(TemplateINF1) << false << 5 << 120 << true;
        QTest::newRow("BAT1") << Compose(TemplateBAT1) << false << 6 << 182 << true;
        QTest::newRow("BAT2") << Compose(TemplateBAT2) << false << 6 << 108 << true;
        QTest::newRow("DIZ1") << Compose(TemplateDIZ1) << false << 14 << 204 << true;
    }
    void samplesHaveTheirLinesAndLength() {
        QFETCH(Compose, compose);
        QFETCH(bool, html);
        QFETCH(bool, endsWithLineEnd);
        EditorSandbox sandbox;
        QString text = compose();
        if (html) {
            QVERIFY(text.startsWith(HtmlHeader()));
            text.remove(0, HtmlHeader().size());
        }
        QTEST(int(text.size()), "length");
        QCOMPARE(text.endsWith("\r\n"), endsWithLineEnd);
        QTEST(int(text.count("\r\n") + (endsWithLineEnd ? 0 : 1)), "lines");
    }

    void samplesAreTheirTexts() {
        EditorSandbox sandbox;
        QCOMPARE(TemplateBAT2(), "wcmdmgrl.exe -stopproc\r\ndeltree backup\r\ndel data.wts\r\ndel "
                                 "wtlog.txt\r\ncall updatenow.bat\r\nall updatenow.bat\r\n");
        QCOMPARE(TemplateINF1(), "[autorun]\r\nopen=autorun.exe\r\nicon=icon.ini\r\nshell\\readme\\"
                                 "command=notepad cti_mne.txt\r\nshell\\readme=&Informace o "
                                 "CD-ROM\r\n");
        QVERIFY(TemplateHTML3().contains("\r\n<A HREF=\"prev.html\">&lt;---<BR>Předchozí</A>\r\n"));
        QVERIFY(TemplateHTML4().endsWith("\r\n</table></center></body></html>"));
        QVERIFY(TemplateHTML5().endsWith("\r\n</BODY>\r\n</HTML>"));
        QVERIFY(TemplateINI1().contains("\r\nDrawing3=F:\\DWG\\prace\\XF_16\r\n"));
    }

    void userDataGoesInUnescaped() {
        EditorSandbox sandbox;
        Settings.UserName = "Jan <Novák>";
        Settings.UserEmail = "jan&co@example.cz";
        QVERIFY(TemplateDIZ1().contains(
            "\r\nAuthor: Jan <Novák>\r\nE-Mail: jan&co@example.cz\r\nWeb:  "));
        QVERIFY(TemplateHTML1().contains("\r\n  <CENTER> <A HREF=\"mailto:jan&co@example.cz\" "
                                         ">Zamailujte mi!</A> </CENTER>\r\n"));
        QVERIFY(TemplateHTML1().contains("CONTENT=\"Jan <Novák>\""));
    }

    void listOffersTheElevenSamples() {
        EditorSandbox sandbox;
        startEditorWith(sandbox, "|");
        windows::get<MainForm>().menuItem("mnutemplate")->trigger();
        Template& window = windows::get<Template>();
        QVERIFY(window.isVisible());
        QCOMPARE(window.ListView1->topLevelItemCount(), 11);
        QCOMPARE(sample(window, 0)->text(0) + " " + sample(window, 0)->text(1),
                 "Jednoduchý HTML dokument 1 test1.html");
        QCOMPARE(sample(window, 10)->text(0) + " " + sample(window, 10)->text(1),
                 "info file_ID.diz");
        QCOMPARE(window.Command2->text(), "&Strono");
    }

    void okReplacesTheWholeTextWithTheChosenSample() {
        EditorSandbox sandbox;
        startEditorWith(sandbox, "old [text]");
        windows::get<MainForm>().menuItem("mnutemplate")->trigger();
        Template& window = windows::get<Template>();
        QVERIFY(!window.Command1->isEnabled());
        clickSample(window, 6);
        QCOMPARE(window.Label1->Caption(), "Zobrazení dokumentu :Autorun");
        QCOMPARE(window.Text1->Text(), TemplateINF1());
        window.Command1->click();
        QVERIFY(window.isHidden());
        QCOMPARE(marked(editBox()), "|" + TemplateINF1());
        QVERIFY(windows::get<MainForm>().windowTitle().endsWith("*"));
    }

    void clickingAgainRecomposesTheSample() {
        EditorSandbox sandbox;
        startEditorWith(sandbox, "|");
        windows::get<MainForm>().menuItem("mnutemplate")->trigger();
        Template& window = windows::get<Template>();
        clickSample(window, 0);
        const QString first = window.Text1->Text();
        wallclock::pin(QDateTime(QDate(2027, 1, 2), QTime(10, 0, 0)));
        clickSample(window, 0);
        QVERIFY(window.Text1->Text() != first);
        window.Command2->click();
        QCOMPARE(editBox().Text(), "");
        windows::get<MainForm>().menuItem("mnutemplate")->trigger();
        window.Command1->click();
        QCOMPARE(editBox().Text(), TemplateHTML1());
    }
};

QZ_TEST(TemplateTest)
#include "TemplateTest.moc"
