#pragma once

/// One point of a target curve: a frequency in Hz and the wanted level there in dB.
class FrequencyAmplitudePoint {
public:
    FrequencyAmplitudePoint(double frequency, double amplitude)
        : frequency(frequency), amplitude(amplitude) {}

    double getFrequency() const { return frequency; }
    double getAmplitude() const { return amplitude; }

    bool operator==(const FrequencyAmplitudePoint&) const = default;

private:
    double frequency;
    double amplitude;
};
