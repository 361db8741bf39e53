/*
 * Holds the persistent settings behind one mutex and moves them to and from the options file
 * through optionsfile's encoding. initOptions decodes the whole file before copying anything in.
 * saveOptions snapshots every field under the lock into a record, then encodes and writes it
 * outside the lock. Each path setter also stores the path's native text form, which is what the
 * file keeps.
 */
#include "options.h"

#include "failurereport.h"
#include "nativepath.h"
#include "optionsfile.h"
#include "textfile.h"

#include <QFile>
#include <QMutexLocker>
#include <QSaveFile>

#include <iostream>

const QString Options::fileName = QStringLiteral("VelmoraOptions.data");

std::optional<Options::InterfaceDriverType> Options::getDriverType() const {
    QMutexLocker lock(&mutex);
    return driverType;
}

std::optional<QFileInfo> Options::getMicCompensationFile() const {
    QMutexLocker lock(&mutex);
    return micCompensationFile;
}

std::optional<QString> Options::getMicCompensationFilePath() const {
    QMutexLocker lock(&mutex);
    return micCompensationFilePath;
}

std::shared_ptr<FrequencyAmplitudePoints> Options::getPoints() const {
    QMutexLocker lock(&mutex);
    return points;
}

std::optional<QDir> Options::getRoomCorrectionRoot() const {
    QMutexLocker lock(&mutex);
    return roomCorrectionRoot;
}

std::optional<QString> Options::getRoomCorrectionRootPath() const {
    QMutexLocker lock(&mutex);
    return roomCorrectionRootPath;
}

bool Options::isUseMicCompensationFile() const {
    QMutexLocker lock(&mutex);
    return useMicCompensationFile;
}

void Options::setDriverType(InterfaceDriverType type) {
    QMutexLocker lock(&mutex);
    driverType = type;
}

void Options::setMicCompensationFile(const QFileInfo& file) {
    QMutexLocker lock(&mutex);
    micCompensationFile = file;
    micCompensationFilePath = platform::pathTextOf(file.filePath());
}

void Options::setPoints(std::shared_ptr<FrequencyAmplitudePoints> curve) {
    QMutexLocker lock(&mutex);
    points = std::move(curve);
}

void Options::setRoomCorrectionRoot(const QDir& folder) {
    QMutexLocker lock(&mutex);
    roomCorrectionRoot = folder;
    roomCorrectionRootPath = platform::pathTextOf(folder.path());
}

void Options::setUseMicCompensationFile(bool use) {
    QMutexLocker lock(&mutex);
    useMicCompensationFile = use;
}

void Options::initOptions() {
    std::optional<OptionsRecord> record;
    try {
        QFile file(fileName);
        // A missing file is thrown as a failure too, so it gets the same report and reset as a
        // read or decode failure.
        if (!file.exists()) {
            throw std::runtime_error(
                (fileName + QStringLiteral(" (No such file or directory)")).toStdString());
        }
        if (!file.open(QIODevice::ReadOnly)) {
            throw std::runtime_error(
                QStringLiteral("%1 (%2)").arg(fileName, file.errorString()).toStdString());
        }
        record = optionsfile::decode(file.readAll(), fileName);
    } catch (const std::exception& failure) {
        printFailure(std::cout, failure, "Options.initOptions");
        // After a failure only the directory is cleared; every other field keeps its value.
        QMutexLocker lock(&mutex);
        roomCorrectionRoot.reset();
        roomCorrectionRootPath.reset();
        return;
    }
    // decode gives no record when the file holds another record kind, and the object is then left
    // unchanged.
    if (!record) {
        return;
    }
    // The record was read whole before anything is copied, so a damaged file never
    // leaves this object half loaded.
    if (record->roomCorrectionRootPath) {
        // Goes through the setter, so the path text is regenerated from the restored QDir rather
        // than kept from the file.
        setRoomCorrectionRoot(QDir(*record->roomCorrectionRootPath));
    } else {
        QMutexLocker lock(&mutex);
        roomCorrectionRoot.reset();
        roomCorrectionRootPath.reset();
    }
    setUseMicCompensationFile(record->useMicCompensationFile);
    if (record->micCompensationFilePath) {
        setMicCompensationFile(QFileInfo(*record->micCompensationFilePath));
    } else {
        QMutexLocker lock(&mutex);
        micCompensationFile.reset();
        micCompensationFilePath.reset();
    }
    QMutexLocker lock(&mutex);
    driverType = record->driverType;
    // The curve is rebuilt as a new object, so a curve handed out earlier by getPoints stays alive
    // and unchanged for its holders.
    points = record->points ? std::make_shared<FrequencyAmplitudePoints>(*record->points) : nullptr;
}

void Options::saveOptions() {
    OptionsRecord record;
    {
        QMutexLocker lock(&mutex);
        // Saving moves the directory into its path text and then drops the QDir, so
        // getRoomCorrectionRoot is empty after a save until the directory is set or loaded again.
        if (roomCorrectionRoot) {
            roomCorrectionRootPath = platform::pathTextOf(roomCorrectionRoot->path());
            roomCorrectionRoot.reset();
        } else {
            // With no directory set, the absence is reported, but saving still goes on with the
            // path left empty.
            printFailure(std::cout, std::runtime_error("No DRC application directory is set"),
                         "Options.saveOptions");
            roomCorrectionRootPath.reset();
        }
        record.roomCorrectionRootPath = roomCorrectionRootPath;
        record.driverType = driverType;
        record.useMicCompensationFile = useMicCompensationFile;
        record.micCompensationFilePath = micCompensationFilePath;
        if (points) {
            record.points = points->stored();
        }
    }
    // QSaveFile replaces the old file only once the new one is complete on disk.
    QSaveFile file(fileName);
    const QByteArray bytes = optionsfile::encode(record);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) ||
        !platform::writeAllBytes(file, bytes) || !file.commit()) {
        // Open, write and commit failures are all reported the same way, and the previous file
        // stays in place.
        printFailure(std::cout,
                     std::runtime_error(
                         QStringLiteral("%1 (%2)").arg(fileName, file.errorString()).toStdString()),
                     "Options.saveOptions");
    }
}
