#include "fftconvolution.h"

#include "realfft.h"

#include <algorithm>
#include <bit>
#include <functional>

namespace fftconvolution {

namespace {

// A signal this many times longer than the other is convolved by overlap-add.
constexpr std::size_t overlapAddRatio = 8;
// Overlap-add transforms are at least this long, and four times the short signal: long
// enough that most of each transform is new signal, short enough to stay in the cache.
constexpr std::size_t smallestBlockTransform = 4096;
// A window this many times shorter than both signals is convolved in partitions, about a
// quarter of the window each: every partition of the long signals costs one product per
// block of the window, so few blocks keep the products cheap, while the transforms grow
// only with the logarithm of the partition.
constexpr std::size_t partitionRatio = 4;
constexpr std::size_t windowBlocks = 4;
constexpr std::size_t smallestPartition = 2048;

// The samples of the convolution that the window asks for, which exist: [low, high).
struct Range {
    long long low;
    long long high;
};

void copyPadded(std::span<const float> signal, TransformBuffer& buffer) {
    double* samples = buffer.samples();
    std::copy(signal.begin(), signal.end(), samples);
    std::fill(samples + signal.size(), samples + buffer.size(), 0.0);
}

// The product of two spectra, scaled for the unnormalised backward transform. Written out
// in real arithmetic (the same operations std::complex performs) so that the compiler
// vectorises it: std::complex's multiplication checks every product for NaN.
void multiply(TransformBuffer& into, const TransformBuffer& by, double scale) {
    double* x = into.samples();
    const double* y = by.samples();
    const std::size_t values = into.size();
    for (std::size_t k = 0; k < values; k += 2) {
        const double yRe = y[k] * scale;
        const double yIm = y[k + 1] * scale;
        const double re = x[k] * yRe - x[k + 1] * yIm;
        const double im = x[k] * yIm + x[k + 1] * yRe;
        x[k] = re;
        x[k + 1] = im;
    }
}

void scaled(TransformBuffer& buffer, double scale) {
    std::transform(buffer.samples(), buffer.samples() + buffer.size(), buffer.samples(),
                   [scale](double value) { return value * scale; });
}

std::vector<float> byOneTransform(std::span<const float> a, std::span<const float> b,
                                  long long from, std::size_t count, Range wanted) {
    // Circular convolution of period P adds the linear convolution's sample k + P and
    // k - P to sample k. Both are beyond the convolution for every k in the window once
    // P reaches its end and its distance from the window's start to the convolution's end.
    const auto full = static_cast<long long>(a.size() + b.size() - 1);
    const auto period = static_cast<std::size_t>(std::max(
        {static_cast<long long>(std::max(a.size(), b.size())), wanted.high, full - wanted.low}));
    RealFft& fft = RealFft::forLength(fftLength(period));
    copyPadded(a, fft.buffer(0));
    copyPadded(b, fft.buffer(1));
    fft.forward(fft.buffer(0));
    fft.forward(fft.buffer(1));
    multiply(fft.buffer(0), fft.buffer(1), 1.0 / static_cast<double>(fft.length()));
    fft.backward(fft.buffer(0));

    std::vector<float> window(count, 0.0f);
    const double* result = fft.buffer(0).samples();
    for (long long at = wanted.low; at < wanted.high; ++at) {
        window[static_cast<std::size_t>(at - from)] =
            static_cast<float>(result[static_cast<std::size_t>(at)]);
    }
    return window;
}

std::vector<float> byOverlapAdd(std::span<const float> longer, std::span<const float> shorter,
                                long long from, std::size_t count, Range wanted) {
    const std::size_t tail = shorter.size() - 1;
    RealFft& fft =
        RealFft::forLength(std::max(smallestBlockTransform, std::bit_ceil(4 * shorter.size())));
    const std::size_t block = fft.length() - tail;
    TransformBuffer& response = fft.buffer(1);
    copyPadded(shorter, response);
    fft.forward(response);
    scaled(response, 1.0 / static_cast<double>(fft.length()));

    std::vector<float> window(count, 0.0f);
    // What the blocks so far add to the samples after the last block's: its tail, which
    // the next block overlaps.
    std::vector<double> carried(tail, 0.0);
    // Blocks that end, tail included, before the window add nothing to it; so neither do
    // they to the first block that does.
    const auto firstBlock = static_cast<std::size_t>(
        std::max(0LL, wanted.low - static_cast<long long>(tail)) / static_cast<long long>(block));
    for (std::size_t start = firstBlock * block;
         start < longer.size() && static_cast<long long>(start) < wanted.high; start += block) {
        const std::size_t length = std::min(block, longer.size() - start);
        TransformBuffer& part = fft.buffer(0);
        copyPadded(longer.subspan(start, length), part);
        fft.forward(part);
        multiply(part, response, 1.0);
        fft.backward(part);

        double* out = part.samples();
        std::transform(carried.begin(), carried.end(), out, out, std::plus<>());
        const bool last = start + length == longer.size();
        const std::size_t done = last ? length + tail : length;
        const auto low = std::max(wanted.low, static_cast<long long>(start));
        const auto high = std::min(wanted.high, static_cast<long long>(start + done));
        for (long long at = low; at < high; ++at) {
            window[static_cast<std::size_t>(at - from)] =
                static_cast<float>(out[static_cast<std::size_t>(at) - start]);
        }
        std::copy(out + length, out + length + tail, carried.begin());
    }
    return window;
}

// Adds the product of two spectra to a sum of such products.
void multiplyAdd(TransformBuffer& sum, const TransformBuffer& a, const TransformBuffer& b) {
    double* total = sum.samples();
    const double* x = a.samples();
    const double* y = b.samples();
    const std::size_t values = sum.size();
    for (std::size_t k = 0; k < values; k += 2) {
        total[k] += x[k] * y[k] - x[k + 1] * y[k + 1];
        total[k + 1] += x[k] * y[k + 1] + x[k + 1] * y[k];
    }
}

// Part number `index` of a signal cut into parts of `part` samples, zero-padded to the
// buffer, transformed.
void transformPart(const RealFft& fft, std::span<const float> signal, std::size_t part,
                   std::size_t index, TransformBuffer& into) {
    const std::size_t start = index * part;
    copyPadded(signal.subspan(start, std::min(part, signal.size() - start)), into);
    fft.forward(into);
}

// A short window of the convolution of two long signals (uniformly partitioned
// overlap-add). Both are cut into parts of P samples; parts j of a and q of b add their
// product, 2P - 1 samples long, at (j + q) P. All products with one j + q = s share one
// transform: their spectra add up to Z_s before the one backward transform, whose first
// half lands on output block s and second half on block s + 1. Only the few Z_s the window
// needs are made, and each part of a is transformed once, kept while some q still needs it.
std::vector<float> byPartitions(std::span<const float> a, std::span<const float> b, long long from,
                                std::size_t count, Range wanted) {
    const std::size_t partitionLength =
        std::max(smallestPartition, std::bit_ceil(count) / windowBlocks);
    RealFft& fft = RealFft::forLength(2 * partitionLength);
    const auto part = static_cast<long long>(partitionLength);
    const long long aParts = (static_cast<long long>(a.size()) + part - 1) / part;
    const long long bParts = (static_cast<long long>(b.size()) + part - 1) / part;
    const long long firstBlock = wanted.low / part;
    const long long lastBlock = (wanted.high - 1) / part;
    // The sums Z_s for s in [firstSum, lastSum]: the block before the window's first adds
    // its second half to it.
    const long long firstSum = std::max(0LL, firstBlock - 1);
    const long long sums = lastBlock - firstSum + 1;
    const auto sumBuffer = [&](long long s) -> TransformBuffer& {
        return fft.buffer(static_cast<std::size_t>(s - firstSum));
    };
    // Part j of a lives in slot j mod sums: the parts in use at one q are consecutive.
    const auto aBuffer = [&](long long j) -> TransformBuffer& {
        return fft.buffer(static_cast<std::size_t>(sums + j % sums));
    };
    TransformBuffer& bPart = fft.buffer(static_cast<std::size_t>(2 * sums));
    for (long long s = firstSum; s <= lastBlock; ++s) {
        std::fill(sumBuffer(s).samples(), sumBuffer(s).samples() + sumBuffer(s).size(), 0.0);
        if (s < aParts) {
            transformPart(fft, a, partitionLength, static_cast<std::size_t>(s), aBuffer(s));
        }
    }
    const double scale = 1.0 / static_cast<double>(fft.length());
    for (long long q = 0; q < bParts && q <= lastBlock; ++q) {
        // Moving to the next q needs one part of a more, below those in use, and frees the
        // highest.
        if (const long long j = firstSum - q; q > 0 && j >= 0 && j < aParts) {
            transformPart(fft, a, partitionLength, static_cast<std::size_t>(j), aBuffer(j));
        }
        transformPart(fft, b, partitionLength, static_cast<std::size_t>(q), bPart);
        scaled(bPart, scale);
        for (long long s = std::max(firstSum, q); s <= lastBlock && s - q < aParts; ++s) {
            multiplyAdd(sumBuffer(s), aBuffer(s - q), bPart);
        }
    }

    std::vector<float> window(count, 0.0f);
    for (long long s = firstSum; s <= lastBlock; ++s) {
        fft.backward(sumBuffer(s));
    }
    for (long long at = wanted.low; at < wanted.high; ++at) {
        const long long block = at / part;
        const auto offset = static_cast<std::size_t>(at - block * part);
        double sample = sumBuffer(block).samples()[offset];
        if (block - 1 >= firstSum) {
            sample += sumBuffer(block - 1).samples()[offset + partitionLength];
        }
        window[static_cast<std::size_t>(at - from)] = static_cast<float>(sample);
    }
    return window;
}

} // namespace

std::size_t fftLength(std::size_t minimum) {
    for (std::size_t n = std::max<std::size_t>(2, minimum + (minimum % 2));; n += 2) {
        std::size_t rest = n;
        for (const std::size_t factor : {2u, 3u, 5u, 7u}) {
            while (rest % factor == 0) {
                rest /= factor;
            }
        }
        if (rest == 1) {
            return n;
        }
    }
}

std::vector<float> convolve(std::span<const float> a, std::span<const float> b, long long from,
                            std::size_t count) {
    if (a.empty() || b.empty()) {
        return std::vector<float>(count, 0.0f);
    }
    const auto full = static_cast<long long>(a.size() + b.size() - 1);
    const Range wanted{std::clamp(from, 0LL, full),
                       std::clamp(from + static_cast<long long>(count), 0LL, full)};
    if (wanted.low >= wanted.high) {
        return std::vector<float>(count, 0.0f);
    }
    if (a.size() < b.size()) {
        std::swap(a, b);
    }
    if (b.size() * overlapAddRatio <= a.size()) {
        return byOverlapAdd(a, b, from, count, wanted);
    }
    if (count * partitionRatio <= b.size()) {
        return byPartitions(a, b, from, count, wanted);
    }
    return byOneTransform(a, b, from, count, wanted);
}

} // namespace fftconvolution
