#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

#include <optional>
#include <stdexcept>

/// What the recording report "recordSweepOutput.txt" tells the two peak labels.
///
/// The first peak line or clipping warning of the report is the left loudspeaker's, every
/// later one the right loudspeaker's, the last one winning. A peak line whose level cannot
/// be read ends the reading there.
class SweepReport {
public:
    /// A label's new text and text colour.
    struct PeakLabel {
        QString text;
        QColor colour;
    };

    static const QColor orange; ///< (255, 200, 0): close to clipping, or weak
    static const QColor green;  ///< (0, 124, 0): a good level
    static const QColor red;    ///< (255, 0, 0): clipped, far too weak or unreadable

    /// Reads the report's lines in order.
    static SweepReport read(const QStringList& lines);

    /// The colour of a peak level in dB: orange from -3 up, green above -20 and below -3,
    /// orange above -35 up to -20, red at -35 or less and for a level that is not a number.
    static QColor peakColour(double level);

    /// The level text of a "Peak Mic level ( -12.0dB) ..." line: from the second character
    /// after its first "(" up to the second before its first ")", at most 5 characters.
    /// Throws std::invalid_argument when the brackets are missing or too close together.
    static QString levelText(const QString& line);

    std::optional<PeakLabel> left;
    std::optional<PeakLabel> right;
    /// How many lines were read, from the first: all of them, or those before a malformed
    /// peak line. These are the lines the console echoes.
    qsizetype linesRead = 0;
    /// Why the reading stopped early, if it did.
    std::optional<std::invalid_argument> failure;
};
