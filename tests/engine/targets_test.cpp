/*
 * Tests Targets, which builds the standard target curves and writes the curve stored in Options as
 * a points file under the sample folder of the room correction root. Each writing test points the
 * root at a WorkingFolder whose sample folder is made first, stores a curve with setPoints, and
 * reads the file back. The file holds one frequency amplitude pair per CRLF line, the frequency as
 * a whole number and the amplitude with at least one decimal. The sample rate passed to
 * writeTargetPointsFile moves the top of the curve. Failures print two lines and create no file.
 */
#include "capture.h"
#include "options.h"
#include "targets.h"
#include "testfolder.h"

#include <gtest/gtest.h>

namespace {

using Names = Targets::TargetNames;

// The fixed path Targets writes to, relative to the root that useFolderAsRoot sets.
QByteArray pointsFile(const WorkingFolder& folder) {
    return readAll(folder.filePath("drc-3.2.3/sample/VelmoraCustomizedPoints.txt"));
}

// The DRC application directory is the working folder; its sample folder exists.
void useFolderAsRoot(Options& options, const WorkingFolder& folder) {
    // The sample folder is made before the root is set because writing fails without it, as the
    // no-sample-folder failure case shows.
    QDir(folder.path()).mkpath("drc-3.2.3/sample");
    options.setRoomCorrectionRoot(QDir(folder.path()));
}

} // namespace

// Each standard curve is written at 44100 and must give the shared rise plus its own shape
// exactly. Any change to a standard curve's points shows here. One Options is reused, and each new
// Targets object writes the curve stored last.
TEST(Targets, EveryStandardCurveReachesDrcAsItsPointsFile) {
    // Every curve rises from -30 dB at 0 Hz to 0 dB at 20 Hz, then takes its own shape.
    const QByteArray rise = "0 -30.0\r\n10 -10.0\r\n20 0.0\r\n";
    const struct {
        Names name;
        QByteArray shape;
    } cases[] = {
        {Names::Flat, "18000 0.0\r\n20000 0.0\r\n21000 -3.0\r\n22050 -30.0\r\n"},
        {Names::BK, "400 0.0\r\n12800 -5.0\r\n20000 -6.0\r\n21000 -10.0\r\n22050 -30.0\r\n"},
        {Names::BK2, "200 0.0\r\n12800 -3.0\r\n20000 -3.5\r\n21000 -10.0\r\n22050 -30.0\r\n"},
        {Names::BK3, "100 0.0\r\n12800 -3.5\r\n20000 -4.0\r\n21000 -10.0\r\n22050 -30.0\r\n"},
        {Names::DeepTilt, "40 0.0\r\n200 -1.0\r\n500 -1.0\r\n20000 -2.0\r\n21000 -10.0\r\n22050 "
                          "-30.0\r\n"},
        {Names::DeepTilt2, "40 0.0\r\n200 -2.0\r\n500 -2.0\r\n20000 -4.0\r\n21000 -10.0\r\n22050 "
                           "-30.0\r\n"},
    };
    WorkingFolder folder;
    Options options;
    useFolderAsRoot(options, folder);
    for (const auto& c : cases) {
        const auto curve = Targets(options).getTarget(c.name);
        options.setPoints(curve);
        Targets(options).writeTargetPointsFile(44100);
        EXPECT_EQ(pointsFile(folder), rise + c.shape) << int(c.name);
        // Built by additions, so the extremes span the whole curve.
        EXPECT_TRUE(curve->isInitialized());
        EXPECT_EQ(curve->getLowestFrequency(), 0);
        EXPECT_EQ(curve->getHighestFrequency(), 22050);
        EXPECT_EQ(curve->getLowestAmplitude(), -30);
        EXPECT_EQ(curve->getHighestAmplitude(), 0);
    }
}

// Each Targets object builds its own curve objects: equal in points, distinct by pointer. One
// object returns the same pointer on repeated calls, so editing a curve from one object leaves
// another object's curves alone.
TEST(Targets, EachObjectBuildsItsOwnCurves) {
    Options options;
    const Targets first(options);
    const Targets second(options);
    EXPECT_NE(first.getTarget(Names::Flat), second.getTarget(Names::Flat));
    EXPECT_EQ(first.getTarget(Names::Flat)->getPoints(),
              second.getTarget(Names::Flat)->getPoints());
    EXPECT_EQ(first.getTarget(Names::Flat), first.getTarget(Names::Flat));
}

// At each rate the Flat curve's last point moves to half the rate, and the point before it moves
// too, for example 22000 and 24000 at 48000. The first five lines stay the same.
TEST(TargetPointsFile, FlatForEachRate) {
    const struct {
        int rate;
        const char* text;
    } cases[] = {
        {44100, "0 -30.0\r\n10 -10.0\r\n20 0.0\r\n18000 0.0\r\n20000 0.0\r\n21000 -3.0\r\n22050 "
                "-30.0\r\n"},
        {48000, "0 -30.0\r\n10 -10.0\r\n20 0.0\r\n18000 0.0\r\n20000 0.0\r\n22000 -3.0\r\n24000 "
                "-30.0\r\n"},
        {88200, "0 -30.0\r\n10 -10.0\r\n20 0.0\r\n18000 0.0\r\n20000 0.0\r\n32050 -3.0\r\n44100 "
                "-30.0\r\n"},
        {96000, "0 -30.0\r\n10 -10.0\r\n20 0.0\r\n18000 0.0\r\n20000 0.0\r\n34000 -3.0\r\n48000 "
                "-30.0\r\n"},
    };
    WorkingFolder folder;
    Options options;
    useFolderAsRoot(options, folder);
    options.setPoints(Targets(options).getTarget(Names::Flat));
    for (const auto& c : cases) {
        Targets(options).writeTargetPointsFile(c.rate);
        EXPECT_EQ(pointsFile(folder), QByteArray(c.text)) << c.rate;
    }
}

// The first point is written at 0 Hz whatever its frequency, and the last of two or more is
// written at half the rate: 500 becomes 0 and 22050 becomes 24000 at 48000. Frequencies between
// are cut to whole hertz, not rounded, so 12800.9 gives 12800. Amplitudes keep their fraction, and
// whole ones gain .0. An empty curve gives an empty file, and a lone point is written as a first
// point.
TEST(TargetPointsFile, ShortCurvesAndFractions) {
    const struct {
        QList<FrequencyAmplitudePoint> points;
        int rate;
        const char* text;
    } cases[] = {
        {{}, 44100, ""},
        {{{1000, -2}}, 44100, "0 -2.0\r\n"},
        {{{500, 1}, {22050, -30}}, 48000, "0 1.0\r\n24000 -30.0\r\n"},
        {{{5, -1}, {150.7, -3.5}, {12800.9, 0.25}, {21000, -10}, {22050, -30}},
         44100,
         "0 -1.0\r\n150 -3.5\r\n12800 0.25\r\n21000 -10.0\r\n22050 -30.0\r\n"},
    };
    WorkingFolder folder;
    Options options;
    useFolderAsRoot(options, folder);
    for (const auto& c : cases) {
        auto curve = std::make_shared<FrequencyAmplitudePoints>();
        for (const FrequencyAmplitudePoint& p : c.points) {
            curve->addFrequencyAmplitudePoint(p);
        }
        options.setPoints(curve);
        Targets(options).writeTargetPointsFile(c.rate);
        EXPECT_EQ(pointsFile(folder), QByteArray(c.text)) << c.points.size();
    }
}

// BK2 and BK3 hold -3.5 dB points that must print as -3.5, not as a whole decibel.
TEST(TargetPointsFile, FractionalStandardAmplitudes) {
    WorkingFolder folder;
    Options options;
    useFolderAsRoot(options, folder);
    options.setPoints(Targets(options).getTarget(Names::BK2));
    Targets(options).writeTargetPointsFile(44100);
    EXPECT_TRUE(pointsFile(folder).contains("\r\n20000 -3.5\r\n"));
    options.setPoints(Targets(options).getTarget(Names::BK3));
    Targets(options).writeTargetPointsFile(44100);
    EXPECT_TRUE(pointsFile(folder).contains("\r\n12800 -3.5\r\n"));
}

// The three cases run in order on one Options, each building on the state left before it: no root,
// then a root without a sample folder, then a proper root but no curve. Each must print two lines
// naming Targets.writeTargetPointsFile. The file must be absent at the end, so even the last case,
// which had a valid folder, wrote nothing.
TEST(TargetPointsFile, FailuresArePrintedAsTwoLinesAndNothingIsWritten) {
    WorkingFolder folder;
    Options options;
    options.setPoints(Targets(options).getTarget(Names::Flat));
    const struct {
        const char* what;
        std::function<void()> arrange;
    } cases[] = {
        {"no directory set", [] {}},
        {"no sample folder", [&] { options.setRoomCorrectionRoot(QDir(folder.filePath("none"))); }},
        {"no curve",
         [&] {
             useFolderAsRoot(options, folder);
             options.setPoints(nullptr);
         }},
    };
    for (const auto& c : cases) {
        c.arrange();
        Capture out(std::cout);
        Targets(options).writeTargetPointsFile(44100);
        const std::string text = out.text();
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2) << c.what << ": " << text;
        EXPECT_NE(text.find("\tat Targets.writeTargetPointsFile"), std::string::npos) << c.what;
    }
    EXPECT_FALSE(
        QFileInfo::exists(folder.filePath("drc-3.2.3/sample/VelmoraCustomizedPoints.txt")));
}
