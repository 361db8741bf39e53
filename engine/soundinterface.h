#pragma once

#include <QString>
#include <QStringList>

#include <optional>

/// One sound device as the measurement tool's listing reports it.
///
/// A device whose probe failed keeps both channel counts at -1 and has no rate list; every
/// other device has a rate list, possibly empty, holding only the four rates Velmora
/// supports, each once, in the order 44100, 48000, 88200, 96000.
class SoundInterface {
public:
    int getDeviceNumber() const { return deviceNumber; }
    int getInputChannels() const { return inputChannels; }
    const std::optional<QString>& getName() const { return name; }
    int getOutputChannels() const { return outputChannels; }
    const std::optional<QStringList>& getSupportedSampleRates() const {
        return supportedSampleRates;
    }
    /// True when the rate list holds the rate text (letter case ignored); false for a
    /// device without a rate list.
    bool handlesSampleRate(const QString& rate) const;
    bool isProbeStatusSuccessful() const { return probeStatusSuccessful; }
    void setDeviceNumber(int number) { deviceNumber = number; }
    void setInputChannels(int channels) { inputChannels = channels; }
    void setName(const QString& deviceName) { name = deviceName; }
    void setOutputChannels(int channels) { outputChannels = channels; }
    void setProbeStatusSuccessful(bool successful) { probeStatusSuccessful = successful; }
    /// Takes the entries of a listing's rates line (at least one). The pair "100" "200000"
    /// at its start stands for every rate; otherwise the four supported rates listed are
    /// kept and every other entry is dropped. Throws std::out_of_range when the line names
    /// "100" alone, as the listing's grammar has no meaning for that.
    void setSupportedSampleRates(const QStringList& rates);

private:
    std::optional<QString> name;
    int deviceNumber = -1;
    bool probeStatusSuccessful = false;
    int outputChannels = -1;
    int inputChannels = -1;
    std::optional<QStringList> supportedSampleRates;
};
