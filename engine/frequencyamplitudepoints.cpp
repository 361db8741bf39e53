/*
 * Keeps a target curve's points sorted by truncated frequency, with extremes that only widen,
 * behind one recursive lock taken by every accessor and mutator. The Stored constructor and
 * stored() carry the state in and out unchanged. holdForEdit returns that same lock so a caller
 * can group a removal and an addition, and because the lock is recursive the holder's own calls
 * still proceed.
 */
#include "frequencyamplitudepoints.h"

#include "numbertext.h"

#include <QMutexLocker>

#include <algorithm>

// Takes points and extremes as given, neither sorting again nor recomputing the extremes.
FrequencyAmplitudePoints::FrequencyAmplitudePoints(const Stored& stored)
    : faPoints(stored.points), lowestAmplitude(stored.lowestAmplitude),
      highestAmplitude(stored.highestAmplitude), lowestFrequency(stored.lowestFrequency),
      highestFrequency(stored.highestFrequency), initialized(stored.initialized) {}

FrequencyAmplitudePoints::Stored FrequencyAmplitudePoints::stored() const {
    QMutexLocker<QRecursiveMutex> lock(&mutex);
    return {faPoints,        lowestAmplitude,  highestAmplitude,
            lowestFrequency, highestFrequency, initialized};
}

void FrequencyAmplitudePoints::addFrequencyAmplitudePoint(const FrequencyAmplitudePoint& point) {
    QMutexLocker<QRecursiveMutex> lock(&mutex);
    faPoints.append(point);
    const double f = point.getFrequency();
    const double a = point.getAmplitude();
    // The first point ever added sets all four extremes; after that each only widens. Example:
    // adding (50, -3) then (20, 2) gives frequencies 20..50 and amplitudes -3..2.
    if (initialized) {
        if (f < lowestFrequency) {
            lowestFrequency = f;
        }
        if (f > highestFrequency) {
            highestFrequency = f;
        }
        if (a < lowestAmplitude) {
            lowestAmplitude = a;
        }
        if (a > highestAmplitude) {
            highestAmplitude = a;
        }
    } else {
        lowestAmplitude = highestAmplitude = a;
        lowestFrequency = highestFrequency = f;
        initialized = true;
    }
    // The sort compares truncated frequencies, so 100.2 and 100.9 count as equal and keep their
    // insertion order because the sort is stable.
    std::stable_sort(faPoints.begin(), faPoints.end(),
                     [](const FrequencyAmplitudePoint& x, const FrequencyAmplitudePoint& y) {
                         return numbertext::dropFraction(x.getFrequency()) <
                                numbertext::dropFraction(y.getFrequency());
                     });
}

double FrequencyAmplitudePoints::similarityTolerance(double f) {
    // Frequencies below zero or above 20000 Hz get a narrow 1 Hz band; inside that range the band
    // widens with frequency, so 100 gives 4 and 500 gives 20.
    if (f < 0 || f > 20000) {
        return 1;
    }
    if (f <= 100) {
        return 4;
    }
    if (f <= 400) {
        return 16;
    }
    if (f <= 1000) {
        return 20;
    }
    if (f <= 6000) {
        return 200;
    }
    return 600;
}

int FrequencyAmplitudePoints::findSimilarPoint(double f, double a) const {
    QMutexLocker<QRecursiveMutex> lock(&mutex);
    const double t = similarityTolerance(f);
    // At these two frequencies a point matches whatever its amplitude; their tolerance is 1 Hz,
    // since both lie above 20000.
    const bool anyAmplitude = f == 21000 || f == 22050;
    for (int i = 0; i < faPoints.size(); ++i) {
        const FrequencyAmplitudePoint& p = faPoints.at(i);
        // The window is open at both ends: with f = 500 and tolerance 20, a point at 480 or 520 is
        // missed and one at 481 is found.
        if (p.getFrequency() - t < f && p.getFrequency() + t > f &&
            (anyAmplitude || p.getAmplitude() == a)) {
            return i;
        }
    }
    return -1;
}

FrequencyAmplitudePoint FrequencyAmplitudePoints::getFrequencyAmplitudePoint(int n) const {
    QMutexLocker<QRecursiveMutex> lock(&mutex);
    // Counts from 1, unlike removePoint and findSimilarPoint, which count from 0.
    return faPoints.at(n - 1);
}

int FrequencyAmplitudePoints::getNumberOfFrequencyDataPoints() const {
    QMutexLocker<QRecursiveMutex> lock(&mutex);
    return int(faPoints.size());
}

QList<FrequencyAmplitudePoint> FrequencyAmplitudePoints::getPoints() const {
    QMutexLocker<QRecursiveMutex> lock(&mutex);
    return faPoints;
}

void FrequencyAmplitudePoints::removePoint(int position) {
    QMutexLocker<QRecursiveMutex> lock(&mutex);
    faPoints.removeAt(position);
}

double FrequencyAmplitudePoints::getLowestAmplitude() const {
    QMutexLocker<QRecursiveMutex> lock(&mutex);
    return lowestAmplitude;
}

double FrequencyAmplitudePoints::getHighestAmplitude() const {
    QMutexLocker<QRecursiveMutex> lock(&mutex);
    return highestAmplitude;
}

double FrequencyAmplitudePoints::getLowestFrequency() const {
    QMutexLocker<QRecursiveMutex> lock(&mutex);
    return lowestFrequency;
}

double FrequencyAmplitudePoints::getHighestFrequency() const {
    QMutexLocker<QRecursiveMutex> lock(&mutex);
    return highestFrequency;
}

bool FrequencyAmplitudePoints::isInitialized() const {
    QMutexLocker<QRecursiveMutex> lock(&mutex);
    return initialized;
}

std::unique_lock<QRecursiveMutex> FrequencyAmplitudePoints::holdForEdit() {
    return std::unique_lock<QRecursiveMutex>(mutex);
}
