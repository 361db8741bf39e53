#pragma once

#include <QString>

class Options;

/// Whether a rate can be processed: both impulse responses of the rate lie in the DRC
/// application directory's sample folder. Only existence counts, and both files are always
/// tested (left first). While the options hold no DRC application directory it fails.
/// Both filter tabs decide with it whether their generate controls are usable.
bool impulseResponsesExist(const Options& options, const QString& rate);
