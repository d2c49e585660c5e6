/*
 * Checks the helpers that create a control in a window and place it. Positions and sizes are given
 * in units of which 15 make a pixel, in the order left, top, width, height. The controls are
 * children of the window, which deletes them when the test ends.
 */
#include "platform/ControlLayout.h"
#include "TestMain.h"
#include <QTest>
#include <type_traits>

class ControlLayoutTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void captionedControl() {
        QWidget window;
        auto* box = addControl<CheckBox>(&window, "&Tučný", {150, 300, 1500, 450}, "Bold");
        // The helper returns the control's own type and not a base class, so callers need no cast.
        static_assert(std::is_same_v<decltype(box), CheckBox*>);
        QCOMPARE(box->parentWidget(), &window);
        QCOMPARE(box->text(), QStringLiteral("&Tučný"));
        // Each number is divided by 15: 150, 300, 1500 and 450 give 10, 20, 100 and 30.
        QCOMPARE(box->geometry(), QRect(10, 20, 100, 30));
        QCOMPARE(box->toolTip(), QStringLiteral("Bold"));
    }

    void placedKeepsWhatItIsGiven() {
        QWidget window;
        auto* list = new ListBox(&window);
        list->setToolTip("Seznam");
        // Returns the pointer it was given, so a call can be nested, and leaves the tool tip set
        // before it alone.
        QCOMPARE(placed(list, {0, 15, 30, 45}), list);
        QCOMPARE(list->geometry(), QRect(0, 1, 2, 3));
        QCOMPARE(list->toolTip(), QStringLiteral("Seznam"));
    }

    void textBox() {
        QWidget window;
        TextBox* line = addTextBox(&window, "TAG", {1500, 0, 750, 300}, "Název");
        QCOMPARE(line->parentWidget(), &window);
        QCOMPARE(line->Text(), QStringLiteral("TAG"));
        QCOMPARE(line->geometry(), QRect(100, 0, 50, 20));
        QVERIFY(line->line());
        // The last argument asks for a box of several lines, which gives back its line ends as CR
        // LF.
        TextBox* area = addTextBox(&window, "a\nb", {0, 0, 750, 750}, {}, true);
        QVERIFY(area->area());
        QCOMPARE(area->Text(), QStringLiteral("a\r\nb"));
    }

    void comboBoxes() {
        QWidget window;
        ComboBox* list = addComboBox(&window, {"8", "10"}, {0, 0, 1500, 300}, "Velikost");
        QVERIFY(!list->isEditable());
        QCOMPARE(list->ListCount(), 2);
        QCOMPARE(list->ListIndex(), -1);
        QCOMPARE(list->geometry(), QRect(0, 0, 100, 20));
        QCOMPARE(list->toolTip(), QStringLiteral("Velikost"));
        ComboBox* typed = addEditCombo(&window, "*.*", {"*.htm", "*.*"}, {0, 300, 1500, 300});
        QVERIFY(typed->isEditable());
        QCOMPARE(typed->parentWidget(), &window);
        QCOMPARE(typed->ListCount(), 2);
        // The text equals the second entry, yet no entry counts as chosen.
        QCOMPARE(typed->ListIndex(), -1);
        QCOMPARE(typed->Text(), QStringLiteral("*.*"));
    }
};

QZ_TEST(ControlLayoutTest)
#include "ControlLayoutTest.moc"
