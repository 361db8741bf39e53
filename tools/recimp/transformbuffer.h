#pragma once

#include <cstddef>
#include <memory>

/// Doubles for an in-place real transform of length n: 2 * (n / 2 + 1) of them, so the
/// spectrum (n / 2 + 1 complex values) fits where the signal was. Aligned for FFTW's SIMD
/// code; blocks of several megabytes start on a 2 MiB boundary and are advised to the
/// kernel for transparent huge pages, which saves most of their page faults where huge
/// pages are given only on request.
class TransformBuffer {
public:
    explicit TransformBuffer(std::size_t transformLength);

    std::size_t transformLength() const { return n; }
    /// The whole buffer: the signal's n samples and the room the spectrum needs past them.
    std::size_t size() const { return 2 * (n / 2 + 1); }
    /// The signal's samples before a forward transform; after it the spectrum, as
    /// interleaved real and imaginary parts of bins 0 to n / 2.
    double* samples() { return data.get(); }
    const double* samples() const { return data.get(); }

private:
    struct Release {
        std::size_t alignment;
        void operator()(double* p) const;
    };

    std::size_t n;
    std::unique_ptr<double[], Release> data;
};
