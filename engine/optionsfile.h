#pragma once

#include "frequencyamplitudepoints.h"
#include "interfacedrivertype.h"

#include <QByteArray>

#include <optional>

/// What the options file stores: the settings record, directory and calibration file as
/// path texts only (loading rebuilds the references from them).
struct OptionsRecord {
    std::optional<QString> roomCorrectionRootPath;
    std::optional<InterfaceDriverType> driverType;
    bool useMicCompensationFile = false;
    std::optional<QString> micCompensationFilePath;
    std::optional<FrequencyAmplitudePoints::Stored> points;
};

/// The options file's encoding: one versioned JSON document.
namespace optionsfile {

QByteArray encode(const OptionsRecord& record);

/// Reads a document. Gives nothing for a document of ours that holds a record of another
/// kind; throws std::runtime_error, naming the file as fileName, for anything that is not
/// a readable options document.
std::optional<OptionsRecord> decode(const QByteArray& bytes, const QString& fileName);

} // namespace optionsfile
