// Measures the document view on the largest document the program opens, beside a bare
// QScintilla widget doing the same work. Prints medians; exits 1 when over budget:
// no operation above twice the bare widget, reading Text below 10 ms, a typed key below 2 ms.
#include "bench/support/BenchSupport.h"
#include "platform/RichTextBox.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <random>
#include <vector>

using namespace bench;

namespace {

struct Row {
    const char* name;
    double box;
    double bare;
    double limit; // absolute budget in ms, 0 for none
};

// Prints one measured row; false when it is over budget.
bool report(const Row& row) {
    const double ratio = row.box / row.bare;
    const bool within = ratio <= 2.0 && (row.limit == 0 || row.box < row.limit);
    std::printf("%-40s %12.3f %12.3f %7.2f %s\n", row.name, row.box, row.bare, ratio,
                within ? "" : "OVER BUDGET");
    return within || smokeRun();
}

struct Trip {
    int start;
    int length;
};

std::vector<Trip> makeTrips(int size) {
    std::mt19937 random(42);
    std::vector<Trip> trips(smokeRun() ? 100 : 10000);
    for (Trip& trip : trips)
        trip = {int(random() % unsigned(size - 30)), int(random() % 20)};
    return trips;
}

void boxTrips(RichTextBox& box, const std::vector<Trip>& trips) {
    for (const Trip& trip : trips) {
        box.setSelStart(trip.start);
        box.setSelLength(trip.length);
        const QString selected = box.SelText();
        box.setSelText(QString(selected.size(), QLatin1Char('x')));
    }
}

void bareTrips(QsciScintilla& bare, const std::vector<Trip>& trips) {
    std::vector<char> buffer(64);
    for (const Trip& trip : trips) {
        bare.SendScintilla(Sci::SCI_SETSEL, trip.start, trip.start + trip.length);
        bare.SendScintilla(Sci::SCI_GETSELTEXT, 0UL, buffer.data());
        const QString selected = QString::fromUtf8(buffer.data());
        const QByteArray same = QString(selected.size(), QLatin1Char('x')).toUtf8();
        bare.SendScintilla(Sci::SCI_REPLACESEL, same.constData());
    }
}

// A key typed as the window system delivers it: press and release.
void typeKey(QWidget& widget) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    QApplication::sendEvent(&widget, &press);
    QApplication::sendEvent(&widget, &release);
}

} // namespace

int main(int argc, char** argv) {
    bench::prepareRun();
    QApplication app(argc, argv);
    const QString document = makeDocument();
    std::printf("document: %lld characters, %lld lines\n", static_cast<long long>(document.size()),
                static_cast<long long>(document.count(QLatin1Char('\n'))));

    RichTextBox box;
    QsciScintilla bare;
    bare.SendScintilla(Sci::SCI_SETCODEPAGE, Sci::SC_CP_UTF8);
    // Told of edits only before they happen: after them, QScintilla counts characters from the
    // start of the document for accessibility, some 8 ms per edit here.
    bare.SendScintilla(Sci::SCI_SETMODEVENTMASK,
                       Sci::SC_MOD_BEFOREINSERT | Sci::SC_MOD_BEFOREDELETE);
    for (QWidget* widget : {static_cast<QWidget*>(&box), static_cast<QWidget*>(&bare)}) {
        widget->resize(800, 600);
        widget->show();
    }
    int changes = 0;
    QObject::connect(&box, &RichTextBox::Change, [&] { ++changes; });
    QObject::connect(&bare, &QsciScintillaBase::SCEN_CHANGE, [&] { ++changes; });

    std::printf("%-40s %12s %12s %7s\n", "operation (median, ms)", "RichTextBox", "bare", "ratio");
    const auto none = [] {};
    const auto setBox = [&] { box.setText(document); };
    const auto setBare = [&] { bareSetText(bare, document); };
    bool ok = report({"set Text", medianMs(7, setBox, settle), medianMs(7, setBare, settle), 0});

    QString read;
    const auto readBox = [&] { read = box.Text(); };
    const auto readBare = [&] { read = bareText(bare); };
    ok &= report({"read Text", medianMs(21, readBox, none), medianMs(21, readBare, none), 10});
    if (read.size() != document.size() || box.Text() != document) {
        std::printf("Text does not round trip\n");
        return 1;
    }

    const std::vector<Trip> trips = makeTrips(int(document.size()));
    const auto tripBox = [&] { boxTrips(box, trips); };
    const auto tripBare = [&] { bareTrips(bare, trips); };
    ok &= report({"10,000 SelStart/SelLength/SelText trips", medianMs(5, tripBox, settle),
                  medianMs(5, tripBare, settle), 0});

    box.setSelStart(int(document.size() / 2));
    bare.SendScintilla(Sci::SCI_GOTOPOS, bare.SendScintilla(Sci::SCI_GETLENGTH) / 2);
    settleUntilIdle();
    // A key counts until the box has painted it and finished its background work.
    const auto typeBox = [&] {
        typeKey(box);
        settleUntilIdle();
    };
    const auto typeBare = [&] {
        typeKey(bare);
        settleUntilIdle();
    };
    ok &= report({"typed character with Change, painted", medianMs(201, typeBox, none),
                  medianMs(201, typeBare, none), 2});
    std::printf("(%d changes seen)\n", changes);
    return ok ? 0 : 1;
}
