/*
 * Converts between an options record and an indented JSON document that carries a format name, a
 * version and a record kind beside the fields. encode writes every key, storing null for absent
 * values and always null for roomCorrectionRoot and micCompensationFile. decode throws for text
 * that is not JSON or has another format or version, and returns nothing for another record kind.
 * Otherwise it reads each field through checked readers that throw Damaged at the first bad value,
 * which decode turns into a failure naming the file. Nothing is returned until the whole record
 * has been read.
 */
#include "optionsfile.h"

#include "numbertext.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <cmath>
#include <stdexcept>

namespace optionsfile {

namespace {

// decode rejects a file whose format name or version differs, so changing either makes existing
// files unreadable.
const QString formatName = QStringLiteral("Velmora options");
constexpr int formatVersion = 1;
// A differing record kind is not an error; decode then returns no record.
const QString recordKind = QStringLiteral("Options");

// Reading stops at the first damage; the reader prefixes the file's name.
class Damaged : public std::runtime_error {
public:
    explicit Damaged(const QString& what) : std::runtime_error(what.toStdString()) {}
};

// Because damaged is noreturn, the readers need no value after calling it in a failing branch.
[[noreturn]] void damaged(const QString& what) {
    throw Damaged(what);
}

QJsonValue optionalText(const std::optional<QString>& text) {
    return text ? QJsonValue(*text) : QJsonValue(QJsonValue::Null);
}

std::optional<QString> readOptionalText(const QJsonObject& object, const QString& key) {
    const QJsonValue value = object.value(key);
    // A missing key and an explicit null both read as absent, so files lacking these keys still
    // load.
    if (value.isNull() || value.isUndefined()) {
        return std::nullopt;
    }
    if (!value.isString()) {
        damaged(key + QStringLiteral(" is not a text"));
    }
    return value.toString();
}

double readDouble(const QJsonObject& object, const QString& key) {
    const QJsonValue value = object.value(key);
    // Only JSON numbers pass; a number written as text, such as "1.5", is damage.
    if (!value.isDouble()) {
        damaged(key + QStringLiteral(" is not a number"));
    }
    return value.toDouble();
}

// The target points file takes each frequency as a whole number; a value beyond what
// that conversion holds (1e300 in a hand-edited file) would be written as nonsense.
double readFrequency(const QJsonObject& object, const QString& key) {
    const double value = readDouble(object, key);
    // isConvertible rejects NaN, infinities and values whose whole part lies outside long long.
    if (!numbertext::isConvertible(value)) {
        damaged(key + QStringLiteral(" is out of range: ") + QString::number(value));
    }
    return value;
}

double readAmplitude(const QJsonObject& object, const QString& key) {
    const double value = readDouble(object, key);
    if (!std::isfinite(value)) {
        damaged(key + QStringLiteral(" is not finite"));
    }
    return value;
}

bool readBool(const QJsonObject& object, const QString& key) {
    const QJsonValue value = object.value(key);
    if (!value.isBool()) {
        damaged(key + QStringLiteral(" is not true or false"));
    }
    return value.toBool();
}

QJsonValue encodePoints(const std::optional<FrequencyAmplitudePoints::Stored>& points) {
    // A curve absent from the record is written as null.
    if (!points) {
        return QJsonValue(QJsonValue::Null);
    }
    QJsonArray list;
    // Points are written in the curve's stored order, and decodePoints appends them back in that
    // order without sorting.
    for (const FrequencyAmplitudePoint& point : points->points) {
        list.append(QJsonObject{{QStringLiteral("frequency"), point.getFrequency()},
                                {QStringLiteral("amplitude"), point.getAmplitude()}});
    }
    return QJsonObject{{QStringLiteral("faPoints"), list},
                       {QStringLiteral("lowestAmplitude"), points->lowestAmplitude},
                       {QStringLiteral("highestAmplitude"), points->highestAmplitude},
                       {QStringLiteral("lowestFrequency"), points->lowestFrequency},
                       {QStringLiteral("highestFrequency"), points->highestFrequency},
                       {QStringLiteral("initialized"), points->initialized}};
}

std::optional<FrequencyAmplitudePoints::Stored> decodePoints(const QJsonValue& value) {
    if (value.isNull() || value.isUndefined()) {
        return std::nullopt;
    }
    // A value that is present but not an object is damage, unlike null, which means no curve.
    if (!value.isObject()) {
        damaged(QStringLiteral("points is not a curve"));
    }
    const QJsonObject object = value.toObject();
    const QJsonValue list = object.value(QStringLiteral("faPoints"));
    if (!list.isArray()) {
        damaged(QStringLiteral("faPoints is not a list"));
    }
    FrequencyAmplitudePoints::Stored stored;
    for (const QJsonValue& entry : list.toArray()) {
        if (!entry.isObject()) {
            damaged(QStringLiteral("a point is not a frequency and an amplitude"));
        }
        const QJsonObject point = entry.toObject();
        stored.points.append(
            FrequencyAmplitudePoint(readFrequency(point, QStringLiteral("frequency")),
                                    readAmplitude(point, QStringLiteral("amplitude"))));
    }
    // The extremes are read as written, not recomputed from the points, so nothing checks that
    // they agree with the list.
    stored.lowestAmplitude = readAmplitude(object, QStringLiteral("lowestAmplitude"));
    stored.highestAmplitude = readAmplitude(object, QStringLiteral("highestAmplitude"));
    stored.lowestFrequency = readFrequency(object, QStringLiteral("lowestFrequency"));
    stored.highestFrequency = readFrequency(object, QStringLiteral("highestFrequency"));
    stored.initialized = readBool(object, QStringLiteral("initialized"));
    return stored;
}

} // namespace

QByteArray encode(const OptionsRecord& record) {
    QJsonValue driver(QJsonValue::Null);
    // An absent driver type is written as null; any value other than ASIO is written as
    // DIRECT_SOUND.
    if (record.driverType) {
        driver = *record.driverType == InterfaceDriverType::ASIO ? QStringLiteral("ASIO")
                                                                 : QStringLiteral("DIRECT_SOUND");
    }
    const QJsonObject document{
        {QStringLiteral("format"), formatName},
        {QStringLiteral("version"), formatVersion},
        {QStringLiteral("record"), recordKind},
        {QStringLiteral("roomCorrectionRoot"), QJsonValue(QJsonValue::Null)},
        {QStringLiteral("roomCorrectionRootPath"), optionalText(record.roomCorrectionRootPath)},
        {QStringLiteral("driverType"), driver},
        {QStringLiteral("useMicCompensationFile"), record.useMicCompensationFile},
        {QStringLiteral("micCompensationFile"), QJsonValue(QJsonValue::Null)},
        {QStringLiteral("micCompensationFilePath"), optionalText(record.micCompensationFilePath)},
        {QStringLiteral("points"), encodePoints(record.points)},
    };
    return QJsonDocument(document).toJson(QJsonDocument::Indented);
}

std::optional<OptionsRecord> decode(const QByteArray& bytes, const QString& fileName) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    // A syntax error is reported with Qt's message and the byte offset where parsing stopped.
    if (error.error != QJsonParseError::NoError) {
        throw std::runtime_error(QStringLiteral("%1 is not an options file: %2 at offset %3")
                                     .arg(fileName, error.errorString())
                                     .arg(error.offset)
                                     .toStdString());
    }
    // document.object() gives an empty object for an array document, and the isObject check then
    // rejects it.
    const QJsonObject object = document.object();
    if (!document.isObject() || object.value(QStringLiteral("format")) != formatName ||
        object.value(QStringLiteral("version")) != formatVersion) {
        throw std::runtime_error(
            QStringLiteral("%1 is of another format").arg(fileName).toStdString());
    }
    // Checked only after the format, so a file of this format holding another record kind loads
    // nothing and reports nothing.
    if (object.value(QStringLiteral("record")) != recordKind) {
        return std::nullopt;
    }

    try {
        OptionsRecord record;
        record.roomCorrectionRootPath =
            readOptionalText(object, QStringLiteral("roomCorrectionRootPath"));
        const std::optional<QString> driver =
            readOptionalText(object, QStringLiteral("driverType"));
        // Comparing an optional with a string is false when it is empty, so an absent driver type
        // falls through all three branches and stays unset.
        if (driver == QStringLiteral("ASIO")) {
            record.driverType = InterfaceDriverType::ASIO;
        } else if (driver == QStringLiteral("DIRECT_SOUND")) {
            record.driverType = InterfaceDriverType::DIRECT_SOUND;
        } else if (driver) {
            damaged(QStringLiteral("unknown driver type ") + *driver);
        }
        // useMicCompensationFile is required: a missing key reads as undefined, which is not a
        // bool, so it counts as damage.
        record.useMicCompensationFile = readBool(object, QStringLiteral("useMicCompensationFile"));
        record.micCompensationFilePath =
            readOptionalText(object, QStringLiteral("micCompensationFilePath"));
        record.points = decodePoints(object.value(QStringLiteral("points")));
        return record;
    } catch (const Damaged& damage) {
        // Only Damaged is caught here, and its message becomes the file name followed by "is
        // damaged:" and the reason; other failures pass through unchanged.
        throw std::runtime_error(QStringLiteral("%1 is damaged: %2")
                                     .arg(fileName, QString::fromStdString(damage.what()))
                                     .toStdString());
    }
}

} // namespace optionsfile
