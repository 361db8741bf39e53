#pragma once

#include "transformbuffer.h"

#include <cstddef>
#include <deque>

typedef struct fftw_plan_s* fftw_plan;

/// A real discrete Fourier transform of one length, forward and backward, in place on its
/// two work buffers. Planning a long transform costs FFTW as much as running it (the
/// twiddle factors), so each length is planned once per process and kept, with its
/// buffers, for every later transform of that length: forLength hands out the one
/// instance. Not for use from several threads at once.
class RealFft {
public:
    static RealFft& forLength(std::size_t n);

    RealFft(const RealFft&) = delete;
    RealFft& operator=(const RealFft&) = delete;
    ~RealFft();

    std::size_t length() const { return n; }
    /// Work buffer number `index`, made on first use and kept with the plans. What a
    /// caller leaves in one stays there until the next caller of this length.
    TransformBuffer& buffer(std::size_t index);

    /// Signal to spectrum in place (n samples in, n / 2 + 1 complex values out).
    void forward(TransformBuffer& buffer) const;
    /// Spectrum to signal in place, scaled by n as FFTW leaves it.
    void backward(TransformBuffer& buffer) const;

private:
    explicit RealFft(std::size_t n);

    std::size_t n;
    std::deque<TransformBuffer> buffers;
    fftw_plan forwardPlan;
    fftw_plan backwardPlan;
};
