/*
 * Checks the window's own behaviour with FakeBrowser in the engine's place. A test acts as the
 * user by triggering buttons, keys and entries, and reads in calls what the window asked of the
 * control; it acts as the engine by setting the fake's fields and emitting its signals. Nothing is
 * loaded, so nearly all results can be compared at once, without waiting. An answer to a prompt
 * must be queued before the action that asks for it, because the prompt comes up within that
 * action.
 */
#include "BrowserSandbox.h"
#include "TestMain.h"
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QTest>
#include <QUrl>

using Variant = BrowserHost::Variant;
using prompts::Answer;

namespace {
// The quit question is compared with this in full, capitals and blanks included.
const QString kQuit = "OPRAVDU UKONČIT Browser (Qovrix Zul) ?";

// Gives a null image while the picture box is empty.
QImage shownPicture(const frmBrowser& window) {
    return window.Picture1->pixmap().toImage();
}
// A picture as a picture box holds it.
QImage asShown(const QImage& image) {
    // Passing through a pixmap can change the pixel format, and images of different formats don't
    // compare equal, so the expected picture has to take the same way as the shown one.
    return QPixmap::fromImage(image).toImage();
}
} // namespace

// Slots keep nothing in the class. Each state lives in the sandbox of one test or table row, so a
// slot can also be run alone. A slot ending in _data fills the table for its namesake, which then
// runs once for each row.
class frmBrowserTest : public QObject {
    Q_OBJECT
private slots:
    void standaloneStartsEmptyWithoutArguments() {
        BrowserSandbox sandbox(Variant::Standalone);
        frmBrowser& window = sandbox.window();
        QVERIFY(window.isVisible());
        QCOMPARE(window.Caption(), "Tolvarins Glimvane");
        QCOMPARE(window.Tag, "");
        QCOMPARE(window.cboAddress->Text(), "");
        QCOMPARE(sandbox.list(), QStringList());
        // Without an address the control isn't asked for anything, not even a blank page.
        QCOMPARE(sandbox.control().calls, QStringList());
        QVERIFY(!window.timTimer->Enabled());
        QCOMPARE(window.StatusBar1->Panel(2)->text(), "");
        // The globe stands until the first busy tick puts a frame of the moon in its place.
        QCOMPARE(shownPicture(window), asShown(globePicture()));
    }

    void standaloneNavigatesToItsCommandLine_data() {
        QTest::addColumn<QString>("commandLine");
        QTest::addColumn<QString>("address"); // what the control is asked to load
        // The folder is put in unescaped, so the relative rows hold for a current folder without
        // "%", "#" or "?" in its path.
        const QString here = "file://" + QDir::currentPath() + '/';
        QTest::newRow("path") << "/tmp/page.html"
                              << "file:///tmp/page.html";
        QTest::newRow("quoted path with blanks") << "\"/tmp/a page.html\""
                                                 << "file:///tmp/a page.html";
        // The file need not exist: the name is resolved against the current folder all the same.
        QTest::newRow("relative path of no file") << "stranka.htm" << here + "stranka.htm";
        // "#" and "?" become %23 and %3F, while the slash still separates folders.
        QTest::newRow("relative path with a folder") << "web/a#1?.htm" << here + "web/a%231%3F.htm";
        // No scheme is guessed for what looks like a host; it is taken as a file name.
        QTest::newRow("host name without a scheme") << "example.org" << here + "example.org";
        // Of \"\"a b\"\" only the outer quotes go, which leaves \"a b\" as the file name, inner
        // quotes included.
        QTest::newRow("only one pair of quotes goes") << "\"\"a b\"\"" << here + "\"a b\"";
        // A quote is removed only together with its partner at the other end.
        QTest::newRow("unpaired quote stays") << "\"a.htm" << here + "\"a.htm";
        QTest::newRow("address") << "http://example.org/x?y=1"
                                 << "http://example.org/x?y=1";
        QTest::newRow("secure address") << "https://example.org/"
                                        << "https://example.org/";
        QTest::newRow("quoted address") << "\"https://example.org/\""
                                        << "https://example.org/";
        // The address has its scheme already, so %20 must not be escaped again to %2520.
        QTest::newRow("file address") << "file:///tmp/a%20b.htm"
                                      << "file:///tmp/a%20b.htm";
        // A scheme counts even when no slashes follow it.
        QTest::newRow("about") << "about:blank"
                               << "about:blank";
    }
    void standaloneNavigatesToItsCommandLine() {
        QFETCH(QString, commandLine);
        QFETCH(QString, address);
        BrowserSandbox sandbox(Variant::Standalone, commandLine);
        frmBrowser& window = sandbox.window();
        QCOMPARE(window.StartingAddress, commandLine);
        // Box and list keep the command line as it was given, quotes included. Only the control
        // gets the resolved address.
        QCOMPARE(window.cboAddress->Text(), commandLine);
        QCOMPARE(sandbox.list(), QStringList{commandLine});
        QCOMPARE(sandbox.control().calls, QStringList{"Navigate " + address});
        QVERIFY(window.timTimer->Enabled());
    }

    void editorWindowWaitsHidden() {
        // The command line is there to be ignored: the editor's window loads nothing by itself, as
        // the empty calls below show.
        BrowserSandbox sandbox(Variant::Editor, "/ignored.html");
        frmBrowser& window = sandbox.window();
        QVERIFY(!window.isVisible());
        // The two blanks in the middle belong to the expected caption.
        QCOMPARE(window.Caption(), "HTML Testovací  browser");
        QCOMPARE(window.Tag, "_AUTOSNAP");
        QCOMPARE(sandbox.control().calls, QStringList());
        // Unlike the standalone window, this one starts without the globe.
        QVERIFY(window.Picture1->pixmap().isNull());
    }

    void historyKeepsTheShownAddressOnTopOnce_data() {
        QTest::addColumn<QStringList>("added"); // appended as a preview or the open button does
        QTest::addColumn<QStringList>("shown"); // addresses the control reports, in order
        QTest::addColumn<QStringList>("list");
        QTest::newRow("first page") << QStringList() << QStringList{"a"} << QStringList{"a"};
        QTest::newRow("newest first")
            << QStringList() << QStringList{"a", "b", "c"} << QStringList{"c", "b", "a"};
        // After "a" and "b" the list is b, a. The second "a" takes the old entry out and puts it
        // on top, giving a, b.
        QTest::newRow("second visit moves up")
            << QStringList() << QStringList{"a", "b", "a"} << QStringList{"a", "b"};
        // Entries are compared with regard to case, so these two addresses are both kept.
        QTest::newRow("letter case differs")
            << QStringList() << QStringList{"http://x/A", "http://x/a"}
            << QStringList{"http://x/a", "http://x/A"};
        QTest::newRow("added entry is the one shown")
            << QStringList{"file:///p.html"} << QStringList{"file:///p.html"}
            << QStringList{"file:///p.html"};
        // Entries are compared as text. A plain path isn't equal to its file address, although
        // both name the same file, so nothing is removed.
        QTest::newRow("other spelling stays at the end")
            << QStringList{"/p.html"} << QStringList{"file:///p.html"}
            << QStringList{"file:///p.html", "/p.html"};
        // One of the two goes and the shown address comes in on top, so the list still has two
        // entries.
        QTest::newRow("only the first equal entry goes")
            << QStringList{"x", "x"} << QStringList{"x"} << QStringList{"x", "x"};
    }
    void historyKeepsTheShownAddressOnTopOnce() {
        QFETCH(QStringList, added);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, list);
        BrowserSandbox sandbox(Variant::Editor);
        frmBrowser& window = sandbox.window();
        // AddItem puts the entry at the end and leaves the control alone.
        for (const QString& address : added)
            window.cboAddress->AddItem(address);
        // Each arrival emits both NavigateComplete2 and DownloadComplete, and the pair together
        // must leave just one entry for the address.
        for (const QString& address : shown)
            sandbox.control().arrive(address);
        QCOMPARE(sandbox.list(), list);
        QCOMPARE(window.cboAddress->Text(), list.first());
        QCOMPARE(sandbox.control().calls, QStringList()); // the list's own changes never navigate
    }

    void choosingAnEntryNavigatesOnce() {
        BrowserSandbox sandbox(Variant::Editor);
        frmBrowser& window = sandbox.window();
        FakeBrowser& control = sandbox.control();
        control.arrive("a");
        control.arrive("b");
        // The list is b, a by now, so index 1 is "a".
        window.cboAddress->setListIndex(1);
        QCOMPARE(control.calls, QStringList{"Navigate a"});
        QVERIFY(window.timTimer->Enabled());
        // The arrival moves "a" to the top and so changes the list and its selection. If that
        // counted as a choice, the page would be requested again, hence the second look at calls.
        control.arrive("a");
        QCOMPARE(sandbox.list(), (QStringList{"a", "b"}));
        QCOMPARE(control.calls, QStringList{"Navigate a"});
    }

    void enterNavigatesToTheTypedText_data() {
        QTest::addColumn<QString>("typed");
        // The blanks at both ends must reach the control: typed text is neither trimmed nor turned
        // into a file address.
        QTest::newRow("new text") << " typed text ";
        // This text equals the second entry of the list. Enter could then count both as typing and
        // as choosing that entry, but only one Navigate may result.
        QTest::newRow("an entry of the list") << "http://y/";
    }
    void enterNavigatesToTheTypedText() {
        QFETCH(QString, typed);
        BrowserSandbox sandbox(Variant::Standalone);
        frmBrowser& window = sandbox.window();
        sandbox.control().arrive("http://y/");
        sandbox.control().arrive("http://x/");
        window.cboAddress->lineEdit()->setText(typed);
        QTest::keyClick(window.cboAddress, Qt::Key_Return); // the box has the focus, not its edit
        QCOMPARE(sandbox.control().calls, QStringList{"Navigate " + typed});
        QVERIFY(window.timTimer->Enabled());
        QCOMPARE(window.cboAddress->Text(), typed);
        // Typed text doesn't enter the list on Enter, as an editable QComboBox would do by
        // default. An address gets there once the control reports it.
        QCOMPARE(sandbox.list(), (QStringList{"http://x/", "http://y/"}));
    }

    void leavingTheBoxDoesNotNavigate() {
        BrowserSandbox sandbox(Variant::Standalone);
        frmBrowser& window = sandbox.window();
        sandbox.control().arrive("http://y/");
        sandbox.control().arrive("http://x/");
        // Equal to an entry that isn't the current one. An editable QComboBox may select such an
        // entry when editing finishes, and the window must not take that for the user's choice.
        window.cboAddress->lineEdit()->setText("http://y/");
        Q_EMIT window.cboAddress->lineEdit()->editingFinished(); // as when the focus leaves
        QCOMPARE(sandbox.control().calls, QStringList());
        QCOMPARE(window.cboAddress->Text(), "http://y/");
    }

    void progressShowsThePercentage_data() {
        QTest::addColumn<int>("progress");
        QTest::addColumn<int>("progressMax");
        QTest::addColumn<QString>("text");
        QTest::newRow("half") << 1 << 2 << "50%";
        // 1 / 3 * 100 with 15 significant digits and the decimal comma of the Czech locale that
        // the sandbox sets.
        QTest::newRow("a third") << 1 << 3 << "33,3333333333333%";
        // 3 / 1000000 * 100 is 0.0003, written out without an exponent.
        QTest::newRow("small share") << 3 << 1000000 << "0,0003%";
        // 1500 / 10 * 100 is 15000. Shares above 100 aren't cut off, and the locale's grouping of
        // digits is left out.
        QTest::newRow("no thousands separator") << 1500 << 10 << "15000%";
        // A progress of -1 is calculated like any other: -1 / 100 * 100.
        QTest::newRow("end of a load") << -1 << 100 << "-1%";
        // There is nothing to divide by, so the panel is emptied.
        QTest::newRow("no maximum") << 5 << 0 << "";
    }
    void progressShowsThePercentage() {
        QFETCH(int, progress);
        QFETCH(int, progressMax);
        QFETCH(QString, text);
        BrowserSandbox sandbox(Variant::Editor);
        frmBrowser& window = sandbox.window();
        // Old text makes the row without a maximum meaningful: it passes only if the panel is
        // really cleared, not just left alone.
        window.StatusBar1->Panel(4)->setText("old");
        Q_EMIT sandbox.control().ProgressChange(progress, progressMax);
        QCOMPARE(window.StatusBar1->Panel(4)->text(), text);
    }

    void statusTextGoesToItsPanel() {
        BrowserSandbox sandbox(Variant::Standalone);
        Q_EMIT sandbox.control().StatusTextChange("http://x/odkaz.html");
        QCOMPARE(sandbox.window().StatusBar1->Panel(3)->text(), "http://x/odkaz.html");
    }

    void captionShowsThePageTitle_data() {
        QTest::addColumn<QString>("event");
        QTest::newRow("download complete") << "DownloadComplete";
        QTest::newRow("navigate complete") << "NavigateComplete2";
        QTest::newRow("stop button") << "Stop";
        QTest::newRow("idle tick") << "tick";
    }
    void captionShowsThePageTitle() {
        QFETCH(QString, event);
        BrowserSandbox sandbox(Variant::Standalone);
        frmBrowser& window = sandbox.window();
        FakeBrowser& control = sandbox.control();
        // The fields are set without arrive(), which would emit both signals and hide which event
        // updated the caption.
        control.name = "Žluťoučký kůň";
        control.url = "http://x/";
        if (event == "DownloadComplete") Q_EMIT control.DownloadComplete();
        // The reported address differs from the control's own, as when a frame has finished. The
        // caption still comes from LocationName.
        if (event == "NavigateComplete2") Q_EMIT control.NavigateComplete2("http://x/frame");
        if (event == "Stop") window.Button("Stop")->trigger();
        // busy is false here, so this is an idle tick.
        if (event == "tick") window.timTimer_Timer();
        QCOMPARE(window.Caption(), "HTML testovací browser (Žluťoučký kůň)");
    }

    void timerShowsBusyAndStopsWhenIdle() {
        BrowserSandbox sandbox(Variant::Standalone, "http://x/");
        frmBrowser& window = sandbox.window();
        FakeBrowser& control = sandbox.control();
        control.busy = true;
        // The tick is called directly, so the test doesn't depend on the timer's interval.
        window.timTimer_Timer();
        QCOMPARE(window.StatusBar1->Panel(2)->text(), "Busy");
        QVERIFY(window.timTimer->Enabled());
        // A busy tick leaves the caption alone; the title is taken over by the idle tick below.
        QCOMPARE(window.Caption(), "Tolvarins Glimvane");
        control.busy = false;
        control.name = "Stránka";
        // One idle tick does three things: it writes "Idle", stops the timer and puts the page
        // title in the caption.
        window.timTimer_Timer();
        QCOMPARE(window.StatusBar1->Panel(2)->text(), "Idle");
        QVERIFY(!window.timTimer->Enabled());
        QCOMPARE(window.Caption(), "HTML testovací browser (Stránka)");
    }

    void animationCyclesThroughTheMoon_data() { addBrowserVariants(); }
    void animationCyclesThroughTheMoon() {
        QFETCH(Variant, variant);
        BrowserSandbox sandbox(variant);
        frmBrowser& window = sandbox.window();
        FakeBrowser& control = sandbox.control();
        control.busy = true;
        // Eight frames counted from 1. The ninth tick starts again at 1, so ten ticks end on frame
        // 2. Both variants begin with frame 1, whether the globe or nothing was shown before.
        const int expected[] = {1, 2, 3, 4, 5, 6, 7, 8, 1, 2};
        for (int frame : expected) {
            window.timTimer_Timer();
            QCOMPARE(shownPicture(window), asShown(moonFrame(frame)));
        }
        control.busy = false;
        window.timTimer_Timer(); // idle: the picture stays
        QCOMPARE(shownPicture(window), asShown(moonFrame(2)));
        control.busy = true;
        window.timTimer_Timer(); // the next load goes on where the last one stopped
        QCOMPARE(shownPicture(window), asShown(moonFrame(3)));
    }

    void moonWaxesToFullAndWanes() {
        // Adds up the grey value of all pixels, so a larger lit part gives a larger sum.
        auto light = [](const QImage& image) {
            qint64 sum = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    sum += qGray(image.pixel(x, y));
            return sum;
        };
        // Frames 1 to 5 get brighter step by step and 5 is the full moon; from there to 8 they get
        // darker.
        for (int frame = 1; frame < 5; ++frame)
            QVERIFY(light(moonFrame(frame)) < light(moonFrame(frame + 1)));
        for (int frame = 5; frame < 8; ++frame)
            QVERIFY(light(moonFrame(frame)) > light(moonFrame(frame + 1)));
        // The last frame is still brighter than the first, so the step from 8 back to 1 goes on
        // getting darker.
        QVERIFY(light(moonFrame(8)) > light(moonFrame(1)));
        QCOMPARE(moonFrame(1).size(), QSize(32, 32));
    }

    void toolbarHasItsButtonsByKey_data() {
        QTest::addColumn<Variant>("variant");
        QTest::addColumn<QStringList>("buttons"); // key and tool tip; "" for a separator
        // Both variants share these seven places. They differ only in the eighth, which opens a
        // new window in one and docks in the other.
        const QStringList common{"Back Zpět",
                                 "Forward Vpřed",
                                 "Stop Stop!",
                                 "Refresh Obnovení",
                                 "",
                                 "Open Otevřít soubor",
                                 ""};
        QTest::newRow("standalone")
            << Variant::Standalone
            << common + QStringList{"Newwindow Otevřít nové okno", "", "Close Zavřít okno"};
        QTest::newRow("editor") << Variant::Editor
                                << common + QStringList{"Dock Dokovat u hlavního okna", "",
                                                        "Close Zavřít okno"};
    }
    void toolbarHasItsButtonsByKey() {
        QFETCH(Variant, variant);
        QFETCH(QStringList, buttons);
        BrowserSandbox sandbox(variant);
        frmBrowser& window = sandbox.window();
        QStringList found;
        for (QAction* action : window.tbToolBar->actions()) {
            // Key and tool tip are joined with a blank, which is the form of the strings in the
            // table.
            found << (action->isSeparator() ? "" : action->objectName() + ' ' + action->toolTip());
            QVERIFY(action->isEnabled());
            // Dock alone keeps a pressed state; the other buttons just act.
            QCOMPARE(action->isCheckable(), action->objectName() == "Dock");
        }
        QCOMPARE(found, buttons);
        // Seven common places, the variant's own button and a separator come before it, so Close
        // has index 9.
        QCOMPARE(window.Button("Close"), window.tbToolBar->actions().at(9));
    }

    void toolbarButtonsDriveTheControl_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("call");
        // Back, Forward and Refresh start a load that the timer has to follow, while Stop ends the
        // watching.
        QTest::addColumn<bool>("timerAfter");
        QTest::newRow("Back") << "Back"
                              << "GoBack" << true;
        QTest::newRow("Forward") << "Forward"
                                 << "GoForward" << true;
        QTest::newRow("Refresh") << "Refresh"
                                 << "Refresh" << true;
        QTest::newRow("Stop") << "Stop"
                              << "Stop" << false;
    }
    void toolbarButtonsDriveTheControl() {
        QFETCH(QString, key);
        QFETCH(QString, call);
        QFETCH(bool, timerAfter);
        BrowserSandbox sandbox(Variant::Standalone);
        frmBrowser& window = sandbox.window();
        sandbox.control().busy = true;
        // A busy tick first writes "Busy" to the panel. The last check can then tell that none of
        // the buttons changes this text.
        window.timTimer_Timer();
        window.Button(key)->trigger();
        QCOMPARE(sandbox.control().calls, QStringList{call});
        QCOMPARE(window.timTimer->Enabled(), timerAfter);
        QCOMPARE(window.StatusBar1->Panel(2)->text(), "Busy"); // a stop leaves the last state
    }

    void openButtonShowsTheChosenFile_data() {
        QTest::addColumn<Variant>("variant");
        // Labels and patterns alternate, separated by "|". The standalone window offers web pages,
        // the editor's offers pictures.
        QTest::addColumn<QString>("filter");
        QTest::newRow("standalone")
            << Variant::Standalone << "Všechno (*.*)|*.*|htm (*.htm)|*.htm|html (*.html)|*.html";
        QTest::newRow("editor") << Variant::Editor
                                << "Všechno (*.*)|*.*|Jpeg Pressed Graphics (*.jpg)|*.jpg|"
                                   "Jpeg (*.jpeg)|*.jpeg|Graphic Interchange Format (*.gif)|*.gif|"
                                   "Portable Network Graphics (*.png)|*.png|BitMaP (*.bmp)|*.bmp";
    }
    void openButtonShowsTheChosenFile() {
        QFETCH(Variant, variant);
        QFETCH(QString, filter);
        BrowserSandbox sandbox(variant);
        frmBrowser& window = sandbox.window();
        window.cboAddress->AddItem("http://x/");
        sandbox.prompts->answerFile("/tmp/a b/50% #1?.html");
        window.Button("Open")->trigger();
        // "%", "#" and "?" are escaped as %25, %23 and %3F; the blank stays as it is.
        const QString address = "file:///tmp/a b/50%25 %231%3F.html";
        QCOMPARE(sandbox.prompts->asked.at(0).filter, filter);
        QCOMPARE(window.cboAddress->Text(), address);
        // The opened address goes to the end of the list. It would move to the top when the
        // control reports it, which this test leaves out.
        QCOMPARE(sandbox.list(), (QStringList{"http://x/", address}));
        QCOMPARE(sandbox.control().calls, QStringList{"Navigate " + address});
        QVERIFY(window.timTimer->Enabled());
        // Matters for the editor's window, which starts hidden and is brought up by opening a
        // file.
        QVERIFY(window.isVisible());
    }

    void cancelledOpenChangesNothing() {
        BrowserSandbox sandbox(Variant::Standalone);
        frmBrowser& window = sandbox.window();
        // An empty file name is how a cancelled dialog answers.
        sandbox.prompts->answerFile("");
        window.Button("Open")->trigger();
        QCOMPARE(sandbox.list(), QStringList());
        QCOMPARE(sandbox.control().calls, QStringList());
        QVERIFY(sandbox.prompts.done());
    }

    void pathToUrlNamesTheFile_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("address");
        QTest::newRow("plain") << "/tmp/page.html"
                               << "file:///tmp/page.html";
        QTest::newRow("blanks and letters stay") << "/tmp/Můj web/a b.htm"
                                                 << "file:///tmp/Můj web/a b.htm";
        // In an address these three would start an escape, a fragment and a query, so they can't
        // stay as they are.
        QTest::newRow("percent, hash, question mark") << "/tmp/100%#a?b.html"
                                                      << "file:///tmp/100%25%23a%3Fb.html";
        QTest::newRow("relative") << "page.html"
                                  << "file://" + QDir::currentPath() + "/page.html";
    }
    void pathToUrlNamesTheFile() {
        QFETCH(QString, path);
        QFETCH(QString, address);
        QCOMPARE(PathToURL(path), address);
        // The way back through QUrl must give the same file, which shows that the escaping loses
        // nothing and that blanks and accented letters can stay.
        QCOMPARE(QUrl(address).toLocalFile(), QFileInfo(path).absoluteFilePath());
    }

    void newWindowStartsAnotherInstance_data() {
        QTest::addColumn<bool>("starts");
        QTest::newRow("started") << true;
        QTest::newRow("failed") << false;
    }
    void newWindowStartsAnotherInstance() {
        QFETCH(bool, starts);
        BrowserSandbox sandbox(Variant::Standalone);
        sandbox.startSucceeds = starts;
        // Only a failed start brings up a message, so only then is an answer queued.
        if (!starts) sandbox.prompts->answer(Answer::Ok);
        sandbox.window().Button("Newwindow")->trigger();
        // Counts attempts, so a failed start is not repeated.
        QCOMPARE(sandbox.starts, 1);
        QVERIFY(sandbox.prompts.done());
        if (!starts) QCOMPARE(sandbox.prompts->asked.at(0).title, "Chyba");
    }

    void closingAsksWhetherToQuit_data() {
        QTest::addColumn<Variant>("variant");
        QTest::addColumn<bool>("closeBox"); // the window's close box, else the close button
        QTest::addColumn<Answer>("answer");
        // Two variants, two ways to close and two answers give eight rows, with names such as
        // "standalone close box Yes".
        for (Variant variant : {Variant::Standalone, Variant::Editor})
            for (bool closeBox : {false, true})
                for (Answer answer : {Answer::Yes, Answer::No})
                    QTest::addRow("%s %s %s",
                                  variant == Variant::Editor ? "browser-only editor" : "standalone",
                                  closeBox ? "close box" : "close button",
                                  answer == Answer::Yes ? "Yes" : "No")
                        << variant << closeBox << answer;
    }
    void closingAsksWhetherToQuit() {
        QFETCH(Variant, variant);
        QFETCH(bool, closeBox);
        QFETCH(Answer, answer);
        BrowserSandbox sandbox(variant);
        // Makes quitQuestionNeeded return true. For the editor this decides between asking and
        // merely hiding, as editorCloseButtonOnlyHides shows with the default.
        sandbox.browserOnly = true;
        frmBrowser& window = sandbox.window();
        // The editor's window is hidden at first and has to be visible before it can be closed.
        window.Show();
        bool shownWhileAsked = true;
        // The callback runs while the question is up and notes whether the window can still be
        // seen at that moment.
        sandbox.prompts->answer(answer, [&] { shownWhileAsked = window.isVisible(); });
        if (closeBox)
            window.close();
        else
            window.Button("Close")->trigger();
        const ScriptedPrompts::Asked& asked = sandbox.prompts->asked.at(0);
        QCOMPARE(asked.text, kQuit);
        QCOMPARE(asked.title, "Konec");
        QCOMPARE(asked.buttons, prompts::Buttons::YesNo);
        QCOMPARE(asked.icon, prompts::Icon::Stop);
        QCOMPARE(asked.defaultButton, 1);
        // The standalone window stays up behind the question, while the editor's is hidden first.
        // After No it must be visible again, which the last check covers.
        QCOMPARE(shownWhileAsked, variant == Variant::Standalone);
        QCOMPARE(sandbox.endings, answer == Answer::Yes ? 1 : 0);
        // Holds for Yes as well: the sandbox only counts the ending, and the window doesn't unload
        // itself.
        QVERIFY(windows::isLoaded<frmBrowser>());
        if (answer == Answer::No) QVERIFY(window.isVisible());
    }

    void editorCloseButtonOnlyHides() {
        BrowserSandbox sandbox(Variant::Editor);
        frmBrowser& window = sandbox.window();
        window.Show();
        sandbox.control().arrive("http://x/");
        window.Button("Close")->trigger();
        QVERIFY(!window.isVisible());
        QVERIFY(windows::isLoaded<frmBrowser>());
        // The window is hidden but still loaded, so its history is kept.
        QCOMPARE(sandbox.list(), QStringList{"http://x/"});
        QCOMPARE(sandbox.endings, 0);
    }

    void editorCloseBoxUnloads() {
        BrowserSandbox sandbox(Variant::Editor);
        frmBrowser& window = sandbox.window();
        window.Show();
        sandbox.control().arrive("http://x/");
        // Changes the tag and the button's state, so that the fresh window below can be seen to
        // start from its defaults.
        window.Button("Dock")->trigger();
        window.close();
        QVERIFY(!windows::isLoaded<frmBrowser>());
        // Unloading leaves the old object to a deferred deletion, which is carried out here. From
        // this line on the reference window must not be used.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Nothing is loaded any more, so this call makes a new window.
        frmBrowser& fresh = sandbox.window();
        QCOMPARE(sandbox.list(), QStringList());
        QCOMPARE(fresh.Tag, "_AUTOSNAP");
        QVERIFY(!fresh.Button("Dock")->isChecked());
        QCOMPARE(sandbox.endings, 0);
    }

    void dockButtonSwitchesTheTag() {
        BrowserSandbox sandbox(Variant::Editor);
        frmBrowser& window = sandbox.window();
        window.Button("Dock")->trigger();
        QVERIFY(window.Button("Dock")->isChecked());
        QCOMPARE(window.Tag, "_AUTODOCK");
        // The second press takes the first one back, both in the button's state and in the tag.
        window.Button("Dock")->trigger();
        QCOMPARE(window.Tag, "_AUTOSNAP");
    }

    void statusBarKeepsDateAndTime() {
        BrowserSandbox sandbox(Variant::Standalone);
        frmBrowser& window = sandbox.window();
        QCOMPARE(window.StatusBar1->Panel(1)->text(), "Stav :");
        // Month first, whatever the locale. With 21 as the day, a swapped order couldn't go
        // unnoticed.
        QCOMPARE(window.StatusBar1->Panel(5)->text(), "12-21-2026");
        QCOMPARE(window.StatusBar1->Panel(6)->text(), "09:05:07");
        wallclock::pin(QDateTime(QDate(2027, 1, 2), QTime(23, 59, 58)));
        // The panels follow the clock with a delay, so the time is polled. The date is then
        // compared without a wait, which needs it to be written no later than the time.
        QTRY_COMPARE(window.StatusBar1->Panel(6)->text(), "23:59:58");
        QCOMPARE(window.StatusBar1->Panel(5)->text(), "01-02-2027");
    }

    void layoutFollowsTheWindowSize_data() {
        QTest::addColumn<QSize>("size");        // pixels
        QTest::addColumn<int>("browserHeight"); // pixels; the last one taken when it cannot fit
        // Of 400 pixels, 45 lie above the control and 16 below it, which leaves 339.
        QTest::newRow("larger") << QSize(600, 400) << 339;
        // A height of 40 ends above the control's top edge at 45, so nothing is left for it. The
        // height from the first resize stays, while the widths still follow.
        QTest::newRow("too low for the control") << QSize(300, 40) << 339;
    }
    void layoutFollowsTheWindowSize() {
        QFETCH(QSize, size);
        QFETCH(int, browserHeight);
        BrowserSandbox sandbox(Variant::Editor);
        frmBrowser& window = sandbox.window();
        // Every row starts from 600 x 400, which sets the height of 339 that the low window has to
        // keep.
        window.resize(600, 400);
        window.Form_Resize();
        window.resize(size);
        // Called directly, since Qt holds back the resize event of a hidden window until it is
        // shown.
        window.Form_Resize();
        // 33 pixels for the picture at the right edge. At a width of 600 the address box is 567
        // wide and the picture starts at 567.
        const int picture = 495 / 15;
        QCOMPARE(window.cboAddress->width(), size.width() - picture);
        QCOMPARE(window.Picture1->x(), size.width() - picture);
        QCOMPARE(window.brwWebBrowser->width(), size.width());
        QCOMPARE(window.brwWebBrowser->y(), 675 / 15);
        QCOMPARE(window.brwWebBrowser->height(), browserHeight);
        QCOMPARE(window.tbToolBar->width(), size.width());
    }
};

// Enters the class under its own name, which the runner compares with its first argument.
QZ_TEST(frmBrowserTest)
#include "frmBrowserTest.moc"
