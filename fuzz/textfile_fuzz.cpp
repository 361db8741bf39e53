// Text files as every reader of this program reads them: tool reports, DRC logs, batch files.
#include "fuzzinput.h"
#include "textfile.h"

namespace {

// The lines that the terminators say: CR LF, LF and a lone CR end one line each, and
// anything after the last one is a line of its own.
qsizetype terminatedLines(const QByteArray& bytes) {
    qsizetype lines = 0;
    qsizetype lineStart = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes.at(i) == '\r' || bytes.at(i) == '\n') {
            if (bytes.at(i) == '\r' && i + 1 < bytes.size() && bytes.at(i + 1) == '\n') {
                ++i;
            }
            ++lines;
            lineStart = i + 1;
        }
    }
    return lines + (lineStart < bytes.size() ? 1 : 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = fuzzinput::bytes(data, size);
    const QStringList lines = platform::decodeLines(bytes);
    fuzzinput::require(lines.size() == terminatedLines(bytes),
                       "as many lines as the terminators say");

    // A read limited in size (the first byte picks the limit) keeps the whole lines
    // within the limit: the first lines of the whole read.
    const qint64 limit = size == 0 ? 0 : data[0];
    const platform::TextLines part = platform::readTextLines(fuzzinput::asFile(data, size), limit);
    fuzzinput::require(part.cut == (qint64(size) > limit), "a cut is reported when there is one");
    fuzzinput::require(part.cut ? lines.mid(0, part.lines.size()) == part.lines
                                : part.lines == lines,
                       "a limited read gives the first whole lines");
    return 0;
}
