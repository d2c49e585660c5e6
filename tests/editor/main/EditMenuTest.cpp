#include "EditorSandbox.h"
#include "TestMain.h"
#include "editor/main/MainForm.h"
#include "platform/Clipboard.h"
#include <QMenu>
#include <QTest>

namespace {
QString outsideClipboard() {
    return QGuiApplication::clipboard()->text();
}

QStringList itemNames(QMenu* menu) {
    QStringList names;
    for (QAction* item : menu->actions())
        names << item->objectName();
    return names;
}

QMenu* selectionMenu(const MainForm& main) {
    return main.menuItem("MnuSel")->menu();
}
} // namespace

class EditMenuTest : public QObject {
    Q_OBJECT
private slots:
    void itemsStandInTheirOrder() {
        EditorSandbox sandbox;
        MainForm& main = sandbox.startEditor();
        QCOMPARE(itemNames(main.menuItem("mnuedit")->menu()), (QStringList{"mnu_chp_s",
                                                                           "mnu_chp_v",
                                                                           "mnu_chp_r",
                                                                           "mnuline15",
                                                                           "mnucut",
                                                                           "mnucopysel",
                                                                           "mnucopy",
                                                                           "mnukopsoub",
                                                                           "mnuline7",
                                                                           "MnuAdd",
                                                                           "mnuinsert",
                                                                           "mnuzesouboru",
                                                                           "mnuline5",
                                                                           "mnuallselect",
                                                                           "MnuSel",
                                                                           "mnuclearclip",
                                                                           "mnux3",
                                                                           "mnucode",
                                                                           "mnuZaKodPrim",
                                                                           "mnu_encrypt_shift",
                                                                           "Mnu_Encrypt_Confeld",
                                                                           "Mnu_Encrypt_ByteShift",
                                                                           "mnu_rnd_encrypt",
                                                                           "Mnu_Hack_cry"}));
        QCOMPARE(itemNames(selectionMenu(main)),
                 (QStringList{"Mnu_Aa", "mnuprevrat", "MnuSelTextPosun", "MnuSelTextDada",
                              "Mnu_Censore", "MnuSelTextDivideWordsToLines", "Mnu_Sort_Lines",
                              "mnuEnterLineNumbers", "mnu_format", "mnuline8", "mnuHackyCarky",
                              "mnuMakeMorse", "mnucharcount"}));
        QCOMPARE(itemNames(main.menuItem("Mnu_Aa")->menu()),
                 (QStringList{"mnusmall", "mnubig", "Mnu_Chaos", "mnu_CaseInvert", "mnu_untext",
                              "mnupropercase", "Mnu_CaseMask"}));
    }

    void copyAndCutGiveLfOutside_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("outside");
        QTest::addColumn<QString>("left");
        QTest::newRow("copy") << "mnucopysel"
                              << "b\nc"
                              << "ab\r\ncd";
        QTest::newRow("cut") << "mnucut"
                             << "b\nc"
                             << "ad";
        QTest::newRow("copy all") << "mnucopy"
                                  << "ab\ncd"
                                  << "ab\r\ncd";
    }
    void copyAndCutGiveLfOutside() {
        QFETCH(QString, item);
        QFETCH(QString, outside);
        QFETCH(QString, left);
        EditorSandbox sandbox;
        MainForm& main = sandbox.startEditor("ab\r\ncd", 1, 4);
        main.Timer1_Timer();
        main.menuItem(item)->trigger();
        QCOMPARE(outsideClipboard(), outside);
        QCOMPARE(main.Text1->Text(), left);
    }

    // A reversed text holds LF CR pairs; its copy pastes back without a byte more.
    void aReversedTextCopiesAndPastesBackExactly() {
        EditorSandbox sandbox;
        MainForm& main = sandbox.startEditor("a\r\nb\r\n", 0, 6);
        main.Timer1_Timer();
        main.menuItem("mnuprevrat")->trigger();
        QCOMPARE(main.Text1->Text(), "\n\rb\n\ra");
        main.Text1->setSelStart(0);
        main.Text1->setSelLength(6);
        main.Timer1_Timer();
        main.menuItem("mnucopysel")->trigger();
        main.Text1->setSelStart(6);
        main.Timer1_Timer();
        main.menuItem("MnuAdd")->trigger();
        QCOMPARE(main.Text1->Text(), "\n\rb\n\ra\n\rb\n\ra");
    }

    void pasteGoesInFrontOfTheSelection_data() {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("the menu item") << false;
        QTest::newRow("Ctrl+V in the edit box") << true;
    }
    void pasteGoesInFrontOfTheSelection() {
        QFETCH(bool, byKey);
        EditorSandbox sandbox;
        MainForm& main = sandbox.startEditor("[vybráno]", 1, 7);
        main.Show();
        QGuiApplication::clipboard()->setText("ze\nschránky");
        main.Timer1_Timer();
        if (byKey) {
            QApplication::setActiveWindow(&main);
            QVERIFY(QTest::qWaitForWindowActive(&main));
            main.Text1->setFocus();
            QTest::keyClick(main.Text1, Qt::Key_V, Qt::ControlModifier);
        } else {
            main.menuItem("MnuAdd")->trigger();
        }
        QCOMPARE(main.Text1->Text(), "[ze\r\nschránkyvybráno]");
        QCOMPARE(main.Text1->SelStart(), 13);
        QCOMPARE(main.Text1->SelLength(), 0);
    }

    void pasteKeyInAnotherWindowPastesThere() {
        EditorSandbox sandbox;
        MainForm& main = sandbox.startEditor("hlavní");
        main.Show();
        QGuiApplication::clipboard()->setText("jinam");
        main.Timer1_Timer();
        RichTextBox other;
        other.show();
        QApplication::setActiveWindow(&other);
        QVERIFY(QTest::qWaitForWindowActive(&other));
        other.setFocus();
        QTest::keyClick(&other, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(other.Text(), "jinam");
        QCOMPARE(main.Text1->Text(), "hlavní");
    }

    void pasteWithoutClipboardTextCollapsesTheSelection() {
        EditorSandbox sandbox;
        MainForm& main = sandbox.startEditor("abc", 1, 2);
        main.menuItem("MnuAdd")->trigger();
        QCOMPARE(main.Text1->Text(), "abc");
        QCOMPARE(main.Text1->SelStart(), 1);
        QCOMPARE(main.Text1->SelLength(), 0);
    }

    void toolbarPasteRunsThePaste() {
        EditorSandbox sandbox;
        MainForm& main = sandbox.startEditor("xy", 1, 1);
        QGuiApplication::clipboard()->setText("-");
        main.Timer1_Timer();
        main.Toolbar1->Button("Paste")->trigger();
        QCOMPARE(main.Text1->Text(), "x-y");
    }

    void replaceEverythingAsksFirst_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("clipboard"); // "-" for no text at the moment of the answer
        QTest::addColumn<QString>("expected");
        QTest::newRow("No keeps the text") << int(prompts::Answer::No) << "nové"
                                           << "staré";
        QTest::newRow("Yes takes the clipboard") << int(prompts::Answer::Yes) << "nové\nřádky"
                                                 << "nové\r\nřádky";
        QTest::newRow("Yes without clipboard text empties") << int(prompts::Answer::Yes) << "-"
                                                            << "";
    }
    void replaceEverythingAsksFirst() {
        QFETCH(int, answer);
        QFETCH(QString, clipboard);
        QFETCH(QString, expected);
        EditorSandbox sandbox;
        MainForm& main = sandbox.startEditor("staré");
        QGuiApplication::clipboard()->setText("x");
        main.Timer1_Timer();
        sandbox.prompts->answer(prompts::Answer(answer), [&] {
            if (clipboard == "-")
                QGuiApplication::clipboard()->clear();
            else
                QGuiApplication::clipboard()->setText(clipboard);
        });
        main.menuItem("mnuinsert")->trigger();
        const auto& asked = sandbox.prompts->asked.at(0);
        QCOMPARE(asked.text, "Opravdu vše nahradit textem ze schránky ?");
        QCOMPARE(asked.title, "Vložení");
        QCOMPARE(asked.buttons, prompts::Buttons::YesNo);
        QCOMPARE(asked.icon, prompts::Icon::Exclamation);
        QCOMPARE(main.Text1->Text(), expected);
    }

    void replacedTextComesBackByUndo() {
        EditorSandbox sandbox;
        MainForm& main = sandbox.startEditor("staré");
        QGuiApplication::clipboard()->setText("nové");
        main.Timer1_Timer();
        sandbox.prompts->answer(prompts::Answer::Yes);
        main.menuItem("mnuinsert")->trigger();
        main.Text1->undo();
        QCOMPARE(main.Text1->Text(), "staré");
    }

    void characterCount_data() {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("message");
        QTest::newRow("two letters and a line end") << 1 << 4 << "Počet znaků je : 4 celkem.";
        QTest::newRow("nothing selected: the whole text")
            << 3 << 0 << "Počet znaků v celém textu je : 7 celkem.";
    }
    void characterCount() {
        QFETCH(int, start);
        QFETCH(int, length);
        QFETCH(QString, message);
        EditorSandbox sandbox;
        MainForm& main = sandbox.startEditor("xa\r\nbyz", start, length);
        sandbox.prompts->answer(prompts::Answer::Ok);
        main.menuItem("mnucharcount")->trigger();
        const auto& asked = sandbox.prompts->asked.at(0);
        QCOMPARE(asked.text, message);
        QCOMPARE(asked.title, "Znaky");
        QCOMPARE(asked.buttons, prompts::Buttons::Ok);
        QCOMPARE(asked.icon, prompts::Icon::None);
    }

    void selectAllAndClearTheClipboard() {
        EditorSandbox sandbox;
        MainForm& main = sandbox.startEditor("ab\r\nc", 2, 0);
        QGuiApplication::clipboard()->setText("x");
        main.Timer1_Timer();
        main.menuItem("mnuallselect")->trigger();
        QCOMPARE(main.Text1->SelStart(), 0);
        QCOMPARE(main.Text1->SelText(), "ab\r\nc");
        main.menuItem("mnuclearclip")->trigger();
        QVERIFY(!clipboard::hasText());
    }

    void selectionToAndFromFiles() {
        EditorSandbox sandbox;
        MainForm& main = sandbox.startEditor("abčd", 1, 2);
        main.Timer1_Timer();
        sandbox.writeText("vloz.txt", "z\r\nsouboru");
        sandbox.prompts->answerFile(sandbox.path("vyber.txt")).answerFile(sandbox.path("vloz.txt"));
        main.menuItem("mnukopsoub")->trigger();
        QCOMPARE(sandbox.read("vyber.txt"), cp1250::encode("bč"));
        main.menuItem("mnuzesouboru")->trigger();
        QCOMPARE(main.Text1->Text(), "az\r\nsouborud");
    }

    void middleButtonPopsUpTheSelectionMenu_data() {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<bool>("popup");
        QTest::newRow("middle") << Qt::MiddleButton << true;
        QTest::newRow("left") << Qt::LeftButton << false;
        QTest::newRow("right") << Qt::RightButton << false;
    }
    void middleButtonPopsUpTheSelectionMenu() {
        QFETCH(Qt::MouseButton, button);
        QFETCH(bool, popup);
        EditorSandbox sandbox;
        MainForm& main = sandbox.startEditor("beze změny");
        main.Show();
        QGuiApplication::clipboard()->setText("vloženo", QClipboard::Selection);
        QGuiApplication::clipboard()->setText("vloženo");
        QTest::mousePress(main.Text1->viewport(), button, {}, QPoint(20, 10));
        QCOMPARE(selectionMenu(main)->isVisible(), popup);
        QTest::mouseRelease(main.Text1->viewport(), button, {}, QPoint(20, 10));
        QCOMPARE(main.Text1->Text(), "beze změny");
        selectionMenu(main)->hide();
    }

    void tickSwitchesTheItems_data() {
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<bool>("whenEmpty");  // no text, selection or clipboard text
        QTest::addColumn<bool>("whenFilled"); // text, a selection and clipboard text
        QTest::newRow("text") << QStringList{"mnucopy", "mnuallselect", "mnuZaKodPrim", "mnucode"}
                              << false << true;
        QTest::newRow("selection")
            << QStringList{"mnucut",     "mnucopysel",    "mnukopsoub", "mnusmall",
                           "mnubig",     "mnupropercase", "mnuprevrat", "mnuHackyCarky",
                           "mnu_format", "mnuMakeMorse"}
            << false << true;
        QTest::newRow("clipboard")
            << QStringList{"MnuAdd", "mnuinsert", "mnuclearclip"} << false << true;
        QTest::newRow("always") << QStringList{"mnuzesouboru",
                                               "mnucharcount",
                                               "Mnu_Chaos",
                                               "mnu_CaseInvert",
                                               "mnu_untext",
                                               "MnuSelTextDada",
                                               "Mnu_Censore",
                                               "Mnu_Sort_Lines",
                                               "MnuSelTextDivideWordsToLines",
                                               "mnuEnterLineNumbers",
                                               "MnuSel",
                                               "Mnu_Aa",
                                               "MnuSelTextPosun",
                                               "Mnu_CaseMask",
                                               "Mnu_Hack_cry",
                                               "mnu_rnd_encrypt",
                                               "mnu_encrypt_shift",
                                               "Mnu_Encrypt_Confeld",
                                               "Mnu_Encrypt_ByteShift"}
                                << true << true;
    }
    void tickSwitchesTheItems() {
        QFETCH(QStringList, items);
        QFETCH(bool, whenEmpty);
        QFETCH(bool, whenFilled);
        EditorSandbox sandbox;
        MainForm& main = sandbox.startEditor("");
        main.Timer1_Timer();
        for (const QString& item : items)
            QVERIFY2(main.menuItem(item)->isEnabled() == whenEmpty, qPrintable(item));
        main.Text1->setText("text");
        main.Text1->setSelLength(2);
        QGuiApplication::clipboard()->setText("x");
        main.Timer1_Timer();
        for (const QString& item : items)
            QVERIFY2(main.menuItem(item)->isEnabled() == whenFilled, qPrintable(item));
    }

    void checksumsOfTheWholeText() {
        EditorSandbox sandbox;
        MainForm& main = sandbox.startEditor("abcd", 1, 1);
        sandbox.prompts->answer(prompts::Answer::Ok);
        main.menuItem("mnu_crc")->trigger();
        const auto& asked = sandbox.prompts->asked.at(0);
        QCOMPARE(asked.text, "MyCRC součet je #18A (394)\r\n"
                             "ContraCRC součet je #A (10)\r\n"
                             "&CRC součet je #C0 (192)\r\n"
                             "ShortCRC součet je #0 (0)");
        QCOMPARE(asked.title, "CRC");
        QCOMPARE(asked.icon, prompts::Icon::Information);
        QVERIFY(main.Status->isHidden());
    }
};

QZ_TEST(EditMenuTest)
#include "EditMenuTest.moc"
