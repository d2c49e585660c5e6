#include "TestMain.h"
#include <QApplication>
#include <QTest>
#include <cstdio>

namespace testmain {
std::map<std::string, Factory>& registry() {
    static std::map<std::string, Factory> classes;
    return classes;
}
} // namespace testmain

// Runs the class named by the first argument, or every class of the area when none is named; a
// name that matches no class fails the run, as QTest fails a function name that matches none.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    const std::string only = argc > 1 && argv[1][0] != '-' ? argv[1] : "";
    const auto& classes = testmain::registry();
    if (!only.empty() && !classes.contains(only)) {
        std::fprintf(stderr, "Unknown test class: %s\n", only.c_str());
        return 1;
    }
    int failures = 0;
    for (const auto& [name, make] : classes) {
        if (!only.empty() && name != only) continue;
        auto test = make();
        failures += QTest::qExec(test.get(), only.empty() ? argc : argc - 1,
                                 only.empty() ? argv : argv + 1);
    }
    return failures == 0 ? 0 : 1;
}
