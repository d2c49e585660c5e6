#include "platform/Controls.h"
#include "TestMain.h"
#include <QSignalSpy>
#include <QTest>

class ControlsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void checkBoxValue_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("clicks");
        QTest::newRow("tick") << 0 << 1 << 1;
        QTest::newRow("untick") << 1 << 0 << 1;
        QTest::newRow("grey") << 0 << 2 << 1;
        QTest::newRow("grey to ticked") << 2 << 1 << 1;
        QTest::newRow("same ticked") << 1 << 1 << 0;
        QTest::newRow("same unticked") << 0 << 0 << 0;
        QTest::newRow("same grey") << 2 << 2 << 0;
    }
    void checkBoxValue() {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(int, clicks);
        CheckBox box(QStringLiteral("Zapnout"));
        box.setValue(from);
        QSignalSpy click(&box, &CheckBox::Click);
        box.setValue(to);
        QCOMPARE(box.Value(), to);
        QCOMPARE(click.count(), clicks);
    }

    void checkBoxUserClick() {
        QWidget window;
        auto* box = new CheckBox(QStringLiteral("Zapnout"), &window);
        window.show();
        QSignalSpy click(box, &CheckBox::Click);
        QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
        QCOMPARE(box->Value(), 1);
        QCOMPARE(click.count(), 1);
    }

    void optionButtonsFormGroupsPerParent() {
        QWidget window, frame;
        OptionButton one(QStringLiteral("1"), &window), two(QStringLiteral("2"), &window);
        OptionButton elsewhere(QStringLiteral("3"), &frame);
        one.setValue(true);
        elsewhere.setValue(true);
        QSignalSpy clickOne(&one, &OptionButton::Click);
        QSignalSpy clickTwo(&two, &OptionButton::Click);
        two.setValue(true);
        QVERIFY(two.Value());
        QVERIFY(!one.Value());
        QVERIFY(elsewhere.Value());
        QCOMPARE(clickTwo.count(), 1);
        QCOMPARE(clickOne.count(), 0);
        two.setValue(false); // leaves none chosen
        QVERIFY(!two.Value());
        QVERIFY(!one.Value());
        QCOMPARE(clickTwo.count(), 1);
    }

    void textBoxChange_data() {
        QTest::addColumn<bool>("multiline");
        QTest::newRow("single line") << false;
        QTest::newRow("multi line") << true;
    }
    void textBoxChange() {
        QFETCH(bool, multiline);
        TextBox box(nullptr, multiline);
        QSignalSpy change(&box, &TextBox::Change);
        box.setText(QStringLiteral("abc"));
        QCOMPARE(change.count(), 1);
        box.setText(QStringLiteral("abc"));
        QCOMPARE(change.count(), 1);
        if (multiline) box.area()->moveCursor(QTextCursor::End);
        QTest::keyClicks(multiline ? static_cast<QWidget*>(box.area()) : box.line(),
                         QStringLiteral("d"));
        QCOMPARE(box.Text(), QStringLiteral("abcd"));
        QCOMPARE(change.count(), 2);
        box.setText(QString());
        QCOMPARE(change.count(), 3);
    }

    void scrollBarChange() {
        ScrollBar bar(Qt::Horizontal);
        bar.setMin(0);
        bar.setMax(100);
        bar.setValue(80);
        QSignalSpy change(&bar, &ScrollBar::Change);
        bar.setValue(80);
        QCOMPARE(change.count(), 0);
        bar.setMax(90);
        QCOMPARE(change.count(), 0);
        bar.setMax(50); // clamps the value
        QCOMPARE(bar.Value(), 50);
        QCOMPARE(change.count(), 1);
        bar.setMin(60);
        QCOMPARE(bar.Value(), 60);
        QCOMPARE(change.count(), 2);
        bar.setValue(10); // below Min
        QCOMPARE(bar.Value(), 60);
        QCOMPARE(change.count(), 2);
    }

    void listBoxEntries() {
        ListBox list;
        QSignalSpy click(&list, &ListBox::Click);
        for (const char* entry : {"jedna", "dvě", "tři"})
            list.AddItem(QString::fromUtf8(entry));
        QCOMPARE(list.ListCount(), 3);
        QCOMPARE(list.ListIndex(), -1);
        QCOMPARE(list.List(1), QStringLiteral("dvě"));
        QCOMPARE(list.List(3), QString());
        QCOMPARE(click.count(), 0);
        list.setListIndex(2);
        QCOMPARE(list.ListIndex(), 2);
        QCOMPARE(click.count(), 1);
        list.setListIndex(2);
        QCOMPARE(click.count(), 1);
        list.RemoveItem(0); // shifts the chosen entry without a Click
        QCOMPARE(list.ListCount(), 2);
        QCOMPARE(list.List(0), QStringLiteral("dvě"));
        QCOMPARE(list.List(list.ListIndex()), QStringLiteral("tři"));
        QCOMPARE(click.count(), 1);
        list.clear();
        QCOMPARE(list.ListIndex(), -1);
    }

    void comboBoxEntries_data() {
        QTest::addColumn<bool>("editable");
        QTest::newRow("drop-down list") << false;
        QTest::newRow("editable") << true;
    }
    void comboBoxEntries() {
        QFETCH(bool, editable);
        ComboBox combo(nullptr, editable);
        if (editable) combo.setEditText(QStringLiteral("Combo1"));
        QSignalSpy click(&combo, &ComboBox::Click);
        for (const char* entry : {"LEFT", "CENTER", "RIGHT"})
            combo.AddItem(QString::fromUtf8(entry));
        // Adding entries chooses none and keeps the typed text.
        QCOMPARE(combo.ListCount(), 3);
        QCOMPARE(combo.ListIndex(), -1);
        QCOMPARE(combo.Text(), editable ? QStringLiteral("Combo1") : QString());
        QCOMPARE(click.count(), 0);
        combo.setListIndex(0);
        QCOMPARE(combo.Text(), QStringLiteral("LEFT"));
        QCOMPARE(click.count(), 1);
        combo.setListIndex(0);
        QCOMPARE(click.count(), 1);
        combo.setListIndex(2);
        QCOMPARE(combo.List(combo.ListIndex()), QStringLiteral("RIGHT"));
        QCOMPARE(click.count(), 2);
        combo.RemoveItem(0);
        QCOMPARE(combo.ListCount(), 2);
        QCOMPARE(combo.List(0), QStringLiteral("CENTER"));
        QCOMPARE(click.count(), 2);
    }

    void placedInTwips() {
        QWidget window;
        Label label(QStringLiteral("Text"), &window);
        placeTwips(&label, 150, 300, 1500, 450);
        QCOMPARE(label.geometry(), QRect(10, 20, 100, 30));
    }
};

QZ_TEST(ControlsTest)
#include "ControlsTest.moc"
