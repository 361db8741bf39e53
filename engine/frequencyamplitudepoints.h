#pragma once

#include "frequencyamplitudepoint.h"

#include <QList>
#include <QRecursiveMutex>

#include <mutex>

/// A target curve: points kept in ascending order of their whole-hertz frequency, with
/// the extremes of everything ever added.
///
/// The curve is edited on the GUI thread while a filter run reads it on its own thread,
/// so every operation takes the curve's lock and readers get copies, never the live list.
class FrequencyAmplitudePoints {
public:
    FrequencyAmplitudePoints() = default;
    FrequencyAmplitudePoints(const FrequencyAmplitudePoints&) = delete;
    FrequencyAmplitudePoints& operator=(const FrequencyAmplitudePoints&) = delete;

    /// The stored state of a curve as the options file holds it, restored unchanged.
    struct Stored {
        QList<FrequencyAmplitudePoint> points;
        double lowestAmplitude = 0.0;
        double highestAmplitude = 0.0;
        double lowestFrequency = 0.0;
        double highestFrequency = 0.0;
        bool initialized = false;
    };
    explicit FrequencyAmplitudePoints(const Stored& stored);
    Stored stored() const;

    /// Appends the point, widens the extremes and sorts again (stable, by whole hertz).
    void addFrequencyAmplitudePoint(const FrequencyAmplitudePoint& point);

    /// 0-based position of the first point near (frequency, amplitude), or -1. The
    /// tolerance depends on the searched frequency; the amplitude must match exactly
    /// except at 21000 and 22050 Hz, whose points may be moved up and down.
    int findSimilarPoint(double frequency, double amplitude) const;

    /// The point at position n, counted from 1.
    FrequencyAmplitudePoint getFrequencyAmplitudePoint(int n) const;

    int getNumberOfFrequencyDataPoints() const;

    /// A copy of the points in sorted order, taken under the curve's lock.
    QList<FrequencyAmplitudePoint> getPoints() const;

    /// Removes the point at a position counted from 0; the extremes stay as they were.
    void removePoint(int position);

    /// Held while one edit makes several calls (a point moved is a removal and an
    /// addition), so that a reader on another thread sees the curve before or after the
    /// edit, never half-way. The holder's own calls go on as usual.
    [[nodiscard]] std::unique_lock<QRecursiveMutex> holdForEdit();

    double getLowestAmplitude() const;
    double getHighestAmplitude() const;
    double getLowestFrequency() const;
    double getHighestFrequency() const;
    bool isInitialized() const;

    /// The tolerance in Hz within which findSimilarPoint accepts a point near frequency f.
    static double similarityTolerance(double frequency);

private:
    mutable QRecursiveMutex mutex;
    QList<FrequencyAmplitudePoint> faPoints;
    double lowestAmplitude = 0.0;
    double highestAmplitude = 0.0;
    double lowestFrequency = 0.0;
    double highestFrequency = 0.0;
    bool initialized = false;
};
