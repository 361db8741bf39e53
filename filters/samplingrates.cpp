/*
 * Resets the rate list and refills it with each rate's text from the shared rate table, in table
 * order.
 */
#include "samplingrates.h"

#include "filtergeneration.h"
#include "itemeventcombobox.h"

void initializeSamplingRates(platform::ItemEventComboBox& rates) {
    rates.removeAllItems();
    for (const SamplingRate rate : allSamplingRates) {
        rates.addItem(samplingRateText(rate));
    }
}
