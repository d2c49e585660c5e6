#include "editor/services/ColorPass.h"
#include "EditorSandbox.h"
#include "TestMain.h"
#include "editor/core/TextFormat.h"
#include "editor/services/ColorControl.h"
#include <QTest>

using Spans = std::vector<ColourRange>;
Q_DECLARE_METATYPE(Spans)
Q_DECLARE_METATYPE(ColorRule)

namespace {
constexpr Rgb kRed = 0x0000FF;
constexpr Rgb kGreen = 0x00FF00;
constexpr Rgb kText = 0xFF0000;
constexpr Rgb kBack = 0x00FFFF;

ColorRule rule(Rgb colour, const QString& start, const QString& end) {
    return ColorRule{colour, start, end};
}

ColorScheme schemeOf(const QList<ColorRule>& rules, bool differCase = false) {
    ColorScheme scheme;
    scheme.textColour = kText;
    scheme.backColour = kBack;
    scheme.rules = rules;
    scheme.differCase = differCase;
    return scheme;
}

// Each character's colour, as a list.
QList<Rgb> coloursOf(RichTextBox& box) {
    QList<Rgb> colours;
    for (int i = 0; i < box.TextLength(); ++i) {
        box.setSelStart(i);
        box.setSelLength(1);
        colours << box.SelColor().value_or(1);
    }
    return colours;
}

QList<Rgb> expected(const QString& pattern) {
    QList<Rgb> colours;
    for (const QChar ch : pattern)
        colours << (ch == 'r' ? kRed : ch == 'g' ? kGreen : kText);
    return colours;
}
} // namespace

class ColorPassTest : public QObject {
    Q_OBJECT
private slots:
    void spans_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<ColorRule>>("rules");
        QTest::addColumn<bool>("differCase");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to"); // -1: the text's length
        QTest::addColumn<Spans>("spans");
        const QList<ColorRule> tags = {rule(kRed, "<", ">")};
        QTest::newRow("tags") << "ab <b>x</b> cd" << tags << false << 0 << -1
                              << Spans{{3, 3, kRed}, {7, 4, kRed}};
        QTest::newRow("tag ending the text")
            << "<b>" << tags << false << 0 << -1 << Spans{{0, 3, kRed}};
        QTest::newRow("comment opener") << "a<!-- x -->" << QList{rule(kRed, "<!--", "!--")}
                                        << false << 0 << -1 << Spans{{1, 4, kRed}};
        QTest::newRow("quotes") << "say \"hi\"" << QList{rule(kRed, "\"", "\"")} << false << 0 << -1
                                << Spans{{4, 1, kRed}, {7, 1, kRed}};
        QTest::newRow("case ignored")
            << "žluť Žluť ŽLUŤ" << QList{rule(kRed, "ŽL", "Ť")} << false << 0 << -1
            << Spans{{0, 4, kRed}, {5, 4, kRed}, {10, 4, kRed}};
        QTest::newRow("case differed") << "žluť Žluť ŽLUŤ" << QList{rule(kRed, "ŽL", "Ť")} << true
                                       << 0 << -1 << Spans{{10, 4, kRed}};
        QTest::newRow("range") << "<a> <b> <c>" << tags << false << 4 << 7 << Spans{{4, 3, kRed}};
        QTest::newRow("end text past the range")
            << "<a> <b> <c>" << tags << false << 4 << 6 << Spans{};
        QTest::newRow("end reaching past the range")
            << "<a> <bc>" << QList{rule(kRed, "<", "c>")} << false << 4 << 7 << Spans{{4, 4, kRed}};
        QTest::newRow("empty range") << "<a>" << tags << false << 1 << 1 << Spans{};
        QTest::newRow("span runs to the next end text")
            << "<a> < b <c>" << tags << false << 0 << -1 << Spans{{0, 3, kRed}, {4, 7, kRed}};
        QTest::newRow("no end") << "<a <b" << tags << false << 0 << -1 << Spans{};
        QTest::newRow("empty texts skipped")
            << "<a>" << QList{rule(kGreen, "", ">"), rule(kGreen, "<", ""), rule(kRed, "<", ">")}
            << false << 0 << -1 << Spans{{0, 3, kRed}};
        QTest::newRow("rules in list order")
            << "<b>" << QList{rule(kRed, "<", ">"), rule(kGreen, "b", "b")} << false << 0 << -1
            << Spans{{0, 3, kRed}, {1, 1, kGreen}};
    }
    void spans() {
        QFETCH(QString, text);
        QFETCH(QList<ColorRule>, rules);
        QFETCH(bool, differCase);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(Spans, spans);
        QList<int> told;
        const Spans found =
            findColourSpans(text, schemeOf(rules, differCase), from, to < 0 ? text.size() : to,
                            [&](int rule) { told << rule; });
        QVERIFY(found == spans);
        QCOMPARE(told.size(), rules.size());
        if (!told.isEmpty()) QCOMPARE(told.back(), rules.size());
    }

    void passColoursTheBoxAndKeepsTheRest() {
        EditorSandbox sandbox;
        MainForm& main = sandbox.startEditor("x <b>y</b> z");
        ApplyTextFormat(0x123456, true, false, "Arial");
        // A run of its own is put back in the current format.
        main.Text1->setSelStart(11);
        main.Text1->setSelLength(1);
        main.Text1->setSelBold(false);
        colorScheme() = schemeOf({rule(kRed, "<", ">"), rule(kGreen, "y", "y")});
        main.Text1->setSelStart(1);
        main.Text1->setSelLength(3);
        main.menuItem("MnuColorMakeIt")->trigger();
        QCOMPARE(main.Text1->SelStart(), 1);
        QCOMPARE(main.Text1->SelLength(), 3);
        QVERIFY(!main.Status->isVisible());
        QCOMPARE(main.Text1->BackColor(), kBack);
        QCOMPARE(CurrentFormat.FormatColor, kText);
        main.Text1->setSelStart(0);
        main.Text1->setSelLength(main.Text1->TextLength());
        QCOMPARE(main.Text1->SelBold(), true);
        QCOMPARE(main.Text1->SelFontName(), "Arial");
        QCOMPARE(coloursOf(*main.Text1), expected("  rrrgrrrr  "));
    }

    void toolbarEntryRunsThePass() {
        EditorSandbox sandbox;
        MainForm& main = sandbox.startEditor("a <b>");
        colorScheme() = schemeOf({rule(kRed, "<", ">")});
        main.Toolbar1->ButtonMenu("Colors", 2)->trigger();
        QCOMPARE(coloursOf(*main.Text1), expected("  rrr"));
    }

    // The Text menu's colouring items and the Colors button's parts run the same commands.
    void colourItemsOpenTheManagerAndAskForAFile() {
        EditorSandbox sandbox;
        MainForm& main = sandbox.startEditor("a");
        main.Toolbar1->Button("Colors")->trigger();
        QVERIFY(windows::get<ColorControl>().isVisible());
        windows::get<ColorControl>().Hide();
        main.menuItem("MnuColorEdit")->trigger();
        QVERIFY(windows::get<ColorControl>().isVisible());
        QCOMPARE(main.menuItem("MnuColorEdit")->shortcut(), QKeySequence("Ctrl+D"));
        sandbox.prompts->answerFile("").answerFile("");
        main.menuItem("MnuColorOpenSet")->trigger();
        main.Toolbar1->ButtonMenu("Colors", 3)->trigger();
        QVERIFY(sandbox.prompts.done());
        QCOMPARE(sandbox.prompts->asked.size(), size_t(2));
    }

    // A pass over an empty selection or without rules only resets the colours.
    void passWithNothingToColourResets_data() {
        QTest::addColumn<bool>("selectionOnly");
        QTest::addColumn<QList<ColorRule>>("rules");
        QTest::newRow("empty selection") << true << QList{rule(kRed, "<", ">")};
        QTest::newRow("no rules") << false << QList<ColorRule>{};
    }
    void passWithNothingToColourResets() {
        QFETCH(bool, selectionOnly);
        QFETCH(QList<ColorRule>, rules);
        EditorSandbox sandbox;
        MainForm& main = sandbox.startEditor("<a> <b>");
        colorScheme() = schemeOf({rule(kGreen, "<", ">")});
        ApplyColorHighlighting();
        colorScheme() = schemeOf(rules);
        colorScheme().selectionOnly = selectionOnly;
        main.Text1->setSelStart(4);
        ApplyColorHighlighting();
        QCOMPARE(coloursOf(*main.Text1), expected("       "));
        QCOMPARE(main.Text1->BackColor(), kBack);
        QVERIFY(sandbox.prompts->asked.empty());
    }
};

QZ_TEST(ColorPassTest)
#include "ColorPassTest.moc"
