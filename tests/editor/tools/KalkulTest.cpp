#include "CalculatorWindows.h"
#include "TestMain.h"
#include "editor/tools/KeyNumber.h"
#include "platform/Clipboard.h"

namespace {
bool pending(Kalkul& calculator) {
    return calculator.Command16->isEnabled();
}

// The operator keys are enabled exactly while "=" is not.
void checkOperatorsFollow(Kalkul& calculator) {
    for (CommandButton* op : {calculator.Command12, calculator.Command13, calculator.Command14,
                              calculator.Command15, calculator.Command32, calculator.Command33})
        QCOMPARE(op->isEnabled(), !pending(calculator));
}

// The keys that type the digits, one by one.
QString digitKeys(const QString& digits) {
    QStringList keys;
    for (const QChar digit : digits)
        keys << QString(digit);
    return keys.join(u' ');
}

Kalkul& startedAlone(EditorSandbox& sandbox) {
    sandbox.writeSettings();
    Main("-CALC");
    return windows::get<Kalkul>();
}
} // namespace

class KalkulTest : public QObject {
    Q_OBJECT
    CzechNumbers czech;

private slots:
    void keysGiveTheDisplay_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("display");
        QTest::newRow("a digit replaces 0") << "5"
                                            << "5";
        QTest::newRow("digits append without limit") << "1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 6 7"
                                                     << "12345678901234567";
        QTest::newRow("comma on 0") << ", 5"
                                    << "0,5";
        QTest::newRow("a second comma") << "1 , 5 , 2"
                                        << "1,52";
        QTest::newRow("<< on one digit") << "7 <<"
                                         << "0";
        QTest::newRow("<<") << "1 2 <<"
                            << "1";
        QTest::newRow(">>") << "1 2 >>"
                            << "2";
        QTest::newRow(">> on a negative") << "0 - 5 = >>"
                                          << "5";
        QTest::newRow("CE") << "1 2 CE"
                            << "0";
        QTest::newRow("CE keeps the operation") << "5 + 9 CE 3 ="
                                                << "8";
        QTest::newRow("plus") << "2 + 3 ="
                              << "5";
        QTest::newRow("minus") << "1 0 - 4 ="
                               << "6";
        QTest::newRow("times") << "2 , 5 * 4 ="
                               << "10";
        QTest::newRow("divided") << "1 / 4 ="
                                 << "0,25";
        QTest::newRow("logarithm to a base") << "8 log 2 ="
                                             << "3";
        QTest::newRow("power") << "2 x^y 1 0 ="
                               << "1024";
        QTest::newRow("square root, 15 digits") << "2 Odmocnina"
                                                << "1,4142135623731";
        QTest::newRow("square") << "1 , 5 Mocnina"
                                << "2,25";
        QTest::newRow("large in exponent form") << "1 0 x^y 1 5 = Mocnina"
                                                << "1E+30";
        QTest::newRow("small in exponent form") << "1 / 1 0 0 0 0 0 ="
                                                << "1E-05";
        QTest::newRow("sine") << "3 0 Sinus"
                              << "0,5";
        QTest::newRow("tangent of the literal pi") << "4 5 Tangens"
                                                   << "0,999999999999998";
        QTest::newRow("cosine of 90") << "9 0 Cosinus"
                                      << "1,61554457443259E-15";
        QTest::newRow("cotangent") << "4 5 Cotangens"
                                   << "1";
        QTest::newRow("int below a half") << "2 , 3 Int"
                                          << "2";
        QTest::newRow("int at a half") << "2 , 5 Int"
                                       << "2,5";
        QTest::newRow("int of a negative") << "0 - 2 , 7 = Int"
                                           << "-3";
        QTest::newRow("abs") << "0 - 5 = Abs"
                             << "5";
        QTest::newRow("pi") << "PI"
                            << "3,14159265358979";
        QTest::newRow("e") << "e"
                           << "2,718282";
        QTest::newRow("a result reads back") << "PI * 2 ="
                                             << "6,28318530717958";
    }
    void keysGiveTheDisplay() {
        QFETCH(QString, keys);
        EditorSandbox sandbox;
        Kalkul& calculator = openCalculator(sandbox);
        press(calculator, keys);
        QTEST(calculator.Cislo->Text(), "display");
        QVERIFY(sandbox.prompts->asked.empty());
    }

    void oneOperationPendsAtATime() {
        EditorSandbox sandbox;
        Kalkul& calculator = openCalculator(sandbox);
        QCOMPARE(calculator.Cislo->Text(), "0");
        QVERIFY(!pending(calculator));
        checkOperatorsFollow(calculator);
        press(calculator, "6 +");
        QCOMPARE(calculator.Cislo->Text(), "0");
        QVERIFY(pending(calculator));
        checkOperatorsFollow(calculator);
        press(calculator, "2 * 3 =");
        QCOMPARE(calculator.Cislo->Text(), "29");
        QVERIFY(!pending(calculator));
        checkOperatorsFollow(calculator);
    }

    void divisionByZeroIsTold() {
        EditorSandbox sandbox;
        Kalkul& calculator = openCalculator(sandbox);
        sandbox.prompts->answer(prompts::Answer::Ok);
        press(calculator, "8 / 0 =");
        QCOMPARE(sandbox.prompts->asked.at(0).text, "Není možno dělit nulou");
        QCOMPARE(sandbox.prompts->asked.at(0).title, "Dělení");
        QCOMPARE(sandbox.prompts->asked.at(0).icon, prompts::Icon::None);
        QCOMPARE(calculator.Cislo->Text(), "0");
        QVERIFY(!pending(calculator));
        checkOperatorsFollow(calculator);
        press(calculator, "5 + 1 =");
        QCOMPARE(calculator.Cislo->Text(), "6");
    }

    // A step without a result shows the common error box; the display keeps its text.
    void noResultKeepsTheDisplay_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("display");
        QTest::addColumn<int>("code");
        QTest::newRow("root of a negative") << "0 - 4 = Odmocnina"
                                            << "-4" << 5;
        QTest::newRow("square beyond the range") << "1 0 x^y 2 0 0 = Mocnina"
                                                 << "1E+200" << 6;
        QTest::newRow("logarithm of 0") << "0 log 2 ="
                                        << "2" << 5;
        QTest::newRow("logarithm to base 1") << "8 log 1 ="
                                             << "1" << 11;
        QTest::newRow("power beyond the range") << "1 0 x^y 4 0 0 ="
                                                << "400" << 6;
        QTest::newRow("root as a power") << "0 - 8 = x^y 0 , 5 ="
                                         << "0,5" << 5;
        const QString huge = "1" + QString(110, u'0');
        QTest::newRow("product beyond the range")
            << "1 0 x^y 2 0 0 = * " + digitKeys(huge) + " =" << huge << 6;
        const QString largest = "17976931348623157" + QString(292, u'0');
        QTest::newRow("a result whose text rounds beyond the range")
            << digitKeys(largest) + " Abs" << largest << 6;
        QTest::newRow("cotangent of 0") << "Cotangens"
                                        << "0" << 11;
        QTest::newRow("a lone minus") << "0 - 5 = << Mocnina"
                                      << "-" << 13;
        QTest::newRow("a lone comma as an operand") << ", >> +"
                                                    << "," << 13;
        QTest::newRow("an exponent cut short") << "1 0 x^y 2 0 = << << Sinus"
                                               << "1E+" << 13;
        QTest::newRow("beyond the range as typed") << "1 0 x^y 3 0 0 = 5 Abs"
                                                   << "1E+3005" << 13;
    }
    void noResultKeepsTheDisplay() {
        QFETCH(QString, keys);
        QFETCH(int, code);
        EditorSandbox sandbox;
        Kalkul& calculator = openCalculator(sandbox);
        sandbox.prompts->answer(prompts::Answer::Ok);
        press(calculator, keys);
        QTEST(calculator.Cislo->Text(), "display");
        QCOMPARE(sandbox.prompts->asked.size(), 1);
        QCOMPARE(sandbox.prompts->asked.at(0).title, "Chyba");
        QVERIFY(sandbox.prompts->asked.at(0).text.contains("Kód: " + QString::number(code)));
        QVERIFY(sandbox.prompts->asked.at(0).text.contains("Akce byla přerušena."));
        QVERIFY(!pending(calculator));
    }

    void randomIsBelowOneWithSevenDigits() {
        EditorSandbox sandbox;
        Kalkul& calculator = openCalculator(sandbox);
        for (int i = 0; i < 20; ++i) {
            press(calculator, "rnd");
            const std::optional<double> value = ReadLocaleNumber(calculator.Cislo->Text());
            QVERIFY(value && *value >= 0 && *value < 1);
            QString digits = calculator.Cislo->Text().section(u'E', 0, 0).remove(u',');
            while (digits.startsWith(u'0'))
                digits.remove(0, 1);
            QVERIFY(digits.size() <= 7);
        }
    }

    void insertGoesBeforeTheSelection() {
        EditorSandbox sandbox;
        Kalkul& calculator = openCalculator(sandbox, "ab[cd]ef");
        press(calculator, "4 2 Vlož");
        QCOMPARE(marked(editBox()), "ab42|cdef");
        QVERIFY(calculator.isVisible());
    }

    void closeKeepsTheStateAndTheCloseBoxDiscardsIt() {
        EditorSandbox sandbox;
        Kalkul& calculator = openCalculator(sandbox);
        QCOMPARE(calculator.parentWidget(), &windows::get<MainForm>());
        Prev& converter = openConverter(calculator);
        QVERIFY(converter.isVisible());
        press(calculator, "7 + 5");
        QTest::keyClick(&calculator, Qt::Key_Escape);
        QVERIFY(calculator.isHidden());
        QVERIFY(converter.isHidden());
        windows::get<MainForm>().menuItem("mnucalk")->trigger();
        press(calculator, "=");
        QCOMPARE(calculator.Cislo->Text(), "12");
        press(calculator, "3 *");
        openConverter(calculator);
        calculator.close();
        QVERIFY(!windows::isLoaded<Kalkul>());
        QVERIFY(windows::get<Prev>().isHidden());
        windows::get<MainForm>().menuItem("mnucalk")->trigger();
        Kalkul& again = windows::get<Kalkul>();
        QVERIFY(again.isVisible());
        QCOMPARE(again.Cislo->Text(), "0");
        QVERIFY(!pending(again));
        QVERIFY(sandbox.prompts->asked.empty());
    }

    void aloneItClipsAndAsksBeforeQuitting() {
        EditorSandbox sandbox;
        Kalkul& calculator = startedAlone(sandbox);
        QVERIFY(calculator.isVisible());
        QCOMPARE(calculator.parentWidget(), nullptr);
        QVERIFY(!windows::get<MainForm>().isVisible());
        QCOMPARE(calculator.Command19->text(), "&Clip");
        QCOMPARE(calculator.Command20->text(), "&Quit");
        const QString document = editBox().Text();
        press(calculator, "1 , 5 Clip");
        QCOMPARE(clipboard::text(), "1,5");
        QCOMPARE(editBox().Text(), document);
        Prev& converter = openConverter(calculator);
        QVERIFY(converter.isVisible());
        for (CommandButton* insert : {converter.Command1, converter.Command42, converter.Command43,
                                      converter.Command44, converter.Command46})
            QVERIFY(!insert->isEnabled());
        QVERIFY(converter.Command38->isEnabled());
        QVERIFY(converter.Command41->isEnabled());
    }

    void quittingAloneAsks_data() {
        QTest::addColumn<bool>("closeBox");
        QTest::addColumn<bool>("yes");
        QTest::newRow("Quit, No") << false << false;
        QTest::newRow("Quit, Yes") << false << true;
        QTest::newRow("close box, No") << true << false;
        QTest::newRow("close box, Yes") << true << true;
    }
    void quittingAloneAsks() {
        QFETCH(bool, closeBox);
        QFETCH(bool, yes);
        EditorSandbox sandbox;
        Kalkul& calculator = startedAlone(sandbox);
        Prev& converter = openConverter(calculator);
        press(calculator, "9 +");
        sandbox.prompts->answer(yes ? prompts::Answer::Yes : prompts::Answer::No);
        if (closeBox)
            calculator.close();
        else
            calculator.Command20->click();
        const ScriptedPrompts::Asked& asked = sandbox.prompts->asked.at(0);
        QCOMPARE(asked.text, "OPRAVDU UKONČIT Kalkulačku (Qovrix Zul) ?");
        QCOMPARE(asked.title, "Konec");
        QCOMPARE(asked.buttons, prompts::Buttons::YesNo);
        QCOMPARE(asked.icon, prompts::Icon::Stop);
        QCOMPARE(asked.defaultButton, 1);
        QVERIFY(converter.isHidden());
        QCOMPARE(sandbox.endings, yes ? 1 : 0);
        QVERIFY(windows::isLoaded<Kalkul>());
        if (yes) return;
        QVERIFY(calculator.isVisible());
        press(calculator, "1 =");
        QCOMPARE(calculator.Cislo->Text(), "10");
    }
};

QZ_TEST(KalkulTest)
#include "KalkulTest.moc"
