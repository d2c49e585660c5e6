#include "editor/tools/RND_Sifra.h"
#include "HtmlEditor.h"
#include "ListedRows.h"
#include "TestMain.h"
#include "editor/tools/CipherTable.h"
#include <QDir>
#include <QFileInfo>
#include <QTest>

namespace {
const QString kZeroSet = "ABCDEFGHIJKLM";
const QString kOneSet = "NOPQRSTUVWXYZ";

// Symbol s (from 0) has the code of s + 1 in eight binary digits.
CipherTableRecord handTable() {
    CipherTableRecord table;
    for (int s = 0; s < kTableSymbols; ++s)
        table.Codes[s] = QString::number(s + 1, 2).rightJustified(8, u'0');
    table.Depth = 8;
    table.OneLetters = kOneSet;
    table.ZeroLetters = kZeroSet;
    table.TableNote = "Poznámka č. 1";
    return table;
}

QByteArray counted(const QByteArray& bytes) {
    return QByteArray(1, char(bytes.size())) + QByteArray(1, '\0') + bytes;
}

QByteArray handTableFile() {
    QByteArray file;
    for (int s = 1; s <= kTableSymbols; ++s)
        file += counted(QByteArray::number(s, 2).rightJustified(8, '0'));
    return file + QByteArray(1, 8) + counted(kOneSet.toLatin1()) + counted(kZeroSet.toLatin1()) +
           counted("Pozn\xE1mka \xE8. 1");
}

// What the window shows of its table.
QStringList shown(const RND_Sifra& window) {
    return rowsOf(window.List1) + rowsOf(window.List2) +
           QStringList{window.Text2->Text(), window.Label6->Caption()};
}

bool tableButtonsEnabled(const RND_Sifra& window) {
    return window.Command4->isEnabled() && window.Command5->isEnabled() &&
           window.Command6->isEnabled() && window.Command8->isEnabled() &&
           window.Command9->isEnabled();
}

RND_Sifra& opened(EditorSandbox& sandbox, const QString& text = {}) {
    sandbox.startEditor(text);
    return ShowBesideMain<RND_Sifra>();
}
} // namespace

class RND_SifraTest : public QObject {
    Q_OBJECT
private slots:
    void preparesLettersOnly_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("prepared");
        QTest::newRow("Czech letters") << "Příliš žluťoučký kůň"
                                       << "PRILIS ZLUTOUCKY KUN";
        QTest::newRow("line ends kept") << "a\r\nb\nc\rd"
                                        << "A\r\nB\nC\rD";
        QTest::newRow("digits, tabs, signs, other letters") << "x1,\ty-ä!z"
                                                            << "XYZ";
    }
    void preparesLettersOnly() {
        QFETCH(QString, text);
        QTEST(LettersOnly(text), "prepared");
    }

    void decipheringReadsLetterSetsAndGroups_data() {
        QTest::addColumn<QString>("cipher");
        QTest::addColumn<QString>("plain");
        QTest::newRow("two symbols") << "AAAAAAANAAAAAANA"
                                     << "AB";
        QTest::newRow("line feed") << "AAANNNAN"
                                   << "\n";
        QTest::newRow("no match before the first") << "NNNNNNNNAAAAAAAN"
                                                   << "A";
        QTest::newRow("no match repeats the symbol before") << "AAAAAAANNNNNNNNN"
                                                            << "AA";
        QTest::newRow("a short last group: the last code holding it") << "AAAAAAANAN"
                                                                      << "A\n";
        QTest::newRow("a blank counts as 1") << "AAAAAAA "
                                             << "A";
        QTest::newRow("empty") << ""
                               << "";
    }
    void decipheringReadsLetterSetsAndGroups() {
        QFETCH(QString, cipher);
        QTEST(DecipherWithTable(handTable(), cipher), "plain");
    }

    void newTablesAreSound() {
        Random random(7);
        for (int depth : {8, 13, 64}) {
            CipherTableRecord table;
            MakeCodes(table, depth, random);
            MakeLetterSets(table, random);
            QCOMPARE(table.Depth, depth);
            QVERIFY(DecodeTable(EncodeTable(table)).has_value());
        }
    }

    // Each digit becomes a letter of its set, so the cipher text is Depth times as long.
    void enciphersAndDeciphersThroughTheDocument() {
        EditorSandbox sandbox;
        RND_Sifra& window = opened(sandbox, "Žluťoučký kůň\r\núpěl 2x\nódy");
        QVERIFY(!tableButtonsEnabled(window));
        window.HScroll1->setValue(12);
        QCOMPARE(window.Label9->Caption(), "12");
        window.Command2->click();
        QVERIFY(tableButtonsEnabled(window));
        QCOMPARE(window.List1->List(0), "Hloubka: 12");
        QTest::keyClick(window.Text2->line(), Qt::Key_Return); // "Připrav text"
        const QString prepared = "ZLUTOUCKY KUN\r\nUPEL X\nODY";
        window.Command5->click();
        const QString cipher = editBox().Text();
        QCOMPARE(cipher.size(), prepared.size() * 12);
        const CipherTableRecord& table = window.CipherTable;
        for (qsizetype i = 0; i < cipher.size(); ++i) {
            const QChar letter = cipher[i];
            const int symbol = prepared[i / 12] == u' '    ? 26
                               : prepared[i / 12] == u'\r' ? 27
                               : prepared[i / 12] == u'\n' ? 28
                                                           : prepared[i / 12].unicode() - u'A';
            const QString& set =
                table.Codes[symbol][i % 12] == u'0' ? table.ZeroLetters : table.OneLetters;
            QVERIFY(set.contains(letter));
        }
        window.Command1->click();
        window.Command6->click();
        QCOMPARE(editBox().Text(), prepared);
        QVERIFY(!mainwindow::parts().Status->isVisible());
    }

    void anEmptyPreparedBoxEmptiesTheDocument() {
        EditorSandbox sandbox;
        RND_Sifra& window = opened(sandbox, "text");
        window.Command2->click();
        window.Command5->click();
        QCOMPARE(editBox().Text(), "");
    }

    void regeneratingKeepsTheOtherPart() {
        EditorSandbox sandbox;
        RND_Sifra& window = opened(sandbox);
        window.Command2->click();
        window.Text2->setText("moje");
        const CipherTableRecord before = window.CipherTable;
        wallclock::pin(QDateTime(QDate(2026, 12, 21), QTime(9, 6, 0)));
        window.HScroll1->setValue(20);
        window.Command8->click();
        QCOMPARE(window.CipherTable.Depth, 20);
        QVERIFY(window.CipherTable.Codes != before.Codes);
        QCOMPARE(window.CipherTable.OneLetters, before.OneLetters);
        QCOMPARE(window.CipherTable.TableNote, "moje");
        const CipherTableRecord regenerated = window.CipherTable;
        wallclock::pin(QDateTime(QDate(2026, 12, 21), QTime(9, 7, 0)));
        window.Command9->click();
        QCOMPARE(window.CipherTable.Codes, regenerated.Codes);
        QVERIFY(window.CipherTable.OneLetters != regenerated.OneLetters);
        QCOMPARE(window.CipherTable.TableNote, "moje");
    }

    void theFiguresShowTheBalance() {
        QCOMPARE(BalanceFigures(handTable()),
                 "Koeficient A:1.55901 Koeficient B:1.00000 Celkem:1.559006211");
    }

    // The file is the record byte for byte; loading it shows the table again.
    void savesAndLoadsTheTableFile() {
        EditorSandbox sandbox;
        RND_Sifra& window = opened(sandbox);
        window.Command2->click();
        window.CipherTable = handTable();
        const QString path = sandbox.path("tabulka.qst");
        sandbox.prompts->answerFile(path);
        window.Command4->click();
        QCOMPARE(sandbox.read("tabulka.qst"), handTableFile());
        QCOMPARE(sandbox.read("tabulka.qst").size(), 29 * 8 + 91 + 13);
        QCOMPARE(QFileInfo(path).permissions(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                    QFileDevice::ReadUser | QFileDevice::WriteUser);
        windows::unload<RND_Sifra>();
        RND_Sifra& fresh = ShowBesideMain<RND_Sifra>();
        sandbox.write("tabulka.qst", handTableFile() + "extra bytes");
        sandbox.prompts->answerFile(path);
        fresh.Command3->click();
        QCOMPARE(fresh.CipherTable, handTable());
        QVERIFY(tableButtonsEnabled(fresh));
        QCOMPARE(fresh.HScroll1->Value(), 8);
        QCOMPARE(fresh.Text2->Text(), "Poznámka č. 1");
        QCOMPARE(fresh.List1->List(1), "A       00000001");
        QCOMPARE(fresh.List1->List(27), "\" \"     00011011");
        QCOMPARE(fresh.List1->List(29), "Chr(10) 00011101");
        QCOMPARE(fresh.List2->List(0), "0 : A");
        QCOMPARE(fresh.List2->List(13), "-----");
        QCOMPARE(fresh.List2->List(26), "1 : Z");
        QCOMPARE(fresh.Label6->Caption(), BalanceFigures(handTable()));
    }

    void damagedFilesChangeNothing_data() {
        QTest::addColumn<QByteArray>("bytes");
        const auto damaged = [](const std::function<void(CipherTableRecord&)>& change) {
            CipherTableRecord table = handTable();
            change(table);
            return EncodeTable(table);
        };
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("cut inside the note") << handTableFile().chopped(1);
        QTest::newRow("a count past the end") << QByteArray("\xFF\xFF", 2) + "0101";
        QTest::newRow("depth 0") << damaged([](auto& t) { t.Depth = 0; });
        QTest::newRow("depth 65") << damaged([](auto& t) {
            t.Depth = 65;
            for (QString& code : t.Codes)
                code = code.rightJustified(65, u'0');
        });
        QTest::newRow("a code of another length") << damaged([](auto& t) { t.Depth = 9; });
        QTest::newRow("a digit 2") << damaged([](auto& t) { t.Codes[3][0] = u'2'; });
        QTest::newRow("two equal codes") << damaged([](auto& t) { t.Codes[5] = t.Codes[6]; });
        QTest::newRow("a letter twice") << damaged([](auto& t) { t.OneLetters[0] = u'A'; });
        QTest::newRow("a letter missing") << damaged([](auto& t) { t.OneLetters.chop(1); });
        QTest::newRow("an empty set") << damaged([](auto& t) {
            t.ZeroLetters += t.OneLetters;
            t.OneLetters.clear();
        });
    }
    void damagedFilesChangeNothing() {
        QFETCH(QByteArray, bytes);
        EditorSandbox sandbox;
        RND_Sifra& window = opened(sandbox);
        sandbox.write("poškozená.qst", bytes);
        sandbox.prompts->answerFile(sandbox.path("poškozená.qst")).answer(prompts::Answer::Ok);
        window.Command3->click();
        QCOMPARE(sandbox.prompts->asked.size(), size_t(2));
        QCOMPARE(sandbox.prompts->asked[1].text, "Soubor není platná šifrovací tabulka.");
        QCOMPARE(sandbox.prompts->asked[1].title, "RND Šifra");
        QCOMPARE(window.CipherTable, CipherTableRecord{});
        QVERIFY(!tableButtonsEnabled(window));
        QCOMPARE(window.List1->ListCount(), 0);
    }

    void aCancelledDialogChangesNothing() {
        EditorSandbox sandbox;
        RND_Sifra& window = opened(sandbox);
        window.Command2->click();
        const QStringList before = shown(window);
        sandbox.prompts->answerFile("").answerFile("");
        window.Command3->click();
        window.Command4->click();
        QCOMPARE(shown(window), before);
        QCOMPARE(QDir(AppDir).entryList({"*.qst"}), QStringList());
    }

    void theMenuItemOpensTheWindow() {
        EditorSandbox sandbox;
        MainForm& main = sandbox.startEditor("");
        main.menuItem("mnu_rnd_encrypt")->trigger();
        QVERIFY(windows::get<RND_Sifra>().isVisible());
        QCOMPARE(windows::get<RND_Sifra>().Caption(), "RND Šifra");
    }
};

QZ_TEST(RND_SifraTest)
#include "RND_SifraTest.moc"
