#include "EditorSandbox.h"
#include "TestMain.h"
#include "editor/main/MainForm.h"
#include <QDir>
#include <QFileInfo>
#include <QTest>
#include <optional>

namespace {

// A user's click on a tab: the old tab is left, then the new one entered.
void clickTab(MainForm& main, int index) {
    main.FileTab_BeforeClick(main.currentSlot());
    main.FileTab->setSelectedIndex(index);
}

void typeInto(MainForm& main, const QString& text) {
    main.Text1->setFocus();
    QTest::keyClicks(main.Text1, text);
}
} // namespace

Q_DECLARE_METATYPE(std::optional<QByteArray>)

class DocumentTabsTest : public QObject {
    Q_OBJECT
private slots:
    void typingMarksTheCaptionAndTheSlot() {
        EditorSandbox sandbox;
        MainForm& main = sandbox.startEditor();
        QCOMPARE(main.Caption(), "Qovrix Zul ()");
        typeInto(main, "ab");
        QCOMPARE(main.Caption(), "Qovrix Zul ()*");
        QCOMPARE(main.slot(1).DocText, "ab");
    }

    void switchingTabsKeepsTextCaretAndMark() {
        EditorSandbox sandbox;
        MainForm& main = sandbox.startEditor();
        typeInto(main, "prvni text");
        main.Text1->setSelStart(3);
        clickTab(main, 2);
        QCOMPARE(main.Text1->Text(), QString());
        QCOMPARE(main.Caption(), "Qovrix Zul ()");
        QVERIFY(Docs[1].DocModified);
        clickTab(main, 1);
        QCOMPARE(main.Text1->Text(), "prvni text");
        QCOMPARE(main.Text1->SelStart(), 3);
        QCOMPARE(main.Caption(), "Qovrix Zul ()*");
    }

    void leavingAnUnmarkedTabKeepsAnEarlierMark() {
        EditorSandbox sandbox;
        MainForm& main = sandbox.startEditor();
        Docs[2].DocModified = true;
        clickTab(main, 2);
        QCOMPARE(main.Caption(), "Qovrix Zul ()*");
        main.setCaption("Qovrix Zul ()");
        clickTab(main, 3);
        QVERIFY(Docs[2].DocModified);
    }

    void enteringATabTakesItsFileFromTheToolTip() {
        EditorSandbox sandbox;
        MainForm& main = sandbox.startEditor();
        main.FileTab->setToolTipText(2, "/data/dopis.txt");
        clickTab(main, 2);
        QCOMPARE(CurrentFile, "/data/dopis.txt");
        QCOMPARE(main.Caption(), "Qovrix Zul (/data/dopis.txt)");
    }

    void emptiedBoxGetsTheLastFormatBack() {
        EditorSandbox sandbox;
        MainForm& main = sandbox.startEditor();
        main.Text1->setText("x");
        main.Text1->setText("");
        QCOMPARE(main.Text1->Tag, "_0");
        CurrentFormat.FormatColor = 0x0000FF;
        CurrentFormat.FormatBold = true;
        typeInto(main, "a");
        QCOMPARE(main.Text1->Tag, QString());
        main.Text1->setSelStart(0);
        main.Text1->setSelLength(1);
        QCOMPARE(main.Text1->SelColor().value_or(0), Rgb(0x0000FF));
        QCOMPARE(main.Text1->SelBold().value_or(false), true);
    }

    void exitWritesEveryTabBeforeItAsks_data() {
        QTest::addColumn<bool>("modifyCurrent");
        QTest::addColumn<bool>("slotFlagAlready");
        QTest::addColumn<bool>("modifyOther");
        QTest::addColumn<int>("counted"); // 0: no question
        QTest::addColumn<bool>("answerYes");
        QTest::newRow("nothing changed") << false << false << false << 0 << true;
        QTest::newRow("current counted once") << true << true << false << 1 << true;
        QTest::newRow("two documents, No keeps running") << true << false << true << 2 << false;
    }
    void exitWritesEveryTabBeforeItAsks() {
        QFETCH(bool, modifyCurrent);
        QFETCH(bool, slotFlagAlready);
        QFETCH(bool, modifyOther);
        QFETCH(int, counted);
        QFETCH(bool, answerYes);
        EditorSandbox sandbox;
        MainForm& main = sandbox.startEditor();
        Docs[3].DocText = QString::fromUtf8("třetí\r\nř\0a", 13);
        if (modifyOther) Docs[4].DocModified = true;
        main.Text1->setText("aktuální");
        if (!modifyCurrent) main.setCaption("Qovrix Zul ()");
        Docs[1].DocModified = slotFlagAlready;
        QByteArray third;
        if (counted)
            sandbox.prompts->answer(answerYes ? prompts::Answer::Yes : prompts::Answer::No,
                                    [&] { third = sandbox.read("autosave_qovrix_zul3.txt"); });
        main.close();
        if (counted) {
            QCOMPARE(sandbox.prompts->asked.at(0).text,
                     QString::number(counted) + " neuložené zněněné soubory! Opravdu konec?");
            QCOMPARE(sandbox.prompts->asked.at(0).title, "Konec");
            QCOMPARE(third, cp1250::encode(Docs[3].DocText)); // written before the question
        }
        QCOMPARE(sandbox.endings, answerYes ? 1 : 0);
        QCOMPARE(sandbox.read("autosave_qovrix_zul1.txt"), cp1250::encode("aktuální"));
        QCOMPARE(sandbox.read("autosave_qovrix_zul3.txt"), cp1250::encode(Docs[3].DocText));
        QVERIFY(QFile::exists(sandbox.path("autosave_qovrix_zul5.txt")));
        QCOMPARE(sandbox.read("autosave_qovrix_zul5.txt").size(), 0);
        QVERIFY(QFile::exists(sandbox.path("qovrix.ini")));
    }

    void restartBringsEveryTabBack() {
        EditorSandbox sandbox;
        {
            MainForm& main = sandbox.startEditor();
            Docs[2].DocText = "druhý";
            main.Text1->setText("první\rřádek\n");
            main.setCaption("Qovrix Zul ()");
            main.close();
            windows::unloadAllExcept(nullptr);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            resetProgramState();
        }
        Main("-NOMSG");
        MainForm& main = windows::get<MainForm>();
        QCOMPARE(main.Text1->Text(), "první\rřádek\n");
        QCOMPARE(Docs[2].DocText, "druhý");
        QCOMPARE(main.FileTab->Caption(2), QString());
        QCOMPARE(CurrentFile, QString());
    }

    // What the exit leaves in the file of the current slot, by what the file held at the start,
    // what another instance wrote into it meanwhile, and the slot's text at the exit.
    void autosaveFileOfAnEmptySlot_data() {
        QTest::addColumn<std::optional<QByteArray>>("atStart");
        QTest::addColumn<std::optional<QByteArray>>("writtenElsewhere");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("atExit");
        const std::optional<QByteArray> none;
        QTest::newRow("no file, stays empty") << none << none << "" << QByteArray();
        QTest::newRow("empty file, stays empty")
            << std::optional(QByteArray()) << none << "" << QByteArray();
        QTest::newRow("emptied here")
            << std::optional(QByteArray("abc")) << none << "" << QByteArray();
        QTest::newRow("no file, another instance writes one")
            << none << std::optional(cp1250::encode("cizí")) << "" << cp1250::encode("cizí");
        QTest::newRow("another instance empties it, untouched here")
            << std::optional(QByteArray("abc")) << std::optional(QByteArray()) << "abc"
            << QByteArray();
    }
    void autosaveFileOfAnEmptySlot() {
        QFETCH(std::optional<QByteArray>, atStart);
        QFETCH(std::optional<QByteArray>, writtenElsewhere);
        QFETCH(QString, text);
        EditorSandbox sandbox;
        if (atStart) sandbox.write("autosave_qovrix_zul1.txt", *atStart);
        MainForm& main = sandbox.startEditor();
        if (writtenElsewhere) sandbox.write("autosave_qovrix_zul1.txt", *writtenElsewhere);
        main.Text1->setText(text);
        main.setCaption("Qovrix Zul ()");
        main.close();
        QCOMPARE(sandbox.endings, 1);
        QVERIFY(sandbox.prompts->asked.empty());
        QVERIFY(QFileInfo(sandbox.path("autosave_qovrix_zul1.txt")).isFile());
        QTEST(sandbox.read("autosave_qovrix_zul1.txt"), "atExit");
        QVERIFY(!QFileInfo::exists(AutosaveAsidePath(1)));
    }

    // The slot of a file too long to load starts empty; what the user puts there goes beside it.
    void tooLongAutosaveFileIsToldAndSurvivesTheExit_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("left empty") << QString();
        QTest::newRow("typed into") << "nový text";
    }
    void tooLongAutosaveFileIsToldAndSurvivesTheExit() {
        QFETCH(QString, typed);
        EditorSandbox sandbox;
        const QByteArray big(kMaxDocumentBytes + 1, 'x');
        sandbox.write("autosave_qovrix_zul1.txt", big);
        sandbox.prompts->answer(prompts::Answer::Ok);
        MainForm& main = sandbox.startEditor(typed);
        QCOMPARE(sandbox.prompts->asked.size(), size_t(1));
        QVERIFY(sandbox.prompts->asked[0].text.contains(sandbox.path("autosave_qovrix_zul1.txt") +
                                                        " (příliš velký)"));
        main.setCaption("Qovrix Zul ()");
        if (!typed.isEmpty()) sandbox.prompts->answer(prompts::Answer::Ok);
        main.close();
        QCOMPARE(sandbox.endings, 1);
        QCOMPARE(sandbox.read("autosave_qovrix_zul1.txt"), big);
        QCOMPARE(QFile::exists(AutosaveAsidePath(1)), !typed.isEmpty());
        if (typed.isEmpty()) return;
        QCOMPARE(sandbox.prompts->asked.size(), size_t(2));
        QVERIFY(sandbox.prompts->asked[1].text.contains(AutosaveAsidePath(1)));
        QFile aside(AutosaveAsidePath(1));
        QVERIFY(aside.open(QIODevice::ReadOnly));
        QCOMPARE(aside.readAll(), cp1250::encode(typed));
    }

    // Another instance left a text too long to load since this one started: it stays.
    void anAutosaveFileGrownTooLongMeanwhileIsKept() {
        EditorSandbox sandbox;
        sandbox.write("autosave_qovrix_zul1.txt", "staré");
        MainForm& main = sandbox.startEditor("nové");
        const QByteArray big(kMaxDocumentBytes + 1, 'x');
        sandbox.write("autosave_qovrix_zul1.txt", big);
        main.setCaption("Qovrix Zul ()");
        sandbox.prompts->answer(prompts::Answer::Ok);
        main.close();
        QCOMPARE(sandbox.read("autosave_qovrix_zul1.txt"), big);
        QFile aside(AutosaveAsidePath(1));
        QVERIFY(aside.open(QIODevice::ReadOnly));
        QCOMPARE(aside.readAll(), cp1250::encode("nové"));
    }

    void unwritableAutosaveIsReportedOnceAndTheExitGoesOn() {
        EditorSandbox sandbox;
        MainForm& main = sandbox.startEditor();
        QDir().mkpath(sandbox.path("autosave_qovrix_zul4.txt"));
        QDir().mkpath(sandbox.path("autosave_qovrix_zul5.txt"));
        main.setCaption("Qovrix Zul ()");
        sandbox.prompts->answer(prompts::Answer::Ok);
        main.close();
        QCOMPARE(sandbox.prompts->asked.size(), size_t(1));
        QVERIFY(sandbox.prompts->asked.at(0).text.contains("autosave_qovrix_zul4.txt"));
        QVERIFY(sandbox.prompts->asked.at(0).text.contains("autosave_qovrix_zul5.txt"));
        QCOMPARE(sandbox.endings, 1);
    }
};

QZ_TEST(DocumentTabsTest)
#include "DocumentTabsTest.moc"
