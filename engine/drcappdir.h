#pragma once

#include "interfacedrivertype.h"

#include <QString>

#include <optional>

class Options;

/// A loudspeaker of the stereo pair; its word ("Left", "Right") starts the names of its files.
enum class Speaker { Left, Right };

/// Where everything lies: the tools and their data in fixed sub-folders of the DRC
/// application directory, and the batch files and tool reports in the working directory.
///
/// Every path is the directory's path text joined with a fixed tail ("\drc-3.2.3\sample"),
/// by plain joining of texts and with Windows separators, as the batch files and command
/// lines carry them; file-system calls turn them into native paths (platform::nativePath).
/// Names of files in the working directory are bare names.
class DrcAppDir {
public:
    explicit DrcAppDir(QString rootPath);

    /// The directory the options hold now. Throws std::runtime_error when none is set, and
    /// platform::UnfitPathError when its path text cannot go into a command line.
    static DrcAppDir of(const Options& options);

    /// "\drc-3.2.3\sample": DRC with its configurations, the impulse responses, the target
    /// points file.
    QString sampleFolder() const;
    /// "\ConvolverFilters": where the filters land.
    QString outputFolder() const;
    /// A file in the output folder.
    QString outputFile(const QString& name) const;
    /// "\sox-14.3.2\sox.exe".
    QString soxProgram() const;
    /// "\Rec_imp.win32": the measurement tool, where it writes its recordings.
    QString measurementFolder() const;
    /// The measurement tool for the driver type, in the measurement folder.
    QString measurementTool(std::optional<InterfaceDriverType> driverType) const;
    /// "VelmoraCustomizedPoints.txt" in the sample folder, which DRC reads.
    QString targetPointsFile() const;
    /// A speaker's impulse response of a rate in the sample folder.
    QString impulseResponseFile(Speaker speaker, const QString& rate) const;

    /// "Left" or "Right".
    static QString speakerWord(Speaker speaker);
    /// "rec_impAsio.exe" for ASIO, "rec_impDS.exe" for everything else, unset included.
    static QString measurementToolName(std::optional<InterfaceDriverType> driverType);
    /// "LeftSpeakerImpulseResponse44100.pcm".
    static QString impulseResponseName(Speaker speaker, const QString& rate);
    /// A channel filter as DRC writes it: "LeftSpeaker44100SOFT.pcm", "…CUSTOM_2.pcm".
    static QString channelFilterName(Speaker speaker, const QString& rate, const QString& tag);
    /// "Stereo44100SOFT.wav", "Stereo44100CUSTOM_2.wav".
    static QString stereoWavName(const QString& rate, const QString& tag);
    /// The DRC configuration of a filter type: "soft44100.drc".
    static QString configurationName(const QString& typeName, const QString& rate);

    // Names in the working directory.

    /// "PellwickRunDRCLeftsoft_44100.bat".
    static QString drcBatchName(Speaker speaker, const QString& typeName, const QString& rate);
    /// "drcOutputLeft44100soft.txt".
    static QString drcLogName(Speaker speaker, const QString& typeName, const QString& rate);
    static const QString listingReportName; ///< "recImpOutput.txt"
    static const QString recordBatchName;   ///< "PellwickRecordSweep.bat"
    static const QString recordReportName;  ///< "recordSweepOutput.txt"

private:
    QString rootPath;
};
