#include "realfft.h"

#include <fftw3.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>

RealFft& RealFft::forLength(std::size_t n) {
    static std::map<std::size_t, std::unique_ptr<RealFft>> planned;
    std::unique_ptr<RealFft>& fft = planned[n];
    if (!fft) {
        fft.reset(new RealFft(n));
    }
    return *fft;
}

RealFft::RealFft(std::size_t n) : n(n) {
    // FFTW_ESTIMATE plans without touching the buffers and picks the same algorithm on
    // every run, so the same input gives the same bits. All buffers of a length are
    // aligned alike, so the plans made on the first serve every other.
    TransformBuffer& first = buffer(0);
    const int length = static_cast<int>(n);
    auto* complex = reinterpret_cast<fftw_complex*>(first.samples());
    forwardPlan = fftw_plan_dft_r2c_1d(length, first.samples(), complex, FFTW_ESTIMATE);
    backwardPlan = fftw_plan_dft_c2r_1d(length, complex, first.samples(), FFTW_ESTIMATE);
    if (!forwardPlan || !backwardPlan) {
        fftw_destroy_plan(forwardPlan);
        fftw_destroy_plan(backwardPlan);
        throw std::runtime_error("FFTW cannot plan a transform of length " + std::to_string(n));
    }
}

RealFft::~RealFft() {
    fftw_destroy_plan(forwardPlan);
    fftw_destroy_plan(backwardPlan);
}

TransformBuffer& RealFft::buffer(std::size_t index) {
    while (buffers.size() <= index) {
        buffers.emplace_back(n);
    }
    return buffers[index];
}

namespace {

void checkLength(const TransformBuffer& buffer, std::size_t n) {
    if (buffer.transformLength() != n) {
        throw std::logic_error("a transform of length " + std::to_string(n) +
                               " given a buffer for length " +
                               std::to_string(buffer.transformLength()));
    }
}

} // namespace

void RealFft::forward(TransformBuffer& buffer) const {
    checkLength(buffer, n);
    fftw_execute_dft_r2c(forwardPlan, buffer.samples(),
                         reinterpret_cast<fftw_complex*>(buffer.samples()));
}

void RealFft::backward(TransformBuffer& buffer) const {
    checkLength(buffer, n);
    fftw_execute_dft_c2r(backwardPlan, reinterpret_cast<fftw_complex*>(buffer.samples()),
                         buffer.samples());
}
