#include "fftconvolution.h"

#include <fftw3.h>

#include <algorithm>
#include <complex>
#include <memory>
#include <new>

namespace fftconvolution {

namespace {

struct FftwFree {
    void operator()(double* p) const { fftw_free(p); }
};
using FftwBuffer = std::unique_ptr<double[], FftwFree>;

// Room for an in-place real-to-complex transform of length n.
FftwBuffer paddedCopy(std::span<const float> signal, std::size_t n) {
    FftwBuffer buffer(fftw_alloc_real(2 * (n / 2 + 1)));
    if (!buffer) {
        throw std::bad_alloc();
    }
    std::copy(signal.begin(), signal.end(), buffer.get());
    std::fill(buffer.get() + signal.size(), buffer.get() + 2 * (n / 2 + 1), 0.0);
    return buffer;
}

fftw_complex* complexView(const FftwBuffer& buffer) {
    return reinterpret_cast<fftw_complex*>(buffer.get());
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
    std::vector<float> window(count, 0.0f);
    if (a.empty() || b.empty()) {
        return window;
    }
    const std::size_t full = a.size() + b.size() - 1;
    const std::size_t n = fftLength(full);
    FftwBuffer x = paddedCopy(a, n);
    FftwBuffer y = paddedCopy(b, n);

    // FFTW_ESTIMATE plans without touching the data; one plan serves both buffers, which
    // fftw_alloc aligns alike.
    const int length = static_cast<int>(n);
    fftw_plan forward = fftw_plan_dft_r2c_1d(length, x.get(), complexView(x), FFTW_ESTIMATE);
    fftw_execute_dft_r2c(forward, x.get(), complexView(x));
    fftw_execute_dft_r2c(forward, y.get(), complexView(y));
    fftw_destroy_plan(forward);

    auto* spectrum = reinterpret_cast<std::complex<double>*>(complexView(x));
    const auto* other = reinterpret_cast<const std::complex<double>*>(complexView(y));
    const double scale = 1.0 / static_cast<double>(n);
    for (std::size_t k = 0; k < n / 2 + 1; ++k) {
        spectrum[k] *= other[k] * scale;
    }
    y.reset();

    fftw_plan backward = fftw_plan_dft_c2r_1d(length, complexView(x), x.get(), FFTW_ESTIMATE);
    fftw_execute(backward);
    fftw_destroy_plan(backward);

    for (std::size_t i = 0; i < count; ++i) {
        const long long at = from + static_cast<long long>(i);
        if (at >= 0 && at < static_cast<long long>(full)) {
            window[i] = static_cast<float>(x[static_cast<std::size_t>(at)]);
        }
    }
    return window;
}

} // namespace fftconvolution
