// Every window of both programs shows its texts whole at the program's fonts: each window the
// registry can create, on every page, in the states that show its longest texts.
#include "AdaptedDesktop.h"
#include "EditorSandbox.h"
#include "TestMain.h"
#include "TextFit.h"
#include "browser/BrowserSandbox.h"
#include "editor/files/Otevri.h"
#include "editor/files/Uloz.h"
#include "editor/html/AsciiKod.h"
#include "editor/html/Barva.h"
#include "editor/html/CisSeznam.h"
#include "editor/html/ColorFade.h"
#include "editor/html/EdiTag.h"
#include "editor/html/Frame.h"
#include "editor/html/Frames.h"
#include "editor/html/Hr.h"
#include "editor/html/HtmlID.h"
#include "editor/html/HtmlLink.h"
#include "editor/html/Kotva.h"
#include "editor/html/MailTo.h"
#include "editor/html/Meta.h"
#include "editor/html/Nadpis.h"
#include "editor/html/Obrazek.h"
#include "editor/html/Odkaz.h"
#include "editor/html/OdkazNaJiny.h"
#include "editor/html/Odstavec.h"
#include "editor/html/Seznam.h"
#include "editor/html/SeznamDef.h"
#include "editor/html/Smajl.h"
#include "editor/html/Table.h"
#include "editor/html/TableCell.h"
#include "editor/html/TableRow.h"
#include "editor/html/Tagy.h"
#include "editor/html/Template.h"
#include "editor/html/Vytvor.h"
#include "editor/html/Zlomek.h"
#include "editor/main/MainForm.h"
#include "editor/services/ColorControl.h"
#include "editor/services/ColorDialog.h"
#include "editor/services/Hledani.h"
#include "editor/services/Hlp.h"
#include "editor/services/O.h"
#include "editor/services/Pass.h"
#include "editor/services/Poznamka.h"
#include "editor/services/Start.h"
#include "editor/services/Visual.h"
#include "editor/services/Zamena.h"
#include "editor/tools/Analytic.h"
#include "editor/tools/CHT.h"
#include "editor/tools/CaseMask.h"
#include "editor/tools/CharsetConv.h"
#include "editor/tools/Confeld.h"
#include "editor/tools/Dos_Unix_conv.h"
#include "editor/tools/Formatuj.h"
#include "editor/tools/Kalkul.h"
#include "editor/tools/Klavesnice.h"
#include "editor/tools/Morse.h"
#include "editor/tools/Prev.h"
#include "editor/tools/RND_Sifra.h"
#include "editor/tools/Shift.h"
#include "editor/tools/ShiftByte.h"
#include "editor/tools/ShiftKod.h"
#include "editor/tools/ZaKod.h"
#include "platform/Desktop.h"
#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>

namespace {

using Opener = std::function<Form&()>;

// Pairs a row name with a function that fetches the window. The lambda calls windows::get only
// when it is run, so building the table opens nothing. Window must derive from Form, as the result
// is returned as Form&.
template <class Window> std::pair<QString, Opener> entry(const char* name) {
    return {name, []() -> Form& { return windows::get<Window>(); }};
}

// Every window class of the editor, opened as its menu item opens it.
const std::vector<std::pair<QString, Opener>>& editorWindows() {
    // Built on the first call and kept for the whole run, so the index in a data row and a
    // reference to a name both stay valid. Pass is not in the list;
    // theLockedEditorShowsItsTextsWhole reaches it through the lock menu item.
    static const std::vector<std::pair<QString, Opener>> all = {
        entry<MainForm>("MainForm"),
        entry<Otevri>("Otevri"),
        entry<Uloz>("Uloz"),
        entry<AsciiKod>("AsciiKod"),
        entry<Barva>("Barva"),
        entry<CisSeznam>("CisSeznam"),
        entry<ColorFade>("ColorFade"),
        entry<EdiTag>("EdiTag"),
        entry<Frame>("Frame"),
        entry<Frames>("Frames"),
        entry<Hr>("Hr"),
        entry<HtmlID>("HtmlID"),
        entry<HtmlLink>("HtmlLink"),
        entry<Kotva>("Kotva"),
        entry<MailTo>("MailTo"),
        entry<Meta>("Meta"),
        entry<Nadpis>("Nadpis"),
        entry<Obrazek>("Obrazek"),
        entry<Odkaz>("Odkaz"),
        entry<OdkazNaJiny>("OdkazNaJiny"),
        entry<Odstavec>("Odstavec"),
        entry<Seznam>("Seznam"),
        entry<SeznamDef>("SeznamDef"),
        entry<Smajl>("Smajl"),
        entry<Table>("Table"),
        entry<TableCell>("TableCell"),
        entry<TableRow>("TableRow"),
        entry<Tagy>("Tagy"),
        entry<Template>("Template"),
        entry<Vytvor>("Vytvor"),
        entry<Zlomek>("Zlomek"),
        entry<ColorControl>("ColorControl"),
        entry<ColorDialog>("ColorDialog"),
        entry<Hledani>("Hledani"),
        entry<Hlp>("Hlp"),
        entry<O>("O"),
        entry<Poznamka>("Poznamka"),
        entry<Start>("Start"),
        entry<Visual>("Visual"),
        entry<Zamena>("Zamena"),
        entry<Analytic>("Analytic"),
        entry<CHT>("CHT"),
        entry<CaseMask>("CaseMask"),
        entry<CharsetConv>("CharsetConv"),
        entry<Confeld>("Confeld"),
        entry<Dos_Unix_conv>("Dos_Unix_conv"),
        entry<Formatuj>("Formatuj"),
        entry<Kalkul>("Kalkul"),
        entry<Klavesnice>("Klavesnice"),
        entry<Morse>("Morse"),
        entry<Prev>("Prev"),
        entry<RND_Sifra>("RND_Sifra"),
        entry<Shift>("Shift"),
        entry<ShiftByte>("ShiftByte"),
        entry<ShiftKod>("ShiftKod"),
        entry<ZaKod>("ZaKod"),
    };
    return all;
}

// Handling the first batch of events can post new ones, such as layout requests; the second call
// gives those their turn before anything is measured.
void settle() {
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// The cut texts of the window on each page of each of its tab strips.
QStringList cutTextsOnEveryPage(QWidget& window, const QString& name) {
    settle();
    QStringList faults = textfit::cutTexts(window, name);
    // findChildren also goes down into child windows, so strips that belong to another window are
    // skipped, as are strips hidden within this one. isVisibleTo asks about visibility relative to
    // the window and does not need the window itself to be on screen.
    for (QTabBar* bar : window.findChildren<QTabBar*>()) {
        if (bar->window() != &window || !bar->isVisibleTo(&window)) continue;
        // The strip returns to its page before the next one is walked, so strips are varied one at
        // a time. With strips of 2 and 3 pages that makes 1 + 2 + 3 = 6 measurements, not one for
        // each combination.
        const int shown = bar->currentIndex();
        for (int tab = 0; tab < bar->count(); ++tab) {
            bar->setCurrentIndex(tab);
            settle();
            // The tab's title goes into the name, so that a fault tells on which page it was
            // found.
            faults += textfit::cutTexts(window, name + " / " + textfit::plain(bar->tabText(tab)));
        }
        bar->setCurrentIndex(shown);
    }
    faults.removeDuplicates();
    return faults;
}

// Shows a window with the main form as its owner. The main form is shown without one, since it
// cannot own itself.
void showBeside(Form& window) {
    MainForm& main = windows::get<MainForm>();
    if (&window == &main)
        main.Show();
    else
        window.Show(&main);
}

// The start screen as a start with a settings file leaves it.
Start& startScreenAfterStartUp(EditorSandbox& sandbox) {
    // The settings file has to exist before Main runs, because start-up is what reads it. The
    // events are then worked off, so that steps queued by start-up are done when the caller looks
    // at the screen.
    sandbox.writeSettings();
    Main("");
    settle();
    return windows::get<Start>();
}

// A tag at the start, for the tag editor.
QString shortText() {
    return "<FONT SIZE=\"3\">Příliš žluťoučký kůň úpěl ďábelské ódy.</FONT>";
}

// An analysis with the longest percentages: a character once in 700 000 gives twenty
// characters, as long as a general number of fifteen digits gets.
QString longestTexts() {
    // The single "b" is 1 in 700 000, or 0.000142857142857143 percent: two characters for "0.",
    // three zeros and fifteen digits make the twenty.
    return QString(699999, u'a') + u'b';
}

} // namespace

// The desktop is adapted once for the whole class and not per test, so all windows here are
// measured under the same conditions.
class WindowFitTest : public QObject {
    Q_OBJECT
    AdaptedDesktop desktop_;

private slots:
    // Qt Test runs initTestCase before the first test and cleanupTestCase after the last one, also
    // when tests in between have failed.
    void initTestCase() { desktop_.adapt(); }
    void cleanupTestCase() { desktop_.restore(); }

    // A row carries the index into the table rather than the opener, because a test column needs a
    // type known to Qt's meta-type system and int already is one. The row's label is the window's
    // name.
    void everyEditorWindowShowsItsTextsWhole_data() {
        QTest::addColumn<int>("index");
        for (std::size_t i = 0; i < editorWindows().size(); ++i)
            QTest::newRow(qPrintable(editorWindows()[i].first)) << int(i);
    }
    void everyEditorWindowShowsItsTextsWhole() {
        QFETCH(int, index);
        EditorSandbox sandbox;
        const QString& name = editorWindows()[index].first;
        // The editor has to be running with its text before the opener is called. Analytic gets
        // the 700 000 characters, all other windows the short text, and EdiTag alone gets 0 as the
        // last argument.
        MainForm& main = sandbox.startEditor(name == "Analytic" ? longestTexts() : shortText(), 3,
                                             name == "EdiTag" ? 0 : 12);
        // Fills the status bar panels, so that the main form is measured with real texts in them.
        main.Timer1_Timer();
        Form& window = editorWindows()[index].second();
        showBeside(window);
        // The cast gives null for other windows, so the chart is drawn in the Analytic row alone,
        // and before the texts are measured.
        if (auto* analysis = qobject_cast<Analytic*>(&window))
            analysis->DrawCharChart(longestTexts());
        // Measures the start screen with its menu open; the state without the menu has its turn in
        // theStartScreenAfterStartUpShowsItsTextsWhole.
        if (auto* start = qobject_cast<Start*>(&window)) start->MenuFrame->show();
        const QStringList faults = cutTextsOnEveryPage(window, name);
        // The list is joined into one message, so a single failed row names all of its cut texts
        // at once.
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    // The start screen as start-up leaves it: the welcome line, and the last step in the status
    // line under the launcher's keys.
    void theStartScreenAfterStartUpShowsItsTextsWhole() {
        EditorSandbox sandbox;
        Start& start = startScreenAfterStartUp(sandbox);
        // Makes sure that start-up really brought the screen up before its texts are judged.
        QVERIFY(start.isVisible());
        QStringList faults = cutTextsOnEveryPage(start, "Start");
        // Both states are measured on the same window: first with the menu frame as start-up left
        // it, then with the frame hidden. The faults are added up, so the first state does not
        // hide those of the second.
        start.MenuFrame->hide();
        faults += cutTextsOnEveryPage(start, "Start (splash)");
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    // Each line of the advert stays one line, and the welcome line's shadows break where it does.
    void theStartScreenKeepsItsLines() {
        EditorSandbox sandbox;
        Start& start = startScreenAfterStartUp(sandbox);
        // SCI_WRAPCOUNT tells how many display lines a document line takes up, so 1 means that it
        // does not wrap. Lines count from 0, and the loop stops short of the last one.
        for (int line = 0; line < start.AdText->lines() - 1; ++line)
            QVERIFY2(start.AdText->SendScintilla(QsciScintilla::SCI_WRAPCOUNT, line) == 1,
                     qPrintable(start.AdText->text(line)));
        // Checked first, so that the shadows are compared with the real welcome text and not with
        // an empty caption.
        QVERIFY(start.Label1->Caption().startsWith("Vítá vás"));
        // Text, font and width together decide where a line breaks. A shadow that differed in one
        // of them could break at another word and no longer lie behind the label.
        for (Label* shadow : start.Label8) {
            QCOMPARE(shadow->Caption(), start.Label1->Caption());
            QCOMPARE(shadow->font(), start.Label1->font());
            QCOMPARE(shadow->width(), start.Label1->width());
        }
    }

    // The check box shows a white box on the black screen and its caption in green.
    void theStartScreensCheckBoxShowsGreenOnBlack() {
        EditorSandbox sandbox;
        Start& start = startScreenAfterStartUp(sandbox);
        // Draws the check box into an image, so the test sees the painted pixels and not the
        // colours set as properties.
        const QImage shot = start.Check1->grab().toImage();
        int black = 0, white = 0, green = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) {
                const QColor pixel = shot.pixelColor(x, y);
                // A comparison adds 0 or 1. Black and white must match exactly, while green is
                // taken as a range because smoothed letter edges blend into the background.
                black += pixel == Qt::black;
                white += pixel == Qt::white;
                green += pixel.green() > 160 && pixel.red() < 80 && pixel.blue() < 80;
            }
        // The limits are low enough to leave room for fonts and styles: black has to fill more
        // than half of the image, and 64 white pixels are as many as a filled square of 8 by 8.
        QVERIFY(black > shot.width() * shot.height() / 2);
        QVERIFY2(white >= 64, "no white box");
        QVERIFY2(green >= 40, "no green caption");
    }

    // The help opens wide enough for its lines: none of them wraps.
    void theHelpWindowShowsItsLinesWhole() {
        EditorSandbox sandbox;
        sandbox.startEditor();
        Hlp& help = windows::get<Hlp>();
        help.Show();
        settle();
        const QPlainTextEdit& area = *help.Text1->area();
        const QFontMetrics metrics(area.font());
        // The room for a line is the viewport less the document margin on both sides and the
        // cursor. With a viewport of 700, a margin of 4 and a cursor of 1 that leaves 700 - 8 - 1
        // = 691 pixels.
        const int room = area.viewport()->width() - 2 * int(area.document()->documentMargin()) -
                         area.cursorWidth();
        const QStringList lines = help.Text1->Text().split("\r\n");
        // Without this a help text that failed to load would pass as a single short line.
        QVERIFY(lines.size() > 100);
        for (const QString& line : lines)
            QVERIFY2(metrics.horizontalAdvance(line) <= room, qPrintable(line));
        // The window may not buy its width by growing beyond the screen.
        QVERIFY(help.width() <= help.screen()->availableGeometry().width());
    }

    void theStandAloneModesShowTheirTextsWhole_data() {
        QTest::addColumn<QString>("option");
        QTest::newRow("calculator") << "-CALC";
        QTest::newRow("notes") << "-NOTE";
    }
    // Starts the program through Main with the option and opens no editor first, so the windows
    // found afterwards are those of the mode itself.
    void theStandAloneModesShowTheirTextsWhole() {
        QFETCH(QString, option);
        EditorSandbox sandbox;
        sandbox.writeSettings();
        Main(option);
        QStringList faults;
        int shown = 0;
        // The registry may also hold windows that are loaded but not shown; these are passed over
        // and not counted.
        for (Form* window : windows::loaded()) {
            if (!window->isVisible()) continue;
            ++shown;
            faults += cutTextsOnEveryPage(*window, QString(window->metaObject()->className()) +
                                                       " (" + option + ")");
        }
        // Exactly one window must be visible. With none the loop would have measured nothing, and
        // the empty fault list would look like a success.
        QCOMPARE(shown, 1);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    // Measures the lock window and the main form behind it while the lock is in force.
    void theLockedEditorShowsItsTextsWhole() {
        EditorSandbox sandbox;
        MainForm& main = sandbox.startEditor("tajný text");
        main.Show();
        QStringList faults;
        // Queued before the menu item is triggered, so that it runs from the event loop while the
        // lock window is open. It captures locals by reference, which works because they live
        // until the test returns.
        QTimer::singleShot(0, [&] {
            Pass& lock = windows::get<Pass>();
            // A tick while locked brings the main form's panels into the state that is measured
            // next.
            main.Timer1_Timer();
            faults =
                cutTextsOnEveryPage(lock, "Pass") + cutTextsOnEveryPage(main, "MainForm (locked)");
            // Clicked last, after both windows have been measured under the lock.
            lock.Command1->click();
        });
        main.menuItem("Mnu_Lock")->trigger();
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    // The rows come from a shared helper, which has to supply the "variant" column fetched below.
    void theBrowserWindowShowsItsTextsWhole_data() { addBrowserVariants(); }
    void theBrowserWindowShowsItsTextsWhole() {
        QFETCH(BrowserHost::Variant, variant);
        BrowserSandbox sandbox(variant);
        frmBrowser& browser = windows::get<frmBrowser>();
        browser.Show();
        // The test sends the control's signals itself, so the status text and the progress display
        // are filled without a page being loaded. Both must come before settle, which lets the
        // window react to them.
        Q_EMIT sandbox.control().StatusTextChange("Hotovo");
        Q_EMIT sandbox.control().ProgressChange(100, 100);
        settle();
        const QStringList faults = cutTextsOnEveryPage(browser, "frmBrowser");
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }
};

QZ_TEST(WindowFitTest)
#include "WindowFitTest.moc"
