/*
 * Turns the stored mic-compensation settings, and the outcome of the box's file dialog, into
 * Controls for the window to apply. The tick and approve steps also write the use flag and the
 * file into Options.
 */
#include "miccalibration.h"

#include "nativepath.h"
#include "options.h"

namespace miccalibration {

namespace {

QString labelText(const QString& caption, const std::optional<QString>& path) {
    // A held path follows the caption after one blank: "Mic calibration file:" with "cal.txt"
    // gives "Mic calibration file: cal.txt".
    return path ? caption + QLatin1Char(' ') + *path : caption;
}

} // namespace

QString calibrationLabelText(const std::optional<QString>& path) {
    return labelText(QStringLiteral("Mic calibration file:"), path);
}

QString compensationLabelText(const std::optional<QString>& path) {
    return labelText(QStringLiteral("Mic compensation file:"), path);
}

Controls atStart(const Options& options) {
    const std::optional<QString> path = options.getMicCompensationFilePath();
    // A use flag that is switched on while no file is held still starts unticked and disabled.
    const bool inUse = options.isUseMicCompensationFile() && path.has_value();
    // The start label always uses the calibration caption; it is the bare caption when no file is
    // held.
    return {inUse, inUse, calibrationLabelText(path)};
}

Controls afterTicking(Options& options, const std::optional<QFileInfo>& approved) {
    if (approved) {
        options.setUseMicCompensationFile(true);
        options.setMicCompensationFile(*approved);
        // A path no command line can carry would fail every run; say so now.
        platform::warnUnlessFitsOnCommandLine(options.getMicCompensationFilePath().value_or(""));
    } else if (options.getMicCompensationFilePath()) {
        options.setUseMicCompensationFile(true);
    } else {
        // Nothing is written to the options here, so the use flag keeps whatever value it had.
        return {false, false, compensationLabelText(std::nullopt)};
    }
    // The path is read back from the options rather than taken from the approved file, so the
    // label shows what was stored.
    return {true, true, compensationLabelText(options.getMicCompensationFilePath())};
}

Controls afterUnticking(Options& options) {
    options.setUseMicCompensationFile(false);
    // No label text is given, so the window keeps the caption and path the label already shows.
    return {false, false, std::nullopt};
}

} // namespace miccalibration
