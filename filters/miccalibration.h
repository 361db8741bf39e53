#pragma once

#include <QFileInfo>
#include <QString>

#include <optional>

class Options;

/// The microphone calibration controls of the standard tab, decided without a window:
/// whether the "Use Microphone Calibration File" box is ticked, and how the label beneath
/// it looks. The settings themselves live in the options.
namespace miccalibration {

/// How the box and the label look after a step.
struct Controls {
    bool ticked = false;
    bool labelEnabled = false;
    /// Absent: the label keeps the text it has.
    std::optional<QString> labelText;
};

/// The label as the tab first shows it: "Mic calibration file: " followed by the path
/// text, or "Mic calibration file:" without a file.
QString calibrationLabelText(const std::optional<QString>& path);

/// The label once the box has been used: "Mic compensation file: " followed by the path
/// text, or "Mic compensation file:" without a file.
QString compensationLabelText(const std::optional<QString>& path);

/// The controls at the tab's construction, from the options as loaded: ticked and
/// enabled only when the use is switched on and a file is held.
Controls atStart(const Options& options);

/// The user ticked the box and the file dialog ended, with the file the user approved or
/// without one. An approved file is stored and switched on; without one a held file is
/// switched on again, and with no file held the box is unticked and the options stay.
Controls afterTicking(Options& options, const std::optional<QFileInfo>& approved);

/// The user unticked the box: the use is switched off, the label disabled; its text and
/// the held file stay.
Controls afterUnticking(Options& options);

} // namespace miccalibration
