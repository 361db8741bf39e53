#pragma once

#include "devicedescription.h"

#include <ostream>
#include <string>
#include <vector>

/// Prints the device listing Velmora reads: one block per device, opened by a line
/// "Device: #N#", then the name, the probe status, the output and the input channel
/// count as "Label = value" lines, and a "Supported sample rates = ..." line that ends the
/// block. A device whose probe failed ends after its status. Lines outside the blocks are
/// for the reader; Velmora shows them on its console.
void printDeviceListing(std::ostream& out, const std::string& heading,
                        const std::vector<DeviceDescription>& devices);
