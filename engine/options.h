#pragma once

#include "frequencyamplitudepoints.h"
#include "interfacedrivertype.h"

#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QString>

#include <memory>
#include <optional>

/// The settings that outlive one run: the DRC application directory, the driver type
/// that picks the measurement tool, the microphone calibration file and the target curve.
///
/// One object exists per run, shared by reference. Filter runs read it from their own
/// threads while the GUI changes it, so every field is read and written under one lock.
class Options {
public:
    using InterfaceDriverType = ::InterfaceDriverType;

    /// The name of the options file in the working directory.
    static const QString fileName;

    Options() = default;
    Options(const Options&) = delete;
    Options& operator=(const Options&) = delete;

    std::optional<InterfaceDriverType> getDriverType() const;
    std::optional<QFileInfo> getMicCompensationFile() const;
    std::optional<QString> getMicCompensationFilePath() const;
    std::shared_ptr<FrequencyAmplitudePoints> getPoints() const;
    std::optional<QDir> getRoomCorrectionRoot() const;
    std::optional<QString> getRoomCorrectionRootPath() const;
    /// Loads the options file of the working directory into this object.
    void initOptions();
    bool isUseMicCompensationFile() const;
    /// Writes this object to the options file of the working directory.
    void saveOptions();
    void setDriverType(InterfaceDriverType driverType);
    void setMicCompensationFile(const QFileInfo& file);
    void setPoints(std::shared_ptr<FrequencyAmplitudePoints> points);
    void setRoomCorrectionRoot(const QDir& folder);
    void setUseMicCompensationFile(bool use);

private:
    mutable QMutex mutex;
    std::optional<QDir> roomCorrectionRoot;
    std::optional<QString> roomCorrectionRootPath;
    std::optional<InterfaceDriverType> driverType;
    bool useMicCompensationFile = false;
    std::optional<QFileInfo> micCompensationFile;
    std::optional<QString> micCompensationFilePath;
    std::shared_ptr<FrequencyAmplitudePoints> points;
};
