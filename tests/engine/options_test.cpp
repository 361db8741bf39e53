/*
 * Tests how Options saves and loads its items. Each test runs inside a WorkingFolder and sets
 * items through the setters. It then calls saveOptions to write Options::fileName, or initOptions
 * to read it back, and checks the getters along with what Capture collected from std::cout. A
 * well-formed record replaces every item, so items the record lacks become empty. An unreadable
 * file prints a two-line report naming Options.initOptions, clears the room correction root and
 * keeps the driver type set before. A record of another kind is ignored without output, and a save
 * that fails part-way leaves the earlier file byte for byte.
 */
#include "capture.h"
#include "options.h"
#include "optionsfile.h"
#include "testfolder.h"

#include <cerrno>
#include <cstring>

#include <gtest/gtest.h>

namespace {

using Driver = Options::InterfaceDriverType;

// Test expectations rebuild this curve with a fresh call and compare against it. So whatever
// stored() reports for points and extremes here, including extremes from the removed first point,
// must survive saving and loading unchanged.
std::shared_ptr<FrequencyAmplitudePoints> awkwardCurve() {
    auto curve = std::make_shared<FrequencyAmplitudePoints>();
    // Values whose decimal texts are long: they must come back bit for bit.
    for (const auto& [f, a] : {std::pair{0.1, 1.0 / 3},
                               {150.7, -3.5},
                               {150.0, 2e-7},
                               {21000.0, -10.0},
                               {22050.0, -30.000000000000004}}) {
        curve->addFrequencyAmplitudePoint({f, a});
    }
    curve->removePoint(0); // extremes now describe a point no longer in the curve
    return curve;
}

// A stored curve of one point, as a hand-edited options file might hold it.
QByteArray curve(const char* frequency, const char* lowestFrequency) {
    // Both arguments go in as raw JSON text, not quoted. A caller can therefore pass numbers such
    // as 1e300 that parse as a double but that the writer refuses. Every other field is zero or
    // true, so only the spliced values can make the record fail.
    return QStringLiteral("\"points\": {\"faPoints\": [{\"frequency\": %1, \"amplitude\": 0}], "
                          "\"lowestAmplitude\": 0, \"highestAmplitude\": 0, "
                          "\"lowestFrequency\": %2, \"highestFrequency\": 0, "
                          "\"initialized\": true}")
        .arg(frequency, lowestFrequency)
        .toUtf8();
}

} // namespace

// Round trip through two objects. The first saves and is destroyed at the end of the block, then a
// fresh object loads the file and must print nothing. The root path holds blanks and an ampersand
// to show paths are kept as text. Each field of stored() is compared on its own, so a failure
// names the field.
TEST(Options, SaveThenLoadGivesBackEveryItem) {
    WorkingFolder folder;
    {
        Options options;
        options.setRoomCorrectionRoot(QDir(folder.filePath("drc dir & more")));
        options.setDriverType(Driver::DIRECT_SOUND);
        options.setUseMicCompensationFile(true);
        options.setMicCompensationFile(QFileInfo(folder.filePath("mic/ecm8000.txt")));
        options.setPoints(awkwardCurve());
        options.saveOptions();
        // Right after set and save, the saving object reports no root directory yet still reports
        // its path. Only the loaded object reports both.
        EXPECT_FALSE(options.getRoomCorrectionRoot());
        EXPECT_EQ(options.getRoomCorrectionRootPath(), folder.filePath("drc dir & more"));
    }
    Options loaded;
    Capture out(std::cout);
    loaded.initOptions();
    EXPECT_EQ(out.text(), "");
    EXPECT_EQ(loaded.getRoomCorrectionRootPath(), folder.filePath("drc dir & more"));
    ASSERT_TRUE(loaded.getRoomCorrectionRoot());
    EXPECT_EQ(loaded.getRoomCorrectionRoot()->path(), folder.filePath("drc dir & more"));
    EXPECT_EQ(loaded.getDriverType(), Driver::DIRECT_SOUND);
    EXPECT_TRUE(loaded.isUseMicCompensationFile());
    EXPECT_EQ(loaded.getMicCompensationFilePath(), folder.filePath("mic/ecm8000.txt"));
    ASSERT_TRUE(loaded.getMicCompensationFile());
    ASSERT_TRUE(loaded.getPoints());
    // Both sides come from the same construction, so exact equality of doubles is a fair test of a
    // bit-for-bit round trip.
    const FrequencyAmplitudePoints::Stored expected = awkwardCurve()->stored();
    const FrequencyAmplitudePoints::Stored actual = loaded.getPoints()->stored();
    EXPECT_EQ(actual.points, expected.points);
    EXPECT_EQ(actual.lowestAmplitude, expected.lowestAmplitude);
    EXPECT_EQ(actual.highestAmplitude, expected.highestAmplitude);
    EXPECT_EQ(actual.lowestFrequency, expected.lowestFrequency);
    EXPECT_EQ(actual.highestFrequency, expected.highestFrequency);
    EXPECT_EQ(actual.initialized, expected.initialized);
}

// A valid record with default fields loads over items set beforehand. Every item it leaves empty
// becomes empty, so loading replaces the whole state rather than merging into it. The flag is
// still taken as written.
TEST(Options, AbsentItemsLoadAbsent) {
    WorkingFolder folder;
    OptionsRecord record;
    record.useMicCompensationFile = true; // copied even without a file
    writeAll(folder.filePath(Options::fileName), optionsfile::encode(record));

    Options options;
    options.setRoomCorrectionRoot(QDir("/somewhere"));
    options.setMicCompensationFile(QFileInfo("/mic.txt"));
    options.setDriverType(Driver::ASIO);
    options.setPoints(std::make_shared<FrequencyAmplitudePoints>());
    Capture out(std::cout);
    options.initOptions();
    EXPECT_EQ(out.text(), "");
    EXPECT_FALSE(options.getRoomCorrectionRoot());
    EXPECT_FALSE(options.getRoomCorrectionRootPath());
    EXPECT_FALSE(options.getMicCompensationFile());
    EXPECT_FALSE(options.getMicCompensationFilePath());
    EXPECT_TRUE(options.isUseMicCompensationFile());
    EXPECT_FALSE(options.getDriverType());
    EXPECT_FALSE(options.getPoints());
}

// Each case gets a fresh folder and an object preset with /before and DIRECT_SOUND. After
// initOptions the output must have exactly two lines, one holding a tab-indented
// Options.initOptions frame. The root must be cleared, and the driver type must stay as it was.
TEST(Options, UnreadableFilesPrintTwoLinesAndKeepTheDefaults) {
    // The cases alter this valid record by replacing exact substrings. They assume the encoder
    // writes a colon and one blank after each key, null for an absent curve, and the driver as
    // "ASIO". If that layout changes, replace() matches nothing, the case becomes a valid file,
    // and the test fails.
    const QByteArray good = [] {
        OptionsRecord record;
        record.roomCorrectionRootPath = "/stored";
        record.driverType = Driver::ASIO;
        return optionsfile::encode(record);
    }();
    const struct {
        const char* what;
        std::optional<QByteArray> bytes; // nothing: no file at all
    } cases[] = {
        {"missing", std::nullopt},
        {"empty", QByteArray()},
        {"truncated", good.left(good.size() / 2)},
        {"not JSON", QByteArray("\xac\xed\x00\x05sr\x00\x07Options", 16)},
        {"a JSON list", "[1, 2, 3]"},
        {"JSON of another shape", "{\"roomCorrectionRootPath\": \"/x\"}"},
        {"a newer version", QByteArray(good).replace("\"version\": 1", "\"version\": 2")},
        {"driver type of the wrong type", QByteArray(good).replace("\"ASIO\"", "5")},
        {"unknown driver type", QByteArray(good).replace("\"ASIO\"", "\"WASAPI\"")},
        {"flag of the wrong type", QByteArray(good).replace("\"useMicCompensationFile\": false",
                                                            "\"useMicCompensationFile\": \"no\"")},
        {"curve of the wrong type",
         QByteArray(good).replace("\"points\": null", "\"points\": [1]")},
        {"a frequency too large to write",
         QByteArray(good).replace("\"points\": null", curve("1e300", "0"))},
        {"an extreme frequency too large to write",
         QByteArray(good).replace("\"points\": null", curve("100", "-1e19"))},
        {"point of the wrong type",
         QByteArray(good).replace(
             "\"points\": null",
             "\"points\": {\"faPoints\": [{\"frequency\": \"1\", \"amplitude\": 0}]}")},
    };
    for (const auto& c : cases) {
        WorkingFolder folder;
        if (c.bytes) {
            writeAll(folder.filePath(Options::fileName), *c.bytes);
        }
        Options options;
        options.setRoomCorrectionRoot(QDir("/before"));
        options.setDriverType(Driver::DIRECT_SOUND);
        Capture out(std::cout);
        options.initOptions();
        const std::string text = out.text();
        // The printed text follows the case name, so a failing count shows what was actually
        // written.
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2) << c.what << ": " << text;
        EXPECT_NE(text.find("\tat Options.initOptions"), std::string::npos) << c.what;
        EXPECT_FALSE(options.getRoomCorrectionRoot()) << c.what;
        EXPECT_FALSE(options.getRoomCorrectionRootPath()) << c.what;
        // Nothing of a damaged record is taken over.
        EXPECT_EQ(options.getDriverType(), Driver::DIRECT_SOUND) << c.what;
    }
}

// A record from encode({}) with its kind changed from Options to Curve is taken as not meant for
// Options. The preset root path stays and nothing is printed.
TEST(Options, ARecordOfAnotherKindChangesNothingAndPrintsNothing) {
    WorkingFolder folder;
    writeAll(folder.filePath(Options::fileName),
             QByteArray(optionsfile::encode({}))
                 .replace("\"record\": \"Options\"", "\"record\": \"Curve\""));
    Options options;
    options.setRoomCorrectionRoot(QDir("/before"));
    Capture out(std::cout);
    options.initOptions();
    EXPECT_EQ(out.text(), "");
    EXPECT_EQ(options.getRoomCorrectionRootPath(), "/before");
}

// With no root set, saveOptions prints a report naming Options.saveOptions but still writes the
// other items. The fresh object loading ASIO shows this.
TEST(Options, SavingWithoutDirectoryStillWritesTheFile) {
    WorkingFolder folder;
    Options options;
    options.setDriverType(Driver::ASIO);
    Capture out(std::cout);
    options.saveOptions();
    EXPECT_NE(out.text().find("\tat Options.saveOptions"), std::string::npos);
    Options loaded;
    loaded.initOptions();
    EXPECT_EQ(loaded.getDriverType(), Driver::ASIO);
    EXPECT_FALSE(loaded.getRoomCorrectionRootPath());
}

// A small record is saved first. A second save then has to write 2000 points whose amplitude -1/3
// has a long decimal text, so the encoding is well past 4096 bytes. The report must carry the
// system's strerror(EFBIG) text, and the file must still equal the first save's bytes. The failed
// write may neither cut nor replace the earlier file.
TEST(Options, AFailedSaveLeavesThePreviousFileWhole) {
    WorkingFolder folder;
    Options first;
    first.setRoomCorrectionRoot(QDir("/first"));
    first.saveOptions();
    const QByteArray previous = readAll(folder.filePath(Options::fileName));

    // The write of a large curve fails half-way, as on a full disk.
    Options second;
    second.setRoomCorrectionRoot(QDir("/second"));
    auto curve = std::make_shared<FrequencyAmplitudePoints>();
    for (int i = 0; i < 2000; ++i) {
        curve->addFrequencyAmplitudePoint({double(i), -1.0 / 3});
    }
    second.setPoints(curve);
    Capture out(std::cout);
    {
        // The limit is scoped to this block and ends before the file is read back, so readAll runs
        // without it.
        const FileSizeLimit fullDisk(4096);
        second.saveOptions();
    }

    EXPECT_NE(out.text().find("\tat Options.saveOptions"), std::string::npos) << out.text();
    // The system's own reason, as a full disk gives its own.
    EXPECT_NE(out.text().find(std::strerror(EFBIG)), std::string::npos) << out.text();
    EXPECT_EQ(readAll(folder.filePath(Options::fileName)), previous);
}

// Setters keep what they are given without checking that it exists. Paths come back with native
// separators, so the expected text goes through QDir::toNativeSeparators to hold on any platform.
// Setting only the flag leaves the mic file unset.
TEST(Options, SettersStoreWhatTheyAreGiven) {
    Options options;
    options.setRoomCorrectionRoot(QDir("/no/such/folder"));
    EXPECT_EQ(options.getRoomCorrectionRootPath(), QDir::toNativeSeparators("/no/such/folder"));
    options.setUseMicCompensationFile(true);
    EXPECT_TRUE(options.isUseMicCompensationFile());
    EXPECT_FALSE(options.getMicCompensationFile());
    options.setMicCompensationFile(QFileInfo("/mic/wm-61a.txt"));
    EXPECT_EQ(options.getMicCompensationFilePath(), QDir::toNativeSeparators("/mic/wm-61a.txt"));
    auto curve = std::make_shared<FrequencyAmplitudePoints>();
    options.setPoints(curve);
    EXPECT_EQ(options.getPoints(), curve); // the same object, not a copy
}
