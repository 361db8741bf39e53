/*
 * Parses just enough of a RIFF WAVE file for tests to check generated filters. readWavInfo reads
 * the whole file and walks the chunks after the 12-byte RIFF header. It takes the format from the
 * fmt chunk and, on reaching the data chunk, counts frames and, for 32-bit float data, finds the
 * peak magnitude. expectStereoFilter turns that result into test expectations.
 */
#include "wavfile.h"

#include <QFile>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {

// WAV files are little-endian whatever the machine.
quint32 littleEndian(const char* at, int bytes) {
    quint32 value = 0;
    // Builds the value from the last byte down, so the first byte ends up lowest; for example,
    // bytes 01 00 give 1.
    for (int i = bytes - 1; i >= 0; --i) {
        value = value << 8 | quint8(at[i]);
    }
    return value;
}
quint16 u16(const char* at) {
    return quint16(littleEndian(at, 2));
}
quint32 u32(const char* at) {
    return littleEndian(at, 4);
}

} // namespace

std::optional<WavInfo> readWavInfo(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE") {
        return std::nullopt;
    }
    WavInfo info;
    bool haveFormat = false;
    // Each chunk needs 8 header bytes: a four-character id and a 32-bit size.
    for (qsizetype at = 12; at + 8 <= bytes.size();) {
        const QByteArray id = bytes.mid(at, 4);
        const qsizetype size = u32(bytes.constData() + at + 4);
        const char* body = bytes.constData() + at + 8;
        // A chunk whose stated size runs past the end is clipped to what the file holds, so a
        // truncated data chunk still yields frames and a peak for the bytes present.
        const qsizetype available = std::min<qsizetype>(size, bytes.size() - at - 8);
        if (id == "fmt " && available >= 16) {
            info.formatTag = u16(body);
            info.channels = u16(body + 2);
            info.sampleRate = int(u32(body + 4));
            info.bitsPerSample = u16(body + 14);
            // WAVE_FORMAT_EXTENSIBLE names the real format in the first two bytes of its
            // sub-format GUID.
            if (info.formatTag == 0xFFFE && available >= 26) {
                // The sub-format's first two bytes replace the extensible tag, so such a float
                // file reports 3.
                info.formatTag = u16(body + 24);
            }
            haveFormat = true;
        } else if (id == "data" && haveFormat && info.channels > 0 && info.bitsPerSample > 0) {
            // For example, 2 channels at 32 bits make 8-byte frames, so 8000 data bytes give 1000
            // frames; a partial last frame is dropped.
            const int frameBytes = info.channels * info.bitsPerSample / 8;
            info.frames = long(available / frameBytes);
            if (info.formatTag == 3 && info.bitsPerSample == 32) {
                for (qsizetype i = 0; i + 4 <= available; i += 4) {
                    float sample;
                    // The samples are copied in the machine's byte order.
                    std::memcpy(&sample, body + i, 4);
                    info.peak = std::max(info.peak, double(std::fabs(sample)));
                }
            }
            return info;
        }
        // Chunk bodies are padded to an even length, so a 5-byte chunk moves the position by 8 + 5
        // + 1 = 14.
        at += 8 + size + (size & 1);
    }
    // Reached when no data chunk follows a usable format chunk.
    return std::nullopt;
}

void expectStereoFilter(const QString& path, int rate) {
    SCOPED_TRACE(path.toStdString());
    const std::optional<WavInfo> wav = readWavInfo(path);
    ASSERT_TRUE(wav.has_value());
    EXPECT_EQ(wav->channels, 2);
    EXPECT_EQ(wav->formatTag, 3);
    EXPECT_EQ(wav->bitsPerSample, 32);
    EXPECT_EQ(wav->sampleRate, rate);
    EXPECT_GT(wav->frames, 0);
    // A peak above 1e-6 counts as holding sound; the peak stays 0 unless the data is 32-bit float.
    EXPECT_GT(wav->peak, 1e-6);
}
