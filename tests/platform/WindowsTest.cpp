#include "platform/Windows.h"
#include "TestMain.h"
#include "platform/Controls.h"
#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <climits>

namespace {

class Probe : public Form {
public:
    Probe()
        : box(new TextBox(this)) {}
    TextBox* box;
    bool mayClose = true;
    static inline int loads = 0;
    static inline int unloads = 0;

protected:
    void Form_Load() override {
        ++loads;
        box->setText(QStringLiteral("z návrhu"));
    }
    void Form_Unload() override { ++unloads; }
    bool Form_QueryUnload() override { return mayClose; }
};

class Other : public Form {};
class Third : public Form {};

// A dialog with a default button, a cancel button and controls that can take the focus.
class Dialog : public Form {
public:
    Dialog() {
        combo->setEditText(QStringLiteral("NováKotva"));
        for (auto* control : std::initializer_list<QWidget*>{text, check, combo, ok, cancel, other})
            control->setFocusPolicy(Qt::StrongFocus);
        placeTwips(text, 0, 0, 1500, 300);
        placeTwips(check, 0, 400, 1500, 300);
        placeTwips(ok, 0, 800, 1500, 300);
        placeTwips(cancel, 0, 1200, 1500, 300);
        placeTwips(other, 0, 1600, 1500, 300);
        placeTwips(combo, 0, 2000, 1500, 300);
        setDefaultButton(ok);
        setCancelButton(cancel);
        for (auto* button : {ok, cancel, other})
            connect(button, &QPushButton::clicked, this,
                    [this, button] { pressed << button->text(); });
    }
    TextBox* text = new TextBox(this);
    CheckBox* check = new CheckBox(QStringLiteral("Volba"), this);
    ComboBox* combo = new ComboBox(this, true);
    CommandButton* ok = new CommandButton(QStringLiteral("ok"), this);
    CommandButton* cancel = new CommandButton(QStringLiteral("cancel"), this);
    CommandButton* other = new CommandButton(QStringLiteral("other"), this);
    QStringList pressed;
};

void flushDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class WindowsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { Probe::loads = Probe::unloads = 0; }
    void cleanup() {
        windows::unloadAllExcept(nullptr);
        flushDeletes();
    }

    void getCreatesOnceHiddenAndLoadsOnce() {
        QVERIFY(!windows::isLoaded<Probe>());
        Probe& first = windows::get<Probe>();
        QCOMPARE(&windows::get<Probe>(), &first);
        QCOMPARE(Probe::loads, 1);
        QVERIFY(!first.isVisible());
        QVERIFY(windows::isLoaded<Probe>());
        QCOMPARE(first.box->Text(), QStringLiteral("z návrhu"));
    }

    void hidingKeepsContents() {
        Probe& probe = windows::get<Probe>();
        probe.box->setText(QStringLiteral("psáno"));
        probe.Show();
        probe.Hide();
        QCOMPARE(&windows::get<Probe>(), &probe);
        QCOMPARE(probe.box->Text(), QStringLiteral("psáno"));
        QCOMPARE(Probe::loads, 1);
    }

    void unloadGivesAFreshWindowNextTime() {
        Probe& probe = windows::get<Probe>();
        probe.box->setText(QStringLiteral("psáno"));
        QPointer<Probe> old(&probe);
        windows::unload<Probe>();
        QVERIFY(!windows::isLoaded<Probe>());
        QCOMPARE(Probe::unloads, 1);
        flushDeletes();
        QVERIFY(!old);
        Probe& fresh = windows::get<Probe>();
        QCOMPARE(Probe::loads, 2);
        QCOMPARE(fresh.box->Text(), QStringLiteral("z návrhu"));
    }

    void unloadAllExceptKeepsOne() {
        windows::get<Probe>();
        Other& kept = windows::get<Other>();
        windows::get<Third>();
        windows::unloadAllExcept(&kept);
        QVERIFY(!windows::isLoaded<Probe>());
        QVERIFY(!windows::isLoaded<Third>());
        QCOMPARE(&windows::get<Other>(), &kept);
        QCOMPARE(Probe::unloads, 1);
    }

    void loadedListsInLoadOrder() {
        Form* third = &windows::get<Third>();
        Form* probe = &windows::get<Probe>();
        Form* other = &windows::get<Other>();
        QCOMPARE(windows::loaded(), (std::vector<Form*>{third, probe, other}));
        windows::unload<Probe>();
        QCOMPARE(windows::loaded(), (std::vector<Form*>{third, other}));
        Form* reloaded = &windows::get<Probe>();
        QCOMPARE(windows::loaded(), (std::vector<Form*>{third, other, reloaded}));
    }

    void closeBoxAsksAndUnloads() {
        Probe& probe = windows::get<Probe>();
        probe.Show();
        probe.mayClose = false;
        probe.close();
        QVERIFY(windows::isLoaded<Probe>());
        QVERIFY(probe.isVisible());
        probe.mayClose = true;
        probe.close();
        QVERIFY(!windows::isLoaded<Probe>());
        QCOMPARE(Probe::unloads, 1);
    }

    void enterAndEsc_data() {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("okEnabled");
        QTest::addColumn<QStringList>("pressed");
        const int enter = Qt::Key_Return, esc = Qt::Key_Escape;
        QTest::newRow("Enter in text box") << "text" << enter << true << QStringList{"ok"};
        QTest::newRow("keypad Enter") << "text" << int(Qt::Key_Enter) << true << QStringList{"ok"};
        QTest::newRow("Enter on a button") << "other" << enter << true << QStringList{"other"};
        QTest::newRow("Enter on a check box") << "check" << enter << true << QStringList{"ok"};
        QTest::newRow("Enter in editable combo") << "combo" << enter << true << QStringList{"ok"};
        QTest::newRow("Enter, default disabled") << "text" << enter << false << QStringList{};
        QTest::newRow("Esc in text box") << "text" << esc << true << QStringList{"cancel"};
        QTest::newRow("Esc on a button") << "other" << esc << true << QStringList{"cancel"};
    }
    void enterAndEsc() {
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(bool, okEnabled);
        QFETCH(QStringList, pressed);
        Dialog dialog;
        dialog.ok->setEnabled(okEnabled);
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QWidget* target = focus == QLatin1String("text")    ? dialog.text
                          : focus == QLatin1String("check") ? static_cast<QWidget*>(dialog.check)
                          : focus == QLatin1String("combo") ? static_cast<QWidget*>(dialog.combo)
                                                            : dialog.other;
        target->setFocus();
        QTRY_VERIFY(target->hasFocus());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QCOMPARE(dialog.pressed, pressed);
        QCOMPARE(dialog.check->Value(), 0);
        QCOMPARE(dialog.combo->ListCount(), 0);
    }

    void showModalReturnsWhenHiddenOrUnloaded_data() {
        QTest::addColumn<bool>("unload");
        QTest::newRow("hidden") << false;
        QTest::newRow("unloaded") << true;
    }
    void showModalReturnsWhenHiddenOrUnloaded() {
        QFETCH(bool, unload);
        Probe& probe = windows::get<Probe>();
        QWidget* modalWhileOpen = nullptr;
        QTimer::singleShot(0, &probe, [&] {
            modalWhileOpen = QApplication::activeModalWidget();
            unload ? probe.Unload() : probe.Hide();
        });
        probe.ShowModal();
        QCOMPARE(modalWhileOpen, static_cast<QWidget*>(&probe));
        QCOMPARE(windows::isLoaded<Probe>(), !unload);
        if (!unload) QVERIFY(!probe.isVisible());
    }

    void geometryInTwips_data() {
        QTest::addColumn<QRect>("requested");
        QTest::addColumn<QRect>("reported");
        QTest::newRow("whole pixels")
            << QRect(1500, 750, 6000, 4500) << QRect(1500, 750, 6000, 4500);
        QTest::newRow("rounded to pixels")
            << QRect(1507, 752, 6005, 4493) << QRect(1500, 750, 6000, 4500);
    }
    void geometryInTwips() {
        QFETCH(QRect, requested);
        QFETCH(QRect, reported);
        Probe& probe = windows::get<Probe>();
        probe.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&probe));
        probe.Move(requested.x(), requested.y(), requested.width(), requested.height());
        QCOMPARE(QRect(probe.Left(), probe.Top(), probe.Width(), probe.Height()), reported);
        QVERIFY(probe.ScaleWidth() <= probe.Width() && probe.ScaleWidth() > 0);
        QVERIFY(probe.ScaleHeight() <= probe.Height() && probe.ScaleHeight() > 0);
    }

    // Stored geometry may hold anything; it is clamped to what a window system can place.
    void extremeGeometryIsClamped_data() {
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QRect>("reported");
        const int far = 32767 * 15;
        QTest::newRow("lowest") << INT_MIN << INT_MIN << INT_MIN << INT_MIN
                                << QRect(-far, -far, 15, 15);
        QTest::newRow("highest") << INT_MAX << INT_MAX << INT_MAX << INT_MAX
                                 << QRect(far, far, far, far);
        QTest::newRow("mixed") << INT_MIN << INT_MAX << INT_MAX << 0 << QRect(-far, far, far, 15);
    }
    void extremeGeometryIsClamped() {
        QFETCH(int, left);
        QFETCH(int, top);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QRect, reported);
        Probe& probe = windows::get<Probe>();
        probe.Move(left, top, width, height);
        QCOMPARE(QRect(probe.Left(), probe.Top(), probe.Width(), probe.Height()), reported);
    }

    // Each start places the window from the size the last run saved, before showing it.
    void sizeSurvivesRestarts() {
        const QRect first(1500, 750, 6000, 4500);
        QRect saved = first;
        for (int start = 0; start < 10; ++start) {
            Probe& probe = windows::get<Probe>();
            probe.Move(saved.x(), saved.y(), saved.width(), saved.height());
            probe.Show();
            QVERIFY(QTest::qWaitForWindowExposed(&probe));
            saved = QRect(probe.Left(), probe.Top(), probe.Width(), probe.Height());
            windows::unload<Probe>();
            flushDeletes();
        }
        QCOMPARE(saved, first);
    }
};

QZ_TEST(WindowsTest)
#include "WindowsTest.moc"
