/*
 * Tests how SweepReport::read turns the measurement tool's output lines into the two peak labels.
 * A label is either left alone or set to a text with a colour, which depends on a level cut from
 * the peak line. The cases cover which result line fills which label, the colour at each level
 * boundary, long reports, and stopping at the first malformed peak line. For each case the test
 * records how many lines were read and whether a failure was flagged.
 */
#include "guitest.h"
#include "sweepreport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace {

// The result line exactly as the tool writes it; the level is placed after "( " and directly
// before "dB)".
QString peakLine(const QString& level) {
    return "Peak Mic level ( " + level + "dB) relative to full scale";
}

const QString clipping = "Warning: Probable clipping occurred on microphone input";

// A label as "text|r,g,b", or "-" when the report leaves it alone.
std::string shown(const std::optional<SweepReport::PeakLabel>& label) {
    if (!label) {
        return "-";
    }
    const QColor& c = label->colour;
    return QString("%1|%2,%3,%4")
        .arg(label->text)
        .arg(c.red())
        .arg(c.green())
        .arg(c.blue())
        .toStdString();
}

// Read from the cases, the colour is green (0,124,0) for levels strictly between -20 and -3. It is
// orange (255,200,0) from -3 upward and from -20 down to just above -35, and red (255,0,0) at -35
// and below and for NaN.
TEST(PeakColour, FollowsTheLevelBoundariesOfTheCutLevelText) {
    const struct {
        const char* level; // as the tool writes it
        const char* shown; // the level text as cut
        const char* colour;
    } cases[] = {
        {"-2.9", "-2.9", "255,200,0"},
        {"-3", "-3", "255,200,0"},
        {"-3.1", "-3.1", "0,124,0"},
        {"-12.5", "-12.5", "0,124,0"},
        {"-19.9", "-19.9", "0,124,0"},
        {"-20", "-20", "255,200,0"},
        {"-34.9", "-34.9", "255,200,0"},
        {"-35", "-35", "255,0,0"},
        {"-60.0", "-60.0", "255,0,0"},
        {"3.5", "3.5", "255,200,0"},
        {"NaN", "NaN", "255,0,0"},
        {"-12.345", "-12.3", "0,124,0"},
        // Cut to -3.00, the level is -3 and so orange, though -3.001 would be green.
        {"-3.001", "-3.00", "255,200,0"},
        {" -7", " -7", "0,124,0"},
    };
    for (const auto& c : cases) {
        const SweepReport report = SweepReport::read({peakLine(c.level)});
        EXPECT_EQ(shown(report.left),
                  "Left channel peak: " + std::string(c.shown) + " db|" + c.colour)
            << c.level;
        EXPECT_FALSE(report.failure) << c.level;
    }
}

// The first result line goes to the left label. A clipping warning counts as a result and shows a
// red "clip" text instead of a level.
TEST(SweepReport, GivesTheFirstResultToTheLeftLabelAndTheLastLaterOneToTheRight) {
    const struct {
        const char* name;
        QStringList lines;
        std::string left;
        std::string right;
    } cases[] = {
        {"two peaks",
         {"Velmora measurement tool: log sweep", peakLine("-12.5"), "", peakLine("-14.0")},
         "Left channel peak: -12.5 db|0,124,0",
         "Right channel peak: -14.0 db|0,124,0"},
        {"clipping, then two peaks",
         {clipping, peakLine("-12.5"), peakLine("-40.0")},
         "Left channel clip: lower input level|255,0,0",
         "Right channel peak: -40.0 db|255,0,0"},
        {"a peak, then clipping",
         {peakLine("-25.0"), clipping},
         "Left channel peak: -25.0 db|255,200,0",
         "Right channel clip: lower input level|255,0,0"},
        {"one peak", {peakLine("-10.0")}, "Left channel peak: -10.0 db|0,124,0", "-"},
        {"empty report", {}, "-", "-"},
        {"no result line",
         {"'rec_impDS.exe' is not recognized as an internal or external command,",
          "  Peak Mic level ( -12.0dB) indented", "peak mic level ( -12.0dB)"},
         "-",
         "-"},
    };
    for (const auto& c : cases) {
        const SweepReport report = SweepReport::read(c.lines);
        EXPECT_EQ(shown(report.left), c.left) << c.name;
        EXPECT_EQ(shown(report.right), c.right) << c.name;
        // With no failure, linesRead equals the number of lines given, blank and unmatched lines
        // included.
        EXPECT_EQ(report.linesRead, c.lines.size()) << c.name;
        EXPECT_FALSE(report.failure) << c.name;
    }
}

// 100000 progress lines come before the two peaks, and both peaks are still read; the number of
// lines alone never stops read.
TEST(SweepReport, ReadsALongReportToItsEnd) {
    QStringList lines;
    for (int i = 0; i < 100000; ++i) {
        lines.append(QString("progress %1").arg(i));
    }
    lines.append(peakLine("-12.5"));
    lines.append(peakLine("-14.0"));
    const SweepReport report = SweepReport::read(lines);
    EXPECT_EQ(shown(report.right), "Right channel peak: -14.0 db|0,124,0");
    EXPECT_EQ(report.linesRead, 100002);
}

// Each malformed line sits between two good peaks. Reading stops at it, so only "first" and the
// first peak count, and the later peak never reaches the right label.
TEST(SweepReport, StopsAtAMalformedPeakLineKeepingWhatEarlierLinesGave) {
    const char* malformed[] = {
        "Peak Mic level -12.0dB",         // no brackets
        "Peak Mic level ( -12.0dB",       // no ")"
        "Peak Mic level -12.0dB)",        // no "("
        "Peak Mic level (ab)",            // ")" only three after "("
        "Peak Mic level ) -12.0dB (",     // ")" before "("
        "Peak Mic level ( loud dB)",      // not a number
        "Peak Mic level ( -Infinity dB)", // cut to "-Infi"
        "Peak Mic level ( 1,5dB)",        // a comma is no decimal point
        "Peak Mic level (  dB)",          // nothing but blanks
    };
    for (const char* line : malformed) {
        const SweepReport report =
            SweepReport::read({"first", peakLine("-12.5"), line, peakLine("-14.0"), "last"});
        EXPECT_EQ(shown(report.left), "Left channel peak: -12.5 db|0,124,0") << line;
        EXPECT_EQ(shown(report.right), "-") << line;
        // Two lines were taken before the malformed one ("first" and the -12.5 peak); the
        // malformed line itself is not counted.
        EXPECT_EQ(report.linesRead, 2) << line;
        EXPECT_TRUE(report.failure) << line;
    }
}

} // namespace
