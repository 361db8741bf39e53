#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace fftconvolution {

/// A window of the linear convolution of two signals: count samples starting at sample
/// `from` (which may be negative; samples outside the convolution are 0). Computed in
/// double precision with FFTs, which for minute-long signals is hundreds of times faster
/// than the direct sum.
///
/// A short signal (a room's response) is applied to a long one block by block, by
/// overlap-add, in transforms that fit the processor's caches. Two long signals (a
/// recording and an inverse sweep) go through one transform, only as long as keeps the
/// wrap-around of circular convolution out of the window.
std::vector<float> convolve(std::span<const float> a, std::span<const float> b, long long from,
                            std::size_t count);

/// The smallest even length from `minimum` on whose prime factors are all at most 7:
/// FFTW is fast for those, and they waste far less memory than powers of two.
std::size_t fftLength(std::size_t minimum);

} // namespace fftconvolution
