#include "transformbuffer.h"

#include <new>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace {

constexpr std::size_t hugePage = std::size_t(2) << 20;
// Below this a buffer lives in the cache anyway and a huge page would mostly be waste.
constexpr std::size_t hugePageWorthwhile = 4 * hugePage;
// What FFTW's SIMD code asks for, with room for wider vectors.
constexpr std::size_t simdAlignment = 64;

} // namespace

void TransformBuffer::Release::operator()(double* p) const {
    ::operator delete[](p, std::align_val_t(alignment));
}

TransformBuffer::TransformBuffer(std::size_t transformLength)
    : n(transformLength), data(nullptr, Release{simdAlignment}) {
    const std::size_t bytes = size() * sizeof(double);
    const std::size_t alignment = bytes >= hugePageWorthwhile ? hugePage : simdAlignment;
    // Rounded up to whole huge pages, so the advice covers the end of the buffer too.
    const std::size_t allocated = (bytes + alignment - 1) / alignment * alignment;
    data = std::unique_ptr<double[], Release>(
        static_cast<double*>(::operator new[](allocated, std::align_val_t(alignment))),
        Release{alignment});
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    if (alignment == hugePage) {
        // Only advice: where huge pages are off or used up, the buffer works as it is.
        madvise(data.get(), allocated, MADV_HUGEPAGE);
    }
#endif
}
