#include "CalculatorWindows.h"
#include "TestMain.h"
#include "editor/tools/NumberBases.h"
#include <QTimer>
#include <functional>

namespace {
using Base = Prev::Base;

struct Fields {
    QString decimal, hex, octal, roman, binary;
};

Fields fieldsOf(const Prev& converter) {
    return {converter.Label1->Text(), converter.Label3->Text(), converter.Label6->Text(),
            converter.Label8->Text(), converter.Text1->Text()};
}

// A row's keypad, field and "Převeď".
struct Row {
    std::function<void(const QString&)> type;
    TextBox* field;
    CommandButton* convert;
};

Row rowOf(Prev& c, Base base) {
    switch (base) {
    case Base::Decimal:
        return {[&c](const QString& d) { type(c.cmnDec, d); }, c.Label1, c.Command38};
    case Base::Hexadecimal:
        return {[&c](const QString& d) { type(c.cmnHex, d); }, c.Label3, c.Command39};
    case Base::Octal:
        return {[&c](const QString& d) { type(c.cmnOct, d); }, c.Label6, c.Command40};
    case Base::Binary:
        break;
    }
    return {[&c](const QString& d) { type(c.CmndBin, d); }, c.Text1, c.Command3};
}

void typeAndConvert(Prev& converter, Base base, const QString& digits) {
    const Row row = rowOf(converter, base);
    row.type(digits);
    row.convert->click();
}
} // namespace

Q_DECLARE_METATYPE(Base)

class PrevTest : public QObject {
    Q_OBJECT
    CzechNumbers czech;

private slots:
    void convertsIntoTheOtherRows_data() {
        QTest::addColumn<Base>("base");
        QTest::addColumn<QString>("digits");
        QTest::addColumn<QStringList>("fields"); // decimal, hex, octal, Roman, base 2
        QTest::newRow("decimal 255")
            << Base::Decimal << "255" << QStringList{"255", "FF", "377", "CCLV", "11111111"};
        QTest::newRow("decimal 0") << Base::Decimal << "0" << QStringList{"0", "0", "0", "0", "0"};
        QTest::newRow("decimal 1999")
            << Base::Decimal << "1999"
            << QStringList{"1999", "7CF", "3717", "MDCCCCLXXXXVIIII", "11111001111"};
        QTest::newRow("base 2 keeps its zeros")
            << Base::Binary << "00101" << QStringList{"5", "5", "5", "V", "101"};
        QTest::newRow("hexadecimal 1F")
            << Base::Hexadecimal << "1F" << QStringList{"31", "1F", "37", "XXXI", "11111"};
        QTest::newRow("octal 17") << Base::Octal << "17"
                                  << QStringList{"15", "F", "17", "XV", "1111"};
        QTest::newRow("top bit of 16 bits")
            << Base::Hexadecimal << "FFFF"
            << QStringList{"65535", "FFFF", "177777", QString(65, u'M') + "DXXXV",
                           QString(16, u'1')};
    }
    void convertsIntoTheOtherRows() {
        QFETCH(Base, base);
        QFETCH(QString, digits);
        QFETCH(QStringList, fields);
        EditorSandbox sandbox;
        Prev& converter = openConverter(openCalculator(sandbox));
        typeAndConvert(converter, base, digits);
        const Fields shown = fieldsOf(converter);
        QCOMPARE(shown.decimal, fields[0]);
        QCOMPARE(shown.hex, fields[1]);
        QCOMPARE(shown.octal, fields[2]);
        QCOMPARE(shown.roman, fields[3]);
        QCOMPARE(shown.binary, fields[4]);
        QVERIFY(sandbox.prompts->asked.empty());
    }

    // The largest value's Roman form is millions of letters, built while other events run.
    void theLargestValueYieldsAndRefusesASecondConversion() {
        EditorSandbox sandbox;
        Prev& converter = openConverter(openCalculator(sandbox));
        std::optional<QString> nested = QString("not run");
        QTimer::singleShot(0, [&] {
            nested = ToRoman(4);
            converter.Label3->setText("5");
            converter.Command39->click();
        });
        typeAndConvert(converter, Base::Hexadecimal, "FFFFFFFF");
        QVERIFY(!nested);
        const Fields shown = fieldsOf(converter);
        QCOMPARE(shown.decimal, "4294967295");
        QCOMPARE(shown.octal, "37777777777");
        QCOMPARE(shown.roman, QString(4294967, u'M') + "CCLXXXXV");
        QCOMPARE(shown.binary, QString(32, u'1'));
        QCOMPARE(ToRoman(4), "IIII");
    }

    void keysStopAtTheFieldsLength_data() {
        QTest::addColumn<Base>("base");
        QTest::addColumn<QString>("digits");
        QTest::addColumn<QString>("shown");
        QTest::newRow("a key on 0 replaces it") << Base::Decimal << "07"
                                                << "7";
        QTest::newRow("an eleventh decimal digit") << Base::Decimal << "12345678901"
                                                   << "1234567890";
        QTest::newRow("a ninth hexadecimal digit") << Base::Hexadecimal << "ABCDEF123"
                                                   << "ABCDEF12";
        QTest::newRow("a twelfth octal digit") << Base::Octal << "123456701234"
                                               << "12345670123";
        QTest::newRow("a 33rd binary digit")
            << Base::Binary << QString(33, u'1') << QString(32, u'1');
    }
    void keysStopAtTheFieldsLength() {
        QFETCH(Base, base);
        QFETCH(QString, digits);
        EditorSandbox sandbox;
        Prev& converter = openConverter(openCalculator(sandbox));
        const Row row = rowOf(converter, base);
        row.type(digits);
        QTEST(row.field->Text(), "shown");
    }

    void backspaceLeavesAtLeastZero() {
        EditorSandbox sandbox;
        Prev& converter = openConverter(openCalculator(sandbox));
        type(converter.cmnHex, "A5");
        converter.Command36->click();
        QCOMPARE(converter.Label3->Text(), "A");
        converter.Command36->click();
        QCOMPARE(converter.Label3->Text(), "0");
        converter.Command36->click();
        QCOMPARE(converter.Label3->Text(), "0");
    }

    void aValueBeyond32BitsIsToldAndChangesNothing_data() {
        QTest::addColumn<Base>("base");
        QTest::addColumn<QString>("digits");
        QTest::newRow("decimal 2^32") << Base::Decimal << "4294967296";
        QTest::newRow("ten decimal nines") << Base::Decimal << "9999999999";
        QTest::newRow("octal 2^32") << Base::Octal << "40000000000";
    }
    void aValueBeyond32BitsIsToldAndChangesNothing() {
        QFETCH(Base, base);
        QFETCH(QString, digits);
        EditorSandbox sandbox;
        Prev& converter = openConverter(openCalculator(sandbox));
        typeAndConvert(converter, Base::Decimal, "12");
        const Fields before = fieldsOf(converter);
        converter.Label1->setText("0");
        converter.Label6->setText("0");
        sandbox.prompts->answer(prompts::Answer::Ok);
        typeAndConvert(converter, base, digits);
        QCOMPARE(sandbox.prompts->asked.size(), 1);
        QCOMPARE(sandbox.prompts->asked.at(0).title, "Převody");
        QVERIFY(sandbox.prompts->asked.at(0).text.contains("4294967295"));
        const Fields after = fieldsOf(converter);
        QCOMPARE(base == Base::Decimal ? after.octal : after.decimal, "0");
        QCOMPARE(after.hex, before.hex);
        QCOMPARE(after.roman, before.roman);
        QCOMPARE(after.binary, before.binary);
    }

    void eachRowGoesIntoTheText_data() {
        QTest::addColumn<int>("row"); // decimal, hex, octal, Roman, base 2
        QTest::addColumn<QString>("text");
        QTest::newRow("decimal") << 0 << "a255|d";
        QTest::newRow("hexadecimal") << 1 << "aFF|d";
        QTest::newRow("octal") << 2 << "a377|d";
        QTest::newRow("Roman") << 3 << "aCCLV|d";
        QTest::newRow("base 2") << 4 << "a11111111|d";
    }
    void eachRowGoesIntoTheText() {
        QFETCH(int, row);
        EditorSandbox sandbox;
        Prev& converter = openConverter(openCalculator(sandbox, "a[bc]d"));
        typeAndConvert(converter, Base::Decimal, "255");
        CommandButton* const inserts[] = {converter.Command42, converter.Command43,
                                          converter.Command44, converter.Command46,
                                          converter.Command1};
        inserts[row]->click();
        QTEST(marked(editBox()), "text");
        QVERIFY(converter.isVisible());
    }

    void theDecimalGoesIntoTheCalculator() {
        EditorSandbox sandbox;
        Kalkul& calculator = openCalculator(sandbox);
        press(calculator, "4 0 +");
        Prev& converter = openConverter(calculator);
        calculator.Hide();
        type(converter.cmnDec, "255");
        converter.Command41->click();
        QVERIFY(calculator.isHidden());
        QCOMPARE(calculator.Cislo->Text(), "255");
        press(calculator, "=");
        QCOMPARE(calculator.Cislo->Text(), "295");
    }

    void enterConvertsTheDecimalAndTheCloseBoxStartsAfresh() {
        EditorSandbox sandbox;
        Kalkul& calculator = openCalculator(sandbox);
        Prev& converter = openConverter(calculator);
        QCOMPARE(converter.parentWidget(), &windows::get<MainForm>());
        type(converter.cmnDec, "10");
        QTest::keyClick(&converter, Qt::Key_Return);
        QCOMPARE(converter.Label3->Text(), "A");
        QTest::keyClick(&converter, Qt::Key_Escape);
        QVERIFY(converter.isHidden());
        QCOMPARE(openConverter(calculator).Label3->Text(), "A");
        converter.close();
        QVERIFY(!windows::isLoaded<Prev>());
        const Fields fresh = fieldsOf(openConverter(calculator));
        QCOMPARE(fresh.decimal, "0");
        QCOMPARE(fresh.hex, "0");
        QCOMPARE(fresh.roman, "");
    }
};

QZ_TEST(PrevTest)
#include "PrevTest.moc"
