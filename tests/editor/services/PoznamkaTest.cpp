#include "editor/services/Poznamka.h"
#include "EditorSandbox.h"
#include "ExactBytes.h"
#include "NotesPage.h"
#include "OddFiles.h"
#include "TestMain.h"
#include "editor/core/TextFormat.h"
#include "platform/Twips.h"
#include <QDir>
#include <QImage>
#include <QMimeData>
#include <QTabBar>
#include <QTest>
#include <unistd.h>

namespace {
const QString kNulInside = QString("nul") + QChar(0) + "uvnitř";

// The editor as the user runs it, with the notes window shown from its menu.
Poznamka& openNotes(EditorSandbox& sandbox) {
    MainForm& main = sandbox.startEditor();
    main.menuItem("mnupozn")->trigger();
    return windows::get<Poznamka>();
}

void showPage(Poznamka& notes, int page) {
    notes.TabStrip1->tabBar()->setCurrentIndex(page - 1);
}

void closeNotes(Poznamka& notes) {
    notes.Toolbar1->Button("Close")->trigger();
    QVERIFY(!windows::isLoaded<Poznamka>());
}
} // namespace

class PoznamkaTest : public QObject {
    Q_OBJECT
private slots:
    void withoutAFileFiveEmptyPagesAreWritten() {
        EditorSandbox sandbox;
        Poznamka& notes = openNotes(sandbox);
        QVERIFY(notes.isVisible());
        QCOMPARE(notes.parentWidget(), nullptr);
        QCOMPARE(notes.Caption(), "Poznámky");
        QCOMPARE(notes.Tag, "_AUTOSNAP");
        QVERIFY(notes.windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(notes.TabStrip1->count(), 5);
        QCOMPARE(notes.TabStrip1->tabText(4), "Poznámka 5");
        QCOMPARE(notes.Text1->Text(), QString());
        closeNotes(notes);
        QCOMPARE(sandbox.read("notes.dat"), QByteArray(10, '\0'));
        QCOMPARE(modeOf(sandbox.path("notes.dat")), mode_t(0600));
        QVERIFY(sandbox.prompts->asked.empty());
    }

    // What the file holds comes back byte for byte; a tail after the fifth page goes.
    void thePagesSurviveAReload_data() {
        QTest::addColumn<QByteArray>("tail");
        QTest::newRow("no tail") << QByteArray();
        QTest::newRow("tail of an older file") << notesPage("starý ocas");
    }
    void thePagesSurviveAReload() {
        QFETCH(QByteArray, tail);
        EditorSandbox sandbox;
        const QByteArray five = notesPage("první\r\nřádky") + notesPage("\r") + notesPage("\n\n") +
                                notesPage(kNulInside) + notesPage("pět");
        sandbox.write("notes.dat", five + tail);
        Poznamka& notes = openNotes(sandbox);
        QCOMPARE(notes.Text1->Text(), "první\r\nřádky");
        showPage(notes, 4);
        QCOMPARE(notes.Text1->Text(), kNulInside);
        closeNotes(notes);
        QCOMPARE(sandbox.read("notes.dat"), five);
    }

    void switchingTabsKeepsEveryPage() {
        EditorSandbox sandbox;
        Poznamka& notes = openNotes(sandbox);
        showPage(notes, 2);
        typeInto(notes, "druha");
        showPage(notes, 4);
        QCOMPARE(notes.Text1->Text(), QString());
        typeInto(notes, "ctvrta");
        showPage(notes, 2);
        QCOMPARE(notes.Text1->Text(), "druha");
        QCOMPARE(notes.NotePages[3], "ctvrta");
        closeNotes(notes);
        QCOMPARE(sandbox.read("notes.dat"), notesPage("") + notesPage("druha") + notesPage("") +
                                                notesPage("ctvrta") + notesPage(""));
    }

    void copyAndPasteGoThroughTheClipboard() {
        EditorSandbox sandbox;
        Poznamka& notes = openNotes(sandbox);
        notes.Text1->setText("jedna\r\ndvě tři");
        notes.Text1->setSelStart(0);
        notes.Text1->setSelLength(9);
        notes.Toolbar1->Button("Copy")->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), "jedna\ndv");
        notes.Text1->setSelStart(11);
        notes.Text1->setSelLength(3);
        notes.Toolbar1->Button("Paste")->trigger();
        QCOMPARE(notes.Text1->Text(), "jedna\r\ndvě jedna\r\ndv");
        // What is not text pastes as a deletion of the selection.
        QGuiApplication::clipboard()->setImage(QImage(2, 2, QImage::Format_RGB32));
        notes.Text1->setSelStart(0);
        notes.Text1->setSelLength(7);
        notes.Toolbar1->Button("Paste")->trigger();
        QCOMPARE(notes.Text1->Text(), "dvě jedna\r\ndv");
        notes.Text1->setSelLength(0);
        notes.Toolbar1->Button("Copy")->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), QString());
    }

    void copyAndPasteGiveBackTheBytes_data() { addExactByteRows(); }
    void copyAndPasteGiveBackTheBytes() {
        QFETCH(QString, text);
        EditorSandbox sandbox;
        Poznamka& notes = openNotes(sandbox);
        notes.Text1->setText(text);
        notes.Text1->setSelStart(0);
        notes.Text1->setSelLength(int(text.size()));
        notes.Toolbar1->Button("Copy")->trigger();
        notes.Text1->setSelStart(int(text.size()));
        notes.Toolbar1->Button("Paste")->trigger();
        QCOMPARE(notes.Text1->Text(), text + text);
    }

    void dockSwitchesTheTagUntilTheWindowIsLoadedAgain() {
        EditorSandbox sandbox;
        Poznamka& notes = openNotes(sandbox);
        QAction* dock = notes.Toolbar1->Button("Dock");
        QVERIFY(dock->isCheckable() && !dock->isChecked());
        dock->trigger();
        QCOMPARE(notes.Tag, "_AUTODOCK");
        dock->trigger();
        QCOMPARE(notes.Tag, "_AUTOSNAP");
        dock->trigger();
        closeNotes(notes);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Poznamka& again = windows::get<Poznamka>();
        QCOMPARE(again.Tag, "_AUTOSNAP");
        QVERIFY(!again.Toolbar1->Button("Dock")->isChecked());
    }

    // Set on the edit box's base, the name reaches the notes box; size and style stay.
    void theBoxTakesTheEditBoxBaseFont() {
        EditorSandbox sandbox;
        MainForm& main = sandbox.startEditor("text");
        // The edit box's text format plays no part.
        ApplyTextFormat(0x000000, false, false, "Arial");
        Poznamka& notes = windows::get<Poznamka>();
        notes.Text1->setText("psáno");
        notes.Text1->setSelLength(5);
        QCOMPARE(notes.Text1->SelFontName(), main.Text1->BaseFontName());
        QCOMPARE(main.Text1->BaseFontName(), "Courier New");
        QCOMPARE(notes.Text1->SelFontSize(), 8.25);
        QCOMPARE(notes.Text1->SelBold(), false);
    }

    void aVerySmallWindowKeepsTheBoxHeight() {
        EditorSandbox sandbox;
        Poznamka& notes = openNotes(sandbox);
        notes.resize(twips::toPixels(5000), twips::toPixels(3000));
        QCOMPARE(notes.Text1->height(), twips::toPixels(3000 - 360 - 330));
        QCOMPARE(notes.TabStrip1->height(), twips::toPixels(3000 - 360));
        notes.resize(twips::toPixels(4000), twips::toPixels(600));
        QCOMPARE(notes.TabStrip1->width(), twips::toPixels(4000));
        QCOMPARE(notes.Text1->width(), twips::toPixels(5000));
        QCOMPARE(notes.Text1->height(), twips::toPixels(3000 - 360 - 330));
    }

    // The count never wraps: the file gets the first 65,535 bytes and the user is told.
    void aPageTooLongForTheFileIsCutAndTold() {
        EditorSandbox sandbox;
        Poznamka& notes = openNotes(sandbox);
        showPage(notes, 3);
        notes.Text1->setText(QString(70000, 'x'));
        sandbox.prompts->answer(prompts::Answer::Ok);
        closeNotes(notes);
        QCOMPARE(sandbox.prompts->asked.size(), size_t(1));
        QCOMPARE(sandbox.prompts->asked[0].text,
                 "Poznámka 3 je delší než 65 535 bajtů, do souboru " + sandbox.path("notes.dat") +
                     " se uložilo jen jejích prvních 65 535 bajtů.");
        QCOMPARE(sandbox.read("notes.dat"),
                 QByteArray(4, '\0') + "\xFF\xFF" + QByteArray(0xFFFF, 'x') + QByteArray(4, '\0'));
    }

    void aFileEndingInsideAPageIsReadAsFarAsItGoes() {
        EditorSandbox sandbox;
        sandbox.write("notes.dat", notesPage("celá") + QByteArray("\x20\x00", 2) + "utnut");
        sandbox.prompts->answer(prompts::Answer::Ok);
        Poznamka& notes = openNotes(sandbox);
        QCOMPARE(sandbox.prompts->asked.at(0).text,
                 "Soubor " + sandbox.path("notes.dat") +
                     " končí uprostřed poznámky 2, načetlo se jen to, co v něm je.");
        showPage(notes, 2);
        QCOMPARE(notes.Text1->Text(), "utnut");
        closeNotes(notes);
        QCOMPARE(sandbox.read("notes.dat"),
                 notesPage("celá") + notesPage("utnut") + QByteArray(6, '\0'));
    }

    // The window opens and closes; what stands there is left alone and the pages go beside it.
    void aFileThatCannotBeReadIsToldAndLeftAlone_data() { addOddFileRows(kMaxNotesFileBytes); }
    void aFileThatCannotBeReadIsToldAndLeftAlone() {
        QFETCH(OddFile, kind);
        QFETCH(qint64, bound);
        EditorSandbox sandbox;
        const QString path = sandbox.path("notes.dat");
        QVERIFY(makeOddFile(kind, path, bound));
        const QString before = whatIsAt(path);
        sandbox.prompts->answer(prompts::Answer::Ok);
        Poznamka& notes = openNotes(sandbox);
        QVERIFY(notes.isVisible());
        QCOMPARE(sandbox.prompts->asked.size(), size_t(1));
        QVERIFY(sandbox.prompts->asked[0].text.startsWith("Soubor " + path));
        QVERIFY(sandbox.prompts->asked[0].text.endsWith(NotesAsidePath() + "."));
        QCOMPARE(notes.Text1->Text(), QString());
        typeInto(notes, "nove");
        closeNotes(notes);
        QCOMPARE(whatIsAt(path), before);
        QCOMPARE(sandbox.read(QFileInfo(NotesAsidePath()).fileName()),
                 notesPage("nove") + QByteArray(8, '\0'));
    }

    void aFileWithoutReadPermissionIsNotWrittenOver() {
        if (::geteuid() == 0) QSKIP("root reads every file");
        EditorSandbox sandbox;
        sandbox.write("notes.dat", notesPage("tajné"));
        QVERIFY(QFile::setPermissions(sandbox.path("notes.dat"), QFile::WriteOwner));
        sandbox.prompts->answer(prompts::Answer::Ok);
        closeNotes(openNotes(sandbox));
        QVERIFY(sandbox.prompts->asked.at(0).text.startsWith("Soubor " + sandbox.path("notes.dat") +
                                                             " nelze přečíst! ("));
        QVERIFY(QFile::setPermissions(sandbox.path("notes.dat"), QFile::ReadOwner));
        QCOMPARE(sandbox.read("notes.dat"), notesPage("tajné"));
        QCOMPARE(QFile(NotesAsidePath()).size(), qint64(10));
    }

    // The user is told and the window still closes.
    void aFailedWriteIsToldAndTheWindowCloses_data() {
        QTest::addColumn<bool>("readOnlyFolder");
        QTest::newRow("read-only folder") << true;
        QTest::newRow("a folder in the file's place") << false;
    }
    void aFailedWriteIsToldAndTheWindowCloses() {
        QFETCH(bool, readOnlyFolder);
        if (readOnlyFolder && ::geteuid() == 0) QSKIP("root writes in every folder");
        EditorSandbox sandbox;
        Poznamka& notes = openNotes(sandbox);
        typeInto(notes, "ztracene");
        const QFile::Permissions folder = QFile::permissions(AppDir);
        if (readOnlyFolder)
            QFile::setPermissions(AppDir, QFile::ReadOwner | QFile::ExeOwner);
        else
            QDir().mkpath(sandbox.path("notes.dat"));
        sandbox.prompts->answer(prompts::Answer::Ok);
        closeNotes(notes);
        QFile::setPermissions(AppDir, folder);
        QCOMPARE(sandbox.prompts->asked.size(), size_t(1));
        QVERIFY(sandbox.prompts->asked[0].text.startsWith(
            "Poznámky se nepodařilo uložit do souboru " + sandbox.path("notes.dat") + "!\r\n"));
        QCOMPARE(sandbox.prompts->asked[0].title, "Poznámky");
    }
};

QZ_TEST(PoznamkaTest)
#include "PoznamkaTest.moc"
