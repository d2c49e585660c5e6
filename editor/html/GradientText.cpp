#include "GradientText.h"
#include "HtmlDialog.h"
#include "editor/services/ColorText.h"
#include "editor/services/ColorTools.h"
#include <QStringList>
#include <cmath>

namespace {
// nearbyint rounds in the default mode, to nearest with halves to even.
int blendChannel(int from, int to, int step, int steps) {
    const double value = (double(steps - step) / steps) * from + (double(step) / steps) * to;
    return int(std::nearbyint(value));
}

QStringList unitsOf(const QString& text, bool perLine) {
    if (perLine) return text.split(kCrLf);
    QStringList characters;
    for (const QChar ch : text)
        characters << QString(ch);
    return characters;
}

// Stop i opens the run of unit i + 1; a stop equal to the one before opens nothing.
QStringList runOpeners(Rgb from, Rgb to, int units) {
    QStringList openers;
    QString previous;
    for (int stop = 0; stop <= units; ++stop) {
        const QString colour = ColorToHex(BlendColour(from, to, stop, units));
        if (stop > 0 && colour == previous) {
            openers << QString();
            continue;
        }
        openers << QString(stop > 0 ? "</FONT>" : "") + "<FONT COLOR=\"" + colour + "\">";
        previous = colour;
    }
    return openers;
}
} // namespace

Rgb BlendColour(Rgb from, Rgb to, int step, int steps) {
    const Channels a = bytesOf(from);
    const Channels b = bytesOf(to);
    return colourOf({blendChannel(a.red, b.red, step, steps),
                     blendChannel(a.green, b.green, step, steps),
                     blendChannel(a.blue, b.blue, step, steps)});
}

QString ColorFadeText(const QString& text, Rgb from, Rgb to, bool perLine) {
    if (text.isEmpty()) return {};
    const QStringList units = unitsOf(text, perLine);
    const QStringList openers = runOpeners(from, to, int(units.size()));
    QString out = openers[0];
    for (qsizetype unit = 0; unit < units.size(); ++unit) {
        out += units[unit] + openers[unit + 1];
        if (perLine && unit + 1 < units.size()) out += kCrLf;
    }
    return out + "</FONT>";
}
