#include "fuzzinput.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <streambuf>

#include <sys/mman.h>
#include <unistd.h>

namespace fuzzinput {

namespace {

class NullBuffer : public std::streambuf {
protected:
    int overflow(int c) override { return traits_type::not_eof(c); }
    std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
};

} // namespace

QByteArray bytes(const std::uint8_t* data, std::size_t size) {
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

QString asFile(const std::uint8_t* data, std::size_t size) {
    // A file in memory: rewriting a file on disk hundreds of thousands of times would
    // make the file system, not the reader, what is measured.
    static const int descriptor = memfd_create("fuzz-input", 0);
    if (descriptor < 0 || ftruncate(descriptor, 0) != 0 ||
        pwrite(descriptor, data, size, 0) != ssize_t(size)) {
        std::perror("cannot hold the input as a file");
        std::abort();
    }
    return QStringLiteral("/proc/self/fd/%1").arg(descriptor);
}

void silenceConsole() {
    static NullBuffer nothing;
    std::cout.rdbuf(&nothing);
    std::cerr.rdbuf(&nothing);
}

void require(bool holds, const char* property) {
    if (!holds) {
        std::fprintf(stderr, "property broken: %s\n", property);
        std::abort();
    }
}

} // namespace fuzzinput
