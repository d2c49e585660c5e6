#include "platform/Toolbar.h"
#include "TestMain.h"
#include "platform/ToolbarCustomize.h"
#include <QPixmap>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

namespace {
QIcon picture(Qt::GlobalColor colour) {
    QPixmap pixmap(16, 16);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

// Two buttons, a separator, a drop-down with three entries and a checkable button.
void buildDesign(Toolbar& bar) {
    bar.addButton("New", "Nový", picture(Qt::red));
    bar.addButton("Open", "Otevřít", picture(Qt::green));
    bar.addSeparatorItem();
    bar.addDropDown("Colors", "Barvy", picture(Qt::blue), {"edi", "", "ope"});
    bar.addButton("Lock", "Zámek", picture(Qt::yellow), true);
}

// The bar's items by key, "|" for a separator.
QString layoutOf(const Toolbar& bar) {
    QStringList items;
    for (const QAction* item : bar.shownItems())
        items << (item->isSeparator() ? "|" : item->objectName());
    return items.join(' ');
}

QToolButton* toolButton(Toolbar& bar, const QString& key) {
    return qobject_cast<QToolButton*>(bar.widgetForAction(bar.Button(key)));
}

// Runs a dialog script: "avail N" and "cur N" choose a row (-1 none), the rest press a button.
void play(ToolbarCustomize& dialog, const QStringList& script) {
    for (const QString& step : script) {
        const QStringList words = step.split(' ');
        if (words[0] == "avail") dialog.lstAvailable->setCurrentRow(words[1].toInt());
        if (words[0] == "cur") dialog.lstCurrent->setCurrentRow(words[1].toInt());
        if (words[0] == "add") dialog.cmdAdd->click();
        if (words[0] == "remove") dialog.cmdRemove->click();
        if (words[0] == "up") dialog.cmdUp->click();
        if (words[0] == "down") dialog.cmdDown->click();
        if (words[0] == "reset") dialog.cmdReset->click();
    }
}
} // namespace

class ToolbarTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void keysFindButtonsExactly_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("toolTip");
        QTest::newRow("button") << "Open"
                                << "Otevřít";
        QTest::newRow("drop-down") << "Colors"
                                   << "Barvy";
        QTest::newRow("other case") << "open"
                                    << "";
        QTest::newRow("empty key") << ""
                                   << "";
        QTest::newRow("unknown") << "Save"
                                 << "";
    }
    void keysFindButtonsExactly() {
        QFETCH(QString, key);
        QFETCH(QString, toolTip);
        Toolbar bar;
        buildDesign(bar);
        QAction* button = bar.Button(key);
        QCOMPARE(button ? button->toolTip() : QString(), toolTip);
    }

    void dropDownEntriesCountFromOne_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("entryKey"); // "-" for no entry
        QTest::newRow("first") << "Colors" << 1 << "edi";
        QTest::newRow("empty key") << "Colors" << 2 << "";
        QTest::newRow("last") << "Colors" << 3 << "ope";
        QTest::newRow("zero") << "Colors" << 0 << "-";
        QTest::newRow("past the end") << "Colors" << 4 << "-";
        QTest::newRow("plain button") << "Open" << 1 << "-";
        QTest::newRow("other case") << "colors" << 1 << "-";
    }
    void dropDownEntriesCountFromOne() {
        QFETCH(QString, key);
        QFETCH(int, index);
        QFETCH(QString, entryKey);
        Toolbar bar;
        buildDesign(bar);
        QSignalSpy menuClick(&bar, &Toolbar::ButtonMenuClick);
        QSignalSpy click(&bar, &Toolbar::ButtonClick);
        QAction* entry = bar.ButtonMenu(key, index);
        QCOMPARE(entry != nullptr, entryKey != "-");
        if (!entry) return;
        QVERIFY(entry->text().isEmpty());
        entry->trigger();
        QCOMPARE(menuClick.count(), 1);
        QCOMPARE(menuClick.at(0), (QVariantList{key, index, entryKey}));
        QCOMPARE(click.count(), 0);
    }

    void clickReportsTheKey_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("byMouse");
        QTest::newRow("button by code") << "Open" << false;
        QTest::newRow("button by mouse") << "Open" << true;
        QTest::newRow("drop-down by code") << "Colors" << false;
        QTest::newRow("drop-down's main part by mouse") << "Colors" << true;
    }
    void clickReportsTheKey() {
        QFETCH(QString, key);
        QFETCH(bool, byMouse);
        Toolbar bar;
        buildDesign(bar);
        bar.show();
        QSignalSpy click(&bar, &Toolbar::ButtonClick);
        QSignalSpy menuClick(&bar, &Toolbar::ButtonMenuClick);
        if (byMouse)
            QTest::mouseClick(toolButton(bar, key), Qt::LeftButton, {}, QPoint(4, 8));
        else
            bar.Button(key)->trigger();
        QCOMPARE(click.count(), 1);
        QCOMPARE(click.at(0).at(0).toString(), key);
        QCOMPARE(menuClick.count(), 0);
    }

    void dropDownHasASplitArrow() {
        Toolbar bar;
        buildDesign(bar);
        QCOMPARE(toolButton(bar, "Colors")->popupMode(), QToolButton::MenuButtonPopup);
        QCOMPARE(toolButton(bar, "Colors")->iconSize(), QSize(16, 16));
        // Moved, the bar makes a new tool button, which keeps the arrow.
        bar.moveItem(3, 0);
        QCOMPARE(layoutOf(bar), "Colors New Open | Lock");
        QCOMPARE(toolButton(bar, "Colors")->popupMode(), QToolButton::MenuButtonPopup);
    }

    void releasedButtonReportsMouseUp_data() {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<QString>("over"); // a button's key, "" for empty space
        QTest::newRow("right, empty space") << Qt::RightButton << "";
        QTest::newRow("right, over a button") << Qt::RightButton << "Open";
        QTest::newRow("right, over a drop-down") << Qt::RightButton << "Colors";
        QTest::newRow("left, empty space") << Qt::LeftButton << "";
    }
    void releasedButtonReportsMouseUp() {
        QFETCH(Qt::MouseButton, button);
        QFETCH(QString, over);
        Toolbar bar;
        buildDesign(bar);
        bar.resize(400, 24);
        bar.show();
        QSignalSpy mouseUp(&bar, &Toolbar::MouseUp);
        QSignalSpy click(&bar, &Toolbar::ButtonClick);
        QWidget* target = over.isEmpty() ? static_cast<QWidget*>(&bar) : toolButton(bar, over);
        const QPoint at = over.isEmpty() ? QPoint(390, 12) : QPoint(4, 8);
        QTest::mouseClick(target, button, {}, at);
        QCOMPARE(mouseUp.count(), 1);
        QCOMPARE(mouseUp.at(0).at(0).value<Qt::MouseButton>(), button);
        QCOMPARE(mouseUp.at(0).at(1).toPoint(), target->mapToGlobal(at));
        QCOMPARE(click.count(), 0);
        QCOMPARE(bar.contextMenuPolicy(), Qt::PreventContextMenu);
    }

    void customiseChangesTheBar_data() {
        QTest::addColumn<QStringList>("script");
        QTest::addColumn<QString>("layout");
        QTest::newRow("nothing") << QStringList{} << "New Open | Colors Lock";
        QTest::newRow("remove") << QStringList{"cur 0", "remove"} << "Open | Colors Lock";
        QTest::newRow("remove a separator")
            << QStringList{"cur 2", "remove"} << "New Open Colors Lock";
        QTest::newRow("add back at the end")
            << QStringList{"cur 0", "remove", "cur -1", "avail 1", "add"}
            << "Open | Colors Lock New";
        QTest::newRow("add back after the chosen item")
            << QStringList{"cur 3", "remove", "cur 0", "avail 1", "add"}
            << "New Colors Open | Lock";
        QTest::newRow("up") << QStringList{"cur 3", "up"} << "New Open Colors | Lock";
        QTest::newRow("down") << QStringList{"cur 0", "down"} << "Open New | Colors Lock";
        QTest::newRow("up at the top") << QStringList{"cur 0", "up"} << "New Open | Colors Lock";
        QTest::newRow("down at the bottom")
            << QStringList{"cur 4", "down"} << "New Open | Colors Lock";
        QTest::newRow("separator twice")
            << QStringList{"cur 0", "avail 0", "add", "add"} << "New | | Open | Colors Lock";
        QTest::newRow("reset") << QStringList{"cur 0", "remove", "cur 1",  "down", "avail 0",
                                              "add",   "cur 4",  "remove", "reset"}
                               << "New Open | Colors Lock";
    }
    void customiseChangesTheBar() {
        QFETCH(QStringList, script);
        QFETCH(QString, layout);
        Toolbar bar;
        buildDesign(bar);
        ToolbarCustomize dialog(bar);
        play(dialog, script);
        QCOMPARE(layoutOf(bar), layout);
        // The dialog shows the bar as it now stands, each entry with picture and tool tip.
        QCOMPARE(dialog.lstCurrent->count(), bar.shownItems().size());
        for (int row = 0; row < dialog.lstCurrent->count(); ++row) {
            const QAction* item = bar.shownItems().at(row);
            if (item->isSeparator()) continue;
            QCOMPARE(dialog.lstCurrent->List(row), item->toolTip());
            QVERIFY(!dialog.lstCurrent->item(row)->icon().isNull());
        }
        QStringList available;
        for (const QAction* button : bar.hiddenButtons())
            available << button->toolTip();
        QCOMPARE(dialog.lstAvailable->count(), available.size() + 1);
        for (int row = 1; row < dialog.lstAvailable->count(); ++row)
            QCOMPARE(dialog.lstAvailable->List(row), available.at(row - 1));
    }

    // A button off the bar is not shown, but code still finds it and its click still reports.
    void removedButtonStaysUsable() {
        Toolbar bar;
        buildDesign(bar);
        bar.show();
        bar.takeItem(3);
        QCOMPARE(layoutOf(bar), "New Open | Lock");
        QVERIFY(bar.Button("Colors"));
        QVERIFY(!bar.widgetForAction(bar.Button("Colors")));
        QSignalSpy click(&bar, &Toolbar::ButtonClick);
        QSignalSpy menuClick(&bar, &Toolbar::ButtonMenuClick);
        bar.Button("Colors")->trigger();
        bar.ButtonMenu("Colors", 3)->trigger();
        QCOMPARE(click.count(), 1);
        QCOMPARE(menuClick.count(), 1);
        bar.Reset();
        QCOMPARE(layoutOf(bar), "New Open | Colors Lock");
        QCOMPARE(toolButton(bar, "Colors")->popupMode(), QToolButton::MenuButtonPopup);
    }

    void customizeRunsTheDialog() {
        QWidget owner;
        Toolbar bar(&owner);
        buildDesign(bar);
        QString title;
        ToolbarCustomize::setRunner([&](ToolbarCustomize& dialog) {
            title = dialog.windowTitle();
            QVERIFY(dialog.isModal());
            QCOMPARE(dialog.parentWidget(), &owner);
            play(dialog, {"cur 1", "remove"});
            dialog.cmdClose->click();
        });
        bar.Customize(&owner);
        ToolbarCustomize::setRunner(nullptr);
        QCOMPARE(title, QString::fromUtf8("Upravit panel nástrojů"));
        QCOMPARE(layoutOf(bar), "New | Colors Lock");
    }
};

QZ_TEST(ToolbarTest)
#include "ToolbarTest.moc"
