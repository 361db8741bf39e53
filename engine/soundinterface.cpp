/*
 * Keeps a device's rate list down to the four rates in the table below, in the table's order, and
 * answers whether a rate text is in that list. A device that was never given a list answers no to
 * every rate.
 */
#include "soundinterface.h"

#include <stdexcept>

namespace {

const QStringList supportedRates{QStringLiteral("44100"), QStringLiteral("48000"),
                                 QStringLiteral("88200"), QStringLiteral("96000")};

} // namespace

bool SoundInterface::handlesSampleRate(const QString& rate) const {
    if (!supportedSampleRates) {
        return false;
    }
    for (const QString& entry : *supportedSampleRates) {
        if (entry.compare(rate, Qt::CaseInsensitive) == 0) {
            return true;
        }
    }
    return false;
}

void SoundInterface::setSupportedSampleRates(const QStringList& rates) {
    if (rates.isEmpty()) {
        throw std::out_of_range("A rates line without any entry");
    }
    // A device that reports the range "100 200000" handles every rate in between.
    if (rates.first().compare(QStringLiteral("100"), Qt::CaseInsensitive) == 0) {
        if (rates.size() < 2) {
            throw std::out_of_range("A rates line that names \"100\" alone");
        }
        if (rates.at(1).compare(QStringLiteral("200000"), Qt::CaseInsensitive) == 0) {
            supportedSampleRates = supportedRates;
            return;
        }
    }
    QStringList kept;
    // The loop walks the table, not the input, so the kept list follows the table's order and
    // holds each rate once. For example, the line "96000 44100 44100 32000" keeps 44100 and then
    // 96000.
    for (const QString& rate : supportedRates) {
        if (rates.contains(rate)) {
            kept.append(rate);
        }
    }
    supportedSampleRates = kept;
}
