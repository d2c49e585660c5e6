#include "EditorSandbox.h"
#include "PinnedScreen.h"
#include "TestMain.h"
#include "editor/main/MainForm.h"
#include "editor/main/Session.h"
#include "editor/services/Poznamka.h"
#include "platform/Toolbar.h"
#include <QTest>

namespace {
class Probe : public Form {};

void place(Form& form, const Geometry& at) {
    form.Move(at[0], at[1], at[2], at[3]);
}

// The editor on the pinned screen, its main window normal and away from the screen's edges.
struct PinnedEditor {
    PinnedEditor() {
        main.setWindowState(0);
        main.Show();
        place(main, {1500, 1200, 6000, 4500});
    }
    PinnedScreen screen;
    EditorSandbox sandbox;
    MainForm& main = sandbox.startEditor();
};

Poznamka& dockedNotes(MainForm& main) {
    main.menuItem("mnupozn")->trigger();
    Poznamka& notes = windows::get<Poznamka>();
    notes.Toolbar1->Button("Dock")->trigger();
    place(notes, {3000, 3000, 4500, 3000});
    return notes;
}

// Environment variables, "-" standing for unset.
QString variable(const char* name) {
    return qEnvironmentVariableIsSet(name) ? qEnvironmentVariable(name) : QString("-");
}
void set(const char* name, const QString& value) {
    value == "-" ? qunsetenv(name) : qputenv(name, value.toUtf8());
}
} // namespace

class SnappingTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void snapsToTheScreenEdges_data() {
        QTest::addColumn<int>("distance");
        QTest::addColumn<Geometry>("from");
        QTest::addColumn<Geometry>("to");
        const Geometry inside{1500, 1500, 3000, 1995};
        QTest::newRow("left edge at the distance")
            << 240 << Geometry{240, 1500, 3000, 1995} << Geometry{240, 1500, 3000, 1995};
        QTest::newRow("a pixel closer")
            << 240 << Geometry{225, 1500, 3000, 1995} << Geometry{0, 1500, 3000, 1995};
        QTest::newRow("beyond left and top")
            << 240 << Geometry{-600, -300, 3000, 1995} << Geometry{0, 0, 3000, 1995};
        QTest::newRow("near the right edge")
            << 240 << Geometry{12135, 1500, 3000, 1995} << Geometry{12360, 1500, 3000, 1995};
        QTest::newRow("near the bottom edge")
            << 240 << Geometry{1500, 9300, 3000, 1995} << Geometry{1500, 9525, 3000, 1995};
        QTest::newRow("wider than the screen")
            << 240 << Geometry{120, 1500, 16005, 1995} << Geometry{0, 1500, kScreenWidth, 1995};
        QTest::newRow("reaching both the top and the bottom")
            << 240 << Geometry{1500, 120, 3000, 11505} << Geometry{1500, 0, 3000, kScreenHeight};
        QTest::newRow("no distance, inside")
            << 0 << Geometry{15, 15, 3000, 1995} << Geometry{15, 15, 3000, 1995};
        QTest::newRow("no distance, beyond the left edge")
            << 0 << Geometry{-15, 1500, 3000, 1995} << Geometry{0, 1500, 3000, 1995};
        QTest::newRow("no distance, out on both sides")
            << 0 << Geometry{-150, 1500, 15660, 1995} << Geometry{0, 1500, kScreenWidth, 1995};
        QTest::newRow("far from the edges") << 240 << inside << inside;
    }
    void snapsToTheScreenEdges() {
        QFETCH(int, distance);
        QFETCH(Geometry, from);
        PinnedEditor editor;
        MainForm& main = editor.main;
        Settings.SnapDistance = distance;
        Probe& probe = windows::get<Probe>();
        probe.Tag = "_AUTOSNAP";
        probe.Show();
        place(probe, from);
        main.Timer1_Timer();
        QTEST(geometryOf(probe), "to");
    }

    // Only visible, normal windows with one of the two tags exactly are placed.
    void leavesOtherWindowsAlone_data() {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<int>("state"); // -1 hidden
        QTest::newRow("no tag") << "" << 0;
        QTest::newRow("other case") << "_autosnap" << 0;
        QTest::newRow("hidden") << "_AUTOSNAP" << -1;
        QTest::newRow("minimised") << "_AUTOSNAP" << 1;
        QTest::newRow("maximised") << "_AUTOSNAP" << 2;
        QTest::newRow("docking, minimised") << "_AUTODOCK" << 1;
        QTest::newRow("docking, maximised") << "_AUTODOCK" << 2;
    }
    void leavesOtherWindowsAlone() {
        QFETCH(QString, tag);
        QFETCH(int, state);
        PinnedEditor editor;
        MainForm& main = editor.main;
        Probe& probe = windows::get<Probe>();
        probe.Tag = tag;
        place(probe, {-600, -300, 3000, 1995});
        if (state >= 0) {
            probe.Show();
            probe.setWindowState(state);
        }
        const Geometry before = geometryOf(probe);
        main.Timer1_Timer();
        QCOMPARE(geometryOf(probe), before);
    }

    void mainWindowSnapsOnlyWhenNormal() {
        PinnedEditor editor;
        MainForm& main = editor.main;
        place(main, {-300, 120, 6000, 4500});
        main.Timer1_Timer();
        QCOMPARE(geometryOf(main), (Geometry{0, 0, 6000, 4500}));
        main.setWindowState(2);
        const Geometry maximised = geometryOf(main);
        main.Timer1_Timer();
        QCOMPARE(geometryOf(main), maximised);
    }

    void dockedNotesFollowTheMainWindow() {
        PinnedEditor editor;
        MainForm& main = editor.main;
        Poznamka& notes = dockedNotes(main);
        main.Timer1_Timer();
        QCOMPARE(geometryOf(notes), (Geometry{7500, 1200, 7860, 4500}));
        place(main, {3000, 600, 4500, 6000});
        main.Timer1_Timer();
        QCOMPARE(geometryOf(notes), (Geometry{7500, 600, 7860, 6000}));
    }

    // At or beyond the screen's right edge the window keeps its width.
    void dockedBesideAMainWindowAtTheRightEdge() {
        PinnedEditor editor;
        MainForm& main = editor.main;
        Poznamka& notes = dockedNotes(main);
        place(main, {9360, 0, 6000, 4500});
        main.Timer1_Timer();
        QCOMPARE(geometryOf(notes), (Geometry{kScreenWidth, 0, 4500, 4500}));
    }

    void dockedInTheCornerWithoutANormalMainWindow_data() {
        QTest::addColumn<QString>("runMode");
        QTest::addColumn<int>("mainState");
        QTest::newRow("main window minimised") << "" << 1;
        QTest::newRow("notes alone") << "P" << 0;
        QTest::newRow("browser alone") << "B" << 0;
    }
    void dockedInTheCornerWithoutANormalMainWindow() {
        QFETCH(QString, runMode);
        QFETCH(int, mainState);
        PinnedEditor editor;
        MainForm& main = editor.main;
        Poznamka& notes = dockedNotes(main);
        RunMode = runMode;
        main.setWindowState(mainState);
        main.Timer1_Timer();
        QCOMPARE(geometryOf(notes), (Geometry{10860, 8520, 4500, 3000}));
    }

    // A strip of the smallest width the window system allows along the whole right edge.
    void dockedBesideAMaximisedMainWindow() {
        PinnedEditor editor;
        MainForm& main = editor.main;
        Poznamka& notes = dockedNotes(main);
        main.setWindowState(2);
        main.Timer1_Timer();
        QVERIFY(notes.Width() < 4500);
        QCOMPARE(geometryOf(notes),
                 (Geometry{kScreenWidth - notes.Width(), 0, notes.Width(), kScreenHeight}));
    }

    void undockingSnapsWithoutMovingBack() {
        PinnedEditor editor;
        MainForm& main = editor.main;
        Poznamka& notes = dockedNotes(main);
        main.Timer1_Timer();
        notes.Toolbar1->Button("Dock")->trigger();
        QCOMPARE(notes.Tag, "_AUTOSNAP");
        main.Timer1_Timer();
        QCOMPARE(geometryOf(notes), (Geometry{7500, 1200, 7860, 4500}));
    }

    // Placement needs X11, so a Wayland desktop gets XWayland unless the user chose otherwise.
    void waylandRunsThroughXWayland_data() {
        QTest::addColumn<QString>("platform"); // "-" unset
        QTest::addColumn<QString>("wayland");  // "-" unset
        QTest::addColumn<QString>("chosen");
        QTest::newRow("wayland desktop") << "-"
                                         << "wayland-0"
                                         << "xcb";
        QTest::newRow("platform chosen by the user") << "wayland"
                                                     << "wayland-0"
                                                     << "wayland";
        QTest::newRow("x11 desktop") << "-"
                                     << "-"
                                     << "-";
    }
    void waylandRunsThroughXWayland() {
        QFETCH(QString, platform);
        QFETCH(QString, wayland);
        const QString keptPlatform = variable("QT_QPA_PLATFORM");
        const QString keptWayland = variable("WAYLAND_DISPLAY");
        set("QT_QPA_PLATFORM", platform);
        set("WAYLAND_DISPLAY", wayland);
        preferX11Platform();
        const QString chosen = variable("QT_QPA_PLATFORM");
        set("QT_QPA_PLATFORM", keptPlatform);
        set("WAYLAND_DISPLAY", keptWayland);
        QTEST(chosen, "chosen");
    }
};

QZ_TEST(SnappingTest)
#include "SnappingTest.moc"
