#include "wavfile.h"

#include <QFile>
#include <QtEndian>

#include <cmath>
#include <cstring>

WavInfo readWavInfo(const QString& path) {
    WavInfo info;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return info;
    }
    const QByteArray bytes = file.readAll();
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE") {
        return info;
    }
    const auto u16 = [&](qsizetype at) { return qFromLittleEndian<quint16>(bytes.constData() + at); };
    const auto u32 = [&](qsizetype at) { return qFromLittleEndian<quint32>(bytes.constData() + at); };
    qsizetype at = 12;
    bool haveFormat = false;
    while (at + 8 <= bytes.size()) {
        const QByteArray id = bytes.mid(at, 4);
        const qsizetype size = u32(at + 4);
        const qsizetype body = at + 8;
        if (id == "fmt " && body + 16 <= bytes.size()) {
            info.formatTag = u16(body);
            info.channels = u16(body + 2);
            info.sampleRate = int(u32(body + 4));
            info.bitsPerSample = u16(body + 14);
            if (info.formatTag == 0xFFFE && size >= 40) {
                info.formatTag = u16(body + 24); // the sub-format's first two bytes
            }
            haveFormat = true;
        } else if (id == "data" && haveFormat && info.channels > 0 && info.bitsPerSample > 0) {
            const qsizetype available = std::min<qsizetype>(size, bytes.size() - body);
            info.frames = available / (info.channels * info.bitsPerSample / 8);
            if (info.formatTag == 3 && info.bitsPerSample == 32) {
                for (qsizetype i = body; i + 4 <= body + available; i += 4) {
                    float sample;
                    std::memcpy(&sample, bytes.constData() + i, 4);
                    info.peak = std::max(info.peak, double(std::fabs(sample)));
                }
            }
            info.valid = true;
            return info;
        }
        at = body + size + (size & 1);
    }
    return info;
}
