#include "platform/QuietAccessible.h"
#include "TestMain.h"
#include "platform/RichTextBox.h"
#include <QAccessible>
#include <QTest>

class QuietAccessibleTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { QAccessible::setActive(false); }

    // While nothing listens the box's accessible has no text to keep in step; once assistive
    // technology starts, the box's accessible is QScintilla's, text and caret included.
    void theBoxGetsItsTextInterfaceOnceListened() {
        RichTextBox box;
        box.setText("abc");
        box.setSelStart(2);
        box.show();
        QAccessibleInterface* quiet = QAccessible::queryAccessibleInterface(&box);
        QVERIFY(quiet);
        QCOMPARE(quiet->role(), QAccessible::EditableText);
        QCOMPARE(quiet->textInterface(), nullptr);

        QAccessible::setActive(true);
        QAccessibleInterface* full = QAccessible::queryAccessibleInterface(&box);
        QVERIFY(full && full->textInterface());
        QCOMPARE(full->textInterface()->characterCount(), 3);
        QCOMPARE(full->textInterface()->text(0, 3), "abc");

        QAccessible::setActive(false);
        RichTextBox later;
        QCOMPARE(QAccessible::queryAccessibleInterface(&later)->textInterface(), nullptr);
    }
};

QZ_TEST(QuietAccessibleTest)
#include "QuietAccessibleTest.moc"
