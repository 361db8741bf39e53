#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace fftconvolution {

/// A window of the linear convolution of two signals: count samples starting at sample
/// `from` (which may be negative; samples outside the convolution are 0). Computed in
/// double precision through one FFT of the whole convolution, which for minute-long
/// signals is hundreds of times faster than the direct sum.
std::vector<float> convolve(std::span<const float> a, std::span<const float> b, long long from,
                            std::size_t count);

/// The smallest even length from `minimum` on whose prime factors are all at most 7:
/// FFTW is fast for those, and they waste far less memory than powers of two.
std::size_t fftLength(std::size_t minimum);

} // namespace fftconvolution
