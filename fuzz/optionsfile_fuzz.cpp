// The options file, which a user may edit by hand or which a crash may have left damaged.
#include "fuzzinput.h"
#include "optionsfile.h"
#include "targets.h"

#include <cmath>
#include <stdexcept>

namespace {

bool sameRecord(const OptionsRecord& a, const OptionsRecord& b) {
    const bool sameCurve =
        a.points.has_value() == b.points.has_value() &&
        (!a.points || (a.points->points == b.points->points &&
                       a.points->lowestAmplitude == b.points->lowestAmplitude &&
                       a.points->highestAmplitude == b.points->highestAmplitude &&
                       a.points->lowestFrequency == b.points->lowestFrequency &&
                       a.points->highestFrequency == b.points->highestFrequency &&
                       a.points->initialized == b.points->initialized));
    return sameCurve && a.roomCorrectionRootPath == b.roomCorrectionRootPath &&
           a.driverType == b.driverType && a.useMicCompensationFile == b.useMicCompensationFile &&
           a.micCompensationFilePath == b.micCompensationFilePath;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::optional<OptionsRecord> record;
    try {
        record = optionsfile::decode(fuzzinput::bytes(data, size), QStringLiteral("fuzz"));
    } catch (const std::runtime_error&) {
        return 0;
    }
    if (!record) {
        return 0;
    }
    // What is read is saved again unchanged at the end of the run.
    const std::optional<OptionsRecord> again =
        optionsfile::decode(optionsfile::encode(*record), QStringLiteral("fuzz"));
    fuzzinput::require(again && sameRecord(*again, *record), "a record read is saved unchanged");

    // Its curve can be written as a target points file: every frequency in between the
    // first and the last two is its own whole part.
    if (record->points) {
        const QList<FrequencyAmplitudePoint> points = record->points->points;
        const QStringList lines = Targets::targetPointsLines(points, 44100);
        fuzzinput::require(lines.size() == points.size(), "one line per point");
        for (qsizetype i = 1; i + 2 < points.size(); ++i) {
            bool whole = false;
            const long long written =
                lines.at(i).section(QLatin1Char(' '), 0, 0).toLongLong(&whole);
            fuzzinput::require(whole && double(written) == std::trunc(points.at(i).getFrequency()),
                               "a frequency is written as its whole part");
        }
    }
    return 0;
}
