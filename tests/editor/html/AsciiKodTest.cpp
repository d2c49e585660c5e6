#include "editor/html/AsciiKod.h"
#include "HtmlEditor.h"
#include "TestMain.h"
#include <QLineEdit>
#include <QTest>

namespace {
// The middle of the grid's cell in row y and column x; out of the grid for negative ones.
QPoint cell(const CharGrid& grid, int x, int y) {
    return {(2 * x + 1) * grid.width() / 32, (2 * y + 1) * grid.height() / 32};
}

void point(CharGrid& grid, QPoint at) {
    QMouseEvent move(QEvent::MouseMove, at, grid.mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(&grid, &move);
}

// Keys as a keyboard gives them, one character each, whatever the character.
void type(QWidget* control, const QString& text) {
    for (const QChar ch : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QCoreApplication::sendEvent(control, &press);
    }
}

AsciiKod& openFromMenu(const char* item) {
    windows::get<MainForm>().menuItem(item)->trigger();
    return windows::get<AsciiKod>();
}

QString readouts(const AsciiKod& table) {
    return QStringList{table.Label6->Caption(), table.Label7->Caption(), table.Label8->Caption(),
                       table.LblBin->Caption()}
        .join(u' ');
}
} // namespace

class AsciiKodTest : public QObject {
    Q_OBJECT
private slots:
    void pointingShowsTheCodeInFourNotations() {
        EditorSandbox sandbox;
        startEditorWith(sandbox, "|");
        AsciiKod& table = openFromMenu("mnuASCII");
        point(*table.Picture1, cell(*table.Picture1, 1, 4));
        QCOMPARE(readouts(table), "65 41 &#65; 01000001");
        point(*table.Picture1, cell(*table.Picture1, 15, 15));
        QCOMPARE(readouts(table), "255 FF &#255; 11111111");
        point(*table.Picture1, cell(*table.Picture1, 0, 0));
        QCOMPARE(readouts(table), "0 00 &#0; 00000000");
        point(*table.Picture1, {-3, 5});
        QCOMPARE(readouts(table), "0 00 &#0; 00000000");
    }

    void releasingAButtonInsertsByTheMode_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("option");
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("collected");
        const QPoint a(1, 4);
        const QPoint s(10, 9); // code 154: š in the code page
        QTest::newRow("character") << "mnuASCII" << 1 << Qt::LeftButton << a << "xA|yz"
                                   << "";
        QTest::newRow("right button too") << "mnuASCII" << 1 << Qt::RightButton << s << "xš|yz"
                                          << "";
        QTest::newRow("reference from the Html menu")
            << "MnuHTMLASCII" << 0 << Qt::LeftButton << s << "x&#154;|yz"
            << "";
        QTest::newRow("collected") << "mnuASCII" << 3 << Qt::LeftButton << a << "x[yz]"
                                   << "A";
        QTest::newRow("code 0 inserts nothing")
            << "mnuASCII" << 1 << Qt::LeftButton << QPoint(0, 0) << "x[yz]"
            << "";
        QTest::newRow("outside the grid nothing")
            << "mnuASCII" << 1 << Qt::LeftButton << QPoint(16, 2) << "x[yz]"
            << "";
    }
    void releasingAButtonInsertsByTheMode() {
        QFETCH(QString, item);
        QFETCH(int, option);
        QFETCH(Qt::MouseButton, button);
        QFETCH(QPoint, at);
        EditorSandbox sandbox;
        startEditorWith(sandbox, "x[yz]");
        AsciiKod& table = openFromMenu(qPrintable(item));
        if (option == 3) table.Option3->setValue(true);
        if (option == 1) QVERIFY(table.Option1->Value());
        QTest::mouseRelease(table.Picture1, button, {}, cell(*table.Picture1, at.x(), at.y()));
        QTEST(marked(editBox()), "after");
        QTEST(table.Text1->Text(), "collected");
    }

    void charactersAreCollectedAndSentTogether() {
        EditorSandbox sandbox;
        startEditorWith(sandbox, "x[yz]");
        AsciiKod& table = openFromMenu("mnuASCII");
        table.Command3->click(); // the bar was never moved: nothing to add
        QCOMPARE(table.Text1->Text(), "");
        table.HScroll1->setValue(66);
        QCOMPARE(table.Label1->Caption() + table.Label2->Caption(), "66B");
        QCOMPARE(readouts(table), "66 42 &#66; 01000010");
        table.Command3->click();
        table.Text1->line()->setCursorPosition(0);
        table.HScroll1->setValue(232); // č
        table.Command3->click();
        QCOMPARE(table.Text1->Text(), "čB");
        table.Command4->click();
        QCOMPARE(marked(editBox()), "xčB|yz");
        QCOMPARE(table.Text1->Text(), "");
        table.Command4->click(); // empty: only the caret stays
        QCOMPARE(marked(editBox()), "xčB|yz");
    }

    void typedKeysReachTheEditBoxInTheDirectMode() {
        EditorSandbox sandbox;
        startEditorWith(sandbox, "a[b]c");
        AsciiKod& table = openFromMenu("mnuASCII");
        QLineEdit* collecting = table.Text1->line();
        type(collecting, "dě");
        QTest::keyClick(collecting, Qt::Key_Return);
        type(collecting, "ж");
        QCOMPARE(marked(editBox()), "adě\r\n?|c");
        QCOMPARE(table.Text1->Text(), "děж");
        table.Option2->setValue(true);
        type(collecting, "x");
        type(table.Command2, "y");
        QCOMPARE(marked(editBox()), "adě\r\n?|c");
        QCOMPARE(table.Text1->Text(), "děжx");
    }

    void modeFontAndCollectedTextLastWhileHidden() {
        EditorSandbox sandbox;
        startEditorWith(sandbox, "|");
        AsciiKod& table = openFromMenu("MnuHTMLASCII");
        table.Combo1->setListIndex(1);
        QCOMPARE(table.Label2->font().family(), "Courier New");
        QCOMPARE(table.Picture2->font().family(), "Courier New");
        table.Text1->setText("abc");
        table.Command2->click();
        QVERIFY(table.isHidden());
        openFromMenu("mnuASCII");
        QVERIFY(table.Option2->Value());
        QCOMPARE(table.Text1->Text(), "abc");
        QCOMPARE(table.Picture1->font().family(), "Courier New");
    }
};

QZ_TEST(AsciiKodTest)
#include "AsciiKodTest.moc"
