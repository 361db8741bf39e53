#pragma once

namespace platform {
class ItemEventComboBox;
}

/// Fills a filter tab's rate list: empties it, then adds "44100", "48000", "88200" and
/// "96000" in this order. The first entry added to the empty list selects itself, so the
/// tab's rate handler runs once with 44100.
void initializeSamplingRates(platform::ItemEventComboBox& rates);
