#include "editor/tools/CharsetConv.h"
#include "HtmlEditor.h"
#include "TestMain.h"
#include "platform/Cp1250.h"
#include <QTest>
#include <set>

namespace {
const QString kSample = "Žluťoučký kůň úpěl ďábelské ódy.";

CzechCodePage page(int number) {
    return static_cast<CzechCodePage>(number);
}

// The codes of a text as the edit box holds them.
QByteArray codes(const QString& text) {
    return cp1250::encode(text);
}

QString fromCodes(const QByteArray& bytes) {
    return cp1250::decode(bytes);
}

CharsetConv& openedOn(EditorSandbox& sandbox, const QString& text) {
    MainForm& main = sandbox.startEditor(text);
    main.menuItem("Mnu_Conv_Charset")->trigger();
    return windows::get<CharsetConv>();
}
} // namespace

class CharsetConvTest : public QObject {
    Q_OBJECT
private slots:
    void theTablesHoldTheLettersCodes_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("letter"); // 0 á, 3 é, 4 ě, 12 ů, 29 Ž
        QTest::addColumn<int>("code");
        const int letters[] = {0, 3, 4, 12, 29};
        const int expected[5][5] = {{160, 130, 216, 133, 166},
                                    {225, 233, 236, 249, 142},
                                    {160, 130, 136, 150, 146},
                                    {193, 215, 197, 202, 250},
                                    {135, 142, 158, 243, 235}};
        for (int p = 0; p < kCzechCodePages; ++p)
            for (int l = 0; l < 5; ++l)
                QTest::addRow("page %d letter %d", p + 1, letters[l])
                    << p + 1 << letters[l] << expected[p][l];
    }
    void theTablesHoldTheLettersCodes() {
        QFETCH(int, page);
        QFETCH(int, letter);
        QTEST(int(CzechLettersOf(::page(page))[letter]), "code");
    }

    // Thirty different codes above the ASCII range, so no plain character is ever touched.
    void everyTableHoldsThirtyDistinctUpperCodes() {
        for (int p = 1; p <= kCzechCodePages; ++p) {
            const CzechLetters& letters = CzechLettersOf(page(p));
            const std::set<int> distinct(letters.begin(), letters.end());
            QCOMPARE(distinct.size(), std::size_t(30));
            QVERIFY(*distinct.begin() >= 128);
        }
    }

    // The Windows table agrees with the code page the documents are held in.
    void theWindowsTableIsTheDocumentsCodePage() {
        const CzechLetters& letters = CzechLettersOf(CzechCodePage::Windows1250);
        QCOMPARE(fromCodes(QByteArray(reinterpret_cast<const char*>(letters.data()), 30)),
                 "áčďéěíňóřšťúůýžÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ");
    }

    // From Windows 1250 to every page, from there to every other and back home.
    void theSampleTravelsThroughEveryPageAndBack() {
        for (int from = 1; from <= kCzechCodePages; ++from) {
            const QString there =
                ConvertCzechLetters(kSample, CzechCodePage::Windows1250, page(from));
            for (int to = 1; to <= kCzechCodePages; ++to) {
                const QString moved = ConvertCzechLetters(there, page(from), page(to));
                QCOMPARE(ConvertCzechLetters(moved, page(to), CzechCodePage::Windows1250), kSample);
            }
        }
    }

    // Only the source page's letter codes move: NUL, line ends and other letters stay.
    void otherCodesStay() {
        const QString text = QString(QChar(0)) + "a\r\n9äöüľĺŕô";
        for (int from = 1; from <= kCzechCodePages; ++from)
            QCOMPARE(ConvertCzechLetters(text, CzechCodePage::Windows1250, page(from)), text);
        // 225 is ß in 852, no letter of it, so it stays 225 (á in Windows 1250).
        QCOMPARE(codes(ConvertCzechLetters("á", CzechCodePage::Dos852, CzechCodePage::Windows1250)),
                 QByteArray("\xe1"));
    }

    void aClickOnACodePageShowsTheSampleConverted() {
        EditorSandbox sandbox;
        CharsetConv& window = openedOn(sandbox, "x");
        QCOMPARE(window.TxtFrom->Text(), kSample);
        QCOMPARE(window.TxtTo->Text(), "");
        window.OptFromCHS[1]->click();
        const QByteArray shown = codes(window.TxtTo->Text());
        QCOMPARE(shown.size(), kSample.size());
        QCOMPARE(quint8(shown[0]), 166);  // Ž
        QCOMPARE(quint8(shown[20]), 160); // á of "ďábelské"
        QCOMPARE(quint8(shown[28]), 162); // ó
        QCOMPARE(shown.right(3), QByteArray("dy."));
        QCOMPARE(window.OptFromCHS[0]->Tag, "2");
        QCOMPARE(window.OptToCHS[0]->Tag, "1");
        window.TxtFrom->setText("é");
        QCOMPARE(window.TxtTo->Text(), fromCodes(shown)); // typing alone does not convert
    }

    void okConvertsTheDocumentAsOneUndoStepAndHides() {
        EditorSandbox sandbox;
        CharsetConv& window = openedOn(sandbox, "é ě\r\n");
        window.OptToCHS[3]->click();
        window.OptFromCHS[1]->click();
        window.Command1->click();
        QVERIFY(window.isHidden());
        QCOMPARE(codes(editBox().Text()), QByteArray("\xd7 \xc5\r\n"));
        editBox().undo();
        QCOMPARE(editBox().Text(), "é ě\r\n");
    }

    void okWithOnePageOnBothSidesKeepsTheText() {
        EditorSandbox sandbox;
        CharsetConv& window = openedOn(sandbox, kSample);
        window.Command1->click();
        QCOMPARE(editBox().Text(), kSample);
    }

    // Hiding keeps the chosen pages; closing with the close box starts afresh.
    void thePagesSurviveHidingButNotUnloading() {
        EditorSandbox sandbox;
        CharsetConv& window = openedOn(sandbox, "ž");
        window.OptToCHS[4]->click();
        window.Command2->click();
        QCOMPARE(editBox().Text(), "ž");
        windows::get<MainForm>().menuItem("Mnu_Conv_Charset")->trigger();
        QVERIFY(window.OptToCHS[4]->Value());
        QCOMPARE(window.OptToCHS[0]->Tag, "5");
        window.close();
        QVERIFY(!windows::isLoaded<CharsetConv>());
        windows::get<MainForm>().menuItem("Mnu_Conv_Charset")->trigger();
        CharsetConv& again = windows::get<CharsetConv>();
        QVERIFY(again.OptToCHS[0]->Value());
        QCOMPARE(again.OptToCHS[0]->Tag, "1");
    }
};

QZ_TEST(CharsetConvTest)
#include "CharsetConvTest.moc"
