#pragma once

#include <cstddef>
#include <span>
#include <vector>

/// The measurement tool's computation in its first, plainest form: every FFT as long as the
/// whole convolution, planned afresh; the sweep's level found with a complex exponential
/// per sample. Slow, but what the recorded impulse responses have always been, so the
/// tool's faster transforms are held to it.
namespace referencemeasurement {

/// A window of the linear convolution of a and b through one transform of the whole
/// convolution: count samples from sample `from`.
std::vector<float> convolve(std::span<const float> a, std::span<const float> b, long long from,
                            std::size_t count);

/// The impulse response the tool writes for a log sweep recorded on the simulated room.
std::vector<float> simulatedImpulseResponse(int rate, double startHz, double endHz, double seconds,
                                            int outputChannel, double levelDb);

} // namespace referencemeasurement
