/*
 * Turns a recording report's lines into the two peak labels. read walks the lines in order and
 * tests each against the clipping and peak prefixes. A peak line goes through peakLabel, which
 * cuts the level with levelText, parses it and colours it with peakColour. Either step throws on a
 * level it cannot read; read keeps that exception as the failure and stops there.
 */
#include "sweepreport.h"

#include "numbertext.h"

const QColor SweepReport::orange(255, 200, 0);
// The toolkit's green darkened twice by its darker shade (each step keeps 70 %).
const QColor SweepReport::green(0, 124, 0);
const QColor SweepReport::red(255, 0, 0);

namespace {

const QString clippingPrefix =
    QStringLiteral("Warning: Probable clipping occurred on microphone input");
const QString peakPrefix = QStringLiteral("Peak Mic level");

SweepReport::PeakLabel peakLabel(const QString& side, const QString& line) {
    const QString level = SweepReport::levelText(line);
    const std::optional<double> value = numbertext::parseDouble(level);
    if (!value) {
        throw std::invalid_argument(
            QStringLiteral("Not a level: \"%1\" in \"%2\"").arg(level, line).toStdString());
    }
    // The label shows the level text as cut, not the number read from it.
    return {side + QStringLiteral(" channel peak: ") + level + QStringLiteral(" db"),
            SweepReport::peakColour(*value)};
}

SweepReport::PeakLabel clippingLabel(const QString& side) {
    return {side + QStringLiteral(" channel clip: lower input level"), SweepReport::red};
}

} // namespace

SweepReport SweepReport::read(const QStringList& lines) {
    SweepReport report;
    bool leftServed = false;
    for (const QString& line : lines) {
        std::optional<PeakLabel> label;
        // Left until a label has been set, so lines that match neither prefix do not move the
        // side.
        const QString side = leftServed ? QStringLiteral("Right") : QStringLiteral("Left");
        try {
            if (line.startsWith(clippingPrefix)) {
                label = clippingLabel(side);
            } else if (line.startsWith(peakPrefix)) {
                label = peakLabel(side, line);
            }
        } catch (const std::invalid_argument& malformed) {
            report.failure = malformed;
            // The malformed line is not counted in linesRead.
            break;
        }
        if (label) {
            (leftServed ? report.right : report.left) = label;
            leftServed = true;
        }
        ++report.linesRead;
    }
    return report;
}

QColor SweepReport::peakColour(double level) {
    if (level >= -3) {
        return orange;
    }
    if (level > -20) {
        return green;
    }
    if (level > -35) {
        return orange;
    }
    return red; // also NaN, which no comparison holds for
}

QString SweepReport::levelText(const QString& line) {
    const qsizetype open = line.indexOf(QLatin1Char('('));
    const qsizetype close = line.indexOf(QLatin1Char(')'));
    // Traced on "Peak Mic level ( -12.0dB)": "(" at 15 and ")" at 24 give mid(17, 5), which is
    // "-12.0". The check keeps that length, close - open - 4, from going negative, also when a ")"
    // comes before the first "(".
    if (open < 0 || close < 0 || close < open + 4) {
        throw std::invalid_argument(
            QStringLiteral("No level between brackets in \"%1\"").arg(line).toStdString());
    }
    return line.mid(open + 2, close - 2 - (open + 2)).left(5);
}
