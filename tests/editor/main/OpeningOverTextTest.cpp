/*
 * Checks when opening a file over text in the edit box asks first, and what becomes of the text
 * after each answer. One group opens files in a running editor, the other hands Main a path at
 * start, when the autosave slots are restored. Each test builds its own EditorSandbox, writes
 * files into it, queues the answers and only then runs the open, because the answers must be
 * waiting when the prompts come up. Afterwards it reads the recorded prompts and compares text,
 * caption and CurrentFile.
 */
#include "EditorSandbox.h"
#include "TestMain.h"
#include "editor/files/Documents.h"
#include "editor/files/RecentFiles.h"
#include "editor/main/MainForm.h"
#include <QTest>

namespace {
// RecentEntry and RecentButton both end in OpenRecentFile and differ in the number passed;
// StandardDialog goes through the menu handler and its file dialog.
enum class Caller { StandardDialog, RecentEntry, RecentButton };
// Where the edit box's text comes from before the open: set by the test after the start, read from
// an autosave file, or loaded by OpenDocument.
enum class Text { Typed, Restored, OpenedFile };

// Slot files are numbered from 1 and the list from 0, so texts[0] goes into the file ending in
// 1.txt. Two texts write slots 1 and 2 and leave 3 to 5 without a file. Call it before the editor
// starts, since the autosave files are read then.
void writeSlots(EditorSandbox& sandbox, const QStringList& texts) {
    for (int slot = 1; slot <= texts.size(); ++slot)
        sandbox.writeText("autosave_qovrix_zul" + QString::number(slot) + ".txt", texts[slot - 1]);
}

// The question's answer, when one is expected, comes after the dialog's.
void openFrom(Caller caller, MainForm& main, EditorSandbox& sandbox, const QString& path,
              std::optional<prompts::Answer> answer) {
    if (caller == Caller::StandardDialog) sandbox.prompts->answerFile(path);
    if (answer) sandbox.prompts->answer(*answer);
    switch (caller) {
    case Caller::StandardDialog:
        return main.mnu_open_st_Click();
    case Caller::RecentEntry:
        // RecentFiles counts from 0 and OpenRecentFile from 1, so the path at index 4 is opened as
        // number 5. The list is changed in memory, after the start, so no settings file is
        // involved.
        Settings.RecentFiles[4] = path;
        return OpenRecentFile(5);
    case Caller::RecentButton:
        Settings.RecentFiles[1] = path;
        return OpenRecentFile(2);
    }
}
} // namespace

class OpeningOverTextTest : public QObject {
    Q_OBJECT
private slots:
    // A text that is modified or was never saved anywhere is replaced only after a Yes.
    void anOpenAsksBeforeItReplacesUnsavedText_data() {
        QTest::addColumn<Caller>("caller");
        QTest::addColumn<Text>("text");
        QTest::addColumn<bool>("yes");
        const std::pair<Caller, const char*> callers[] = {
            {Caller::StandardDialog, "Otevři standartně"},
            {Caller::RecentEntry, "recent entry"},
            {Caller::RecentButton, "recent button"}};
        const std::pair<Text, const char*> texts[] = {{Text::Typed, "typed"},
                                                      {Text::Restored, "autosave-restored"}};
        // Three callers with two texts and two answers make 12 rows, and each caller adds one row
        // for an unchanged file, 15 in all.
        for (auto [caller, callerName] : callers) {
            for (auto [text, textName] : texts)
                for (bool yes : {true, false})
                    QTest::addRow("%s, %s, %s", callerName, textName, yes ? "Yes" : "No")
                        << caller << text << yes;
            // No question is expected in this row; the true says that the new file takes the
            // text's place, which is what the final comparisons read from it.
            QTest::addRow("%s, opened file unchanged", callerName)
                << caller << Text::OpenedFile << true;
        }
    }
    void anOpenAsksBeforeItReplacesUnsavedText() {
        QFETCH(Caller, caller);
        QFETCH(Text, text);
        QFETCH(bool, yes);
        EditorSandbox sandbox;
        sandbox.writeText("novy.txt", "obsah souboru");
        sandbox.writeText("stary.txt", "starý soubor");
        const QString path = sandbox.path("novy.txt");
        // A restored text has to be on disk before startEditor, while typed text and an opened
        // file need the running editor.
        if (text == Text::Restored) writeSlots(sandbox, {"obnovený text"});
        MainForm& main = sandbox.startEditor();
        if (text == Text::Typed) main.Text1->setText("právě psaný text");
        if (text == Text::OpenedFile) OpenDocument(sandbox.path("stary.txt"));
        // Taken before the open so that a No can be checked to leave text, caption and current
        // file as they were.
        const QString textBefore = main.Text1->Text();
        const QString captionBefore = main.Caption();
        const QString fileBefore = CurrentFile;
        const bool asks = text != Text::OpenedFile;
        std::optional<prompts::Answer> answer;
        // For an unchanged opened file the answer stays empty, so openFrom queues none.
        if (asks) answer = yes ? prompts::Answer::Yes : prompts::Answer::No;
        openFrom(caller, main, sandbox, path, answer);
        QVERIFY(sandbox.prompts.done());
        if (asks) {
            // The question is the last prompt, whichever caller led to it.
            const auto& question = sandbox.prompts->asked.back();
            QVERIFY(question.text.contains(path));
            QCOMPARE(question.title, "Soubor");
            QCOMPARE(question.buttons, prompts::Buttons::YesNo);
            QCOMPARE(question.icon, prompts::Icon::Exclamation);
        }
        QCOMPARE(main.Text1->Text(), yes ? QString("obsah souboru") : textBefore);
        QCOMPARE(CurrentFile, yes ? path : fileBefore);
        QCOMPARE(main.Caption(), yes ? "Qovrix Zul (" + path + ")" : captionBefore);
    }

    // A file given at the start goes into the first tab without text; with all five holding
    // text, tab 1 is replaced only after a Yes.
    void aStartWithAPathKeepsRestoredTexts_data() {
        QTest::addColumn<QStringList>("restored");
        QTest::addColumn<int>("answer"); // -1 no question, 0 No, 1 Yes
        QTest::addColumn<int>("tab");    // where the file lands; 0 nowhere
        QTest::newRow("all empty") << QStringList{} << -1 << 1;
        QTest::newRow("first two hold text") << QStringList{"jedna", "dva"} << -1 << 3;
        // Slot 2 has a file without text, so it counts as free and takes the document before slots
        // 4 and 5, which have no file at all.
        QTest::newRow("a gap") << QStringList{"jedna", "", "tři"} << -1 << 2;
        const QStringList full{"jedna", "dva", "tři", "čtyři", "pět"};
        QTest::newRow("all five, Yes") << full << 1 << 1;
        QTest::newRow("all five, No") << full << 0 << 0;
    }
    void aStartWithAPathKeepsRestoredTexts() {
        QFETCH(QStringList, restored);
        QFETCH(int, answer);
        QFETCH(int, tab);
        EditorSandbox sandbox;
        // Without a settings file Main would take the start for a first run and bring up its modal
        // settings window.
        sandbox.writeSettings();
        writeSlots(sandbox, restored);
        sandbox.writeText("z manažeru.txt", "otevřený soubor");
        const QString path = sandbox.path("z manažeru.txt");
        if (answer >= 0)
            sandbox.prompts->answer(answer ? prompts::Answer::Yes : prompts::Answer::No);
        Main(path);
        QVERIFY(sandbox.prompts.done());
        if (answer >= 0) {
            QVERIFY(sandbox.prompts->asked[0].text.contains(path));
            QCOMPARE(sandbox.prompts->asked[0].title, "Soubor");
            QCOMPARE(sandbox.prompts->asked[0].buttons, prompts::Buttons::YesNo);
        }
        MainForm& main = windows::get<MainForm>();
        QVERIFY(main.isVisible());
        // After a No the editor shows tab 1 with its restored text, and no file is current.
        QCOMPARE(main.currentSlot(), tab == 0 ? 1 : tab);
        QCOMPARE(main.Text1->Text(), tab == 0 ? restored[0] : QString("otevřený soubor"));
        QCOMPARE(CurrentFile, tab == 0 ? QString() : path);
        // The tab that took the file is left out, having been compared above. After a No, tab is
        // 0, so all five texts are compared.
        for (int slot = 1; slot <= restored.size(); ++slot)
            if (slot != tab) QCOMPARE(main.slot(slot).DocText, restored[slot - 1]);
    }

    // Slots 2 to 5 are free here, yet a path that leads to no file must not move the editor off
    // tab 1 or touch its text. The Ok answers the message box.
    void aStartWithAMissingPathStaysOnTabOne() {
        EditorSandbox sandbox;
        sandbox.writeSettings();
        writeSlots(sandbox, {"jedna"});
        sandbox.prompts->answer(prompts::Answer::Ok);
        Main(sandbox.path("chybí.txt"));
        QCOMPARE(sandbox.prompts->asked.at(0).text,
                 "Soubor " + sandbox.path("chybí.txt") + " nenalezen!");
        MainForm& main = windows::get<MainForm>();
        QCOMPARE(main.currentSlot(), 1);
        QCOMPARE(main.Text1->Text(), "jedna");
    }
};

// The moc include has to come after the class, because Q_OBJECT is used in a source file and the
// generated code needs the full class.
QZ_TEST(OpeningOverTextTest)
#include "OpeningOverTextTest.moc"
