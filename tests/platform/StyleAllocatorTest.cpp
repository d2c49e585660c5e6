#include "platform/StyleAllocator.h"
#include "TestMain.h"
#include <QTest>
#include <map>
#include <set>

namespace {

// An allocator over a fake box: what was applied to each style, and the styles "the text"
// holds, as the test sets them.
struct Box {
    std::map<int, CharFormat> applied;
    StyleAllocator::Styles inUse;
    StyleAllocator styles{[this](int style, const CharFormat& format) { applied[style] = format; },
                          [this] { return inUse; }};

    Box() { styles.define(0, CharFormat{}); }
};

CharFormat coloured(Rgb colour) {
    CharFormat format;
    format.colour = colour;
    return format;
}

// Formats taken until the styles run out, not recycling; their styles.
std::vector<int> fill(Box& box) {
    std::vector<int> taken;
    for (Rgb colour = 1;; ++colour) {
        const std::optional<int> style = box.styles.styleFor(coloured(colour), false);
        if (!style) return taken;
        taken.push_back(*style);
    }
}

} // namespace

class StyleAllocatorTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A new format takes a style and a twin, both given the format in the box; asking again
    // finds the same style.
    void aFormatTakesAStyleAndItsTwin() {
        Box box;
        const CharFormat red = coloured(0xFF0000);
        const int style = box.styles.styleFor(red).value();
        const int twin = box.styles.twinOf(style);
        QVERIFY(style != 0 && twin != style && twin != box.styles.twinOf(0));
        QCOMPARE(box.styles.twinOf(twin), style);
        QCOMPARE(box.styles.formatStyle(twin), style);
        QCOMPARE(box.styles.formatStyle(style), style);
        QVERIFY(box.applied[style] == red && box.applied[twin] == red);
        QVERIFY(box.styles.formatOf(twin) == red);
        QCOMPARE(box.styles.styleFor(red), style);
        QCOMPARE(box.styles.styleFor(CharFormat{}), 0);
    }

    // Every style but Scintilla's predefined ones (32-39) is handed out, two a format.
    void theStylesRunOutPastThePredefinedOnes() {
        Box box;
        const std::vector<int> taken = fill(box);
        std::set<int> used{0, box.styles.twinOf(0)};
        for (const int style : taken) {
            used.insert(style);
            used.insert(box.styles.twinOf(style));
        }
        for (int style = 32; style <= 39; ++style)
            QVERIFY(!used.count(style));
        QCOMPARE(int(used.size()), StyleAllocator::kStyles - 8);
        QCOMPARE(int(taken.size()), (StyleAllocator::kStyles - 8 - 2) / 2);
    }

    // Out of styles, a format recycles those the text no longer holds (in either twin); those
    // it holds keep their formats.
    void recyclingFreesOnlyStylesTheTextLeft() {
        Box box;
        const std::vector<int> taken = fill(box);
        box.inUse.set(0);
        box.inUse.set(taken[0]);
        box.inUse.set(box.styles.twinOf(taken[1]));
        QCOMPARE(box.styles.styleFor(coloured(0xABCDEF), false), std::nullopt);
        const std::optional<int> fresh = box.styles.styleFor(coloured(0xABCDEF));
        QVERIFY(fresh);
        QVERIFY(*fresh != taken[0] && *fresh != taken[1]);
        QCOMPARE(box.styles.styleFor(coloured(1), false), taken[0]);
        QCOMPARE(box.styles.styleFor(coloured(2), false), taken[1]);
        QVERIFY(!box.styles.isDefined(taken[2]) || box.styles.formatOf(taken[2]).colour != 3);
    }

    void onlySizeFollowsTheDefinedFormats() {
        Box box;
        QCOMPARE(box.styles.onlySize(), 8.25);
        CharFormat large;
        large.size = 20;
        box.styles.styleFor(large);
        QCOMPARE(box.styles.onlySize(), std::nullopt);
        box.styles.recycle();
        QCOMPARE(box.styles.onlySize(), 8.25);
    }
};

QZ_TEST(StyleAllocatorTest)
#include "StyleAllocatorTest.moc"
