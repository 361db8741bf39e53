#include "hangingtool.h"

#include "testfolder.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

void writeHangingTool(const QString& path) {
    writeProgram(path, "#!/bin/sh\nsleep 60 &\necho $! > \"$(dirname \"$0\")/child.pid.part\"\n"
                       "mv \"$(dirname \"$0\")/child.pid.part\" \"$(dirname \"$0\")/child.pid\"\n"
                       "wait\n");
}

pid_t waitForChild(const QString& toolPath) {
    const QString pidFile = QFileInfo(toolPath).absolutePath() + QStringLiteral("/child.pid");
    const QDeadlineTimer deadline(10000);
    while (!QFileInfo::exists(pidFile) && !deadline.hasExpired()) {
        QThread::msleep(10);
    }
    // When the deadline passes without the file, readAll gives empty bytes and toInt gives 0.
    return pid_t(readAll(pidFile).trimmed().toInt());
}

bool endsWithin(pid_t pid, int milliseconds) {
    const QDeadlineTimer deadline(milliseconds);
    for (;;) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        // No /proc entry means the process is gone and already reaped.
        if (!stat.open(QIODevice::ReadOnly)) {
            return true;
        }
        // The state follows the ")" that closes the command's name.
        const QByteArray text = stat.readAll();
        const qsizetype close = text.lastIndexOf(')');
        // The stat line reads "pid (name) state ...", so the state letter sits two bytes after the
        // last ")". The last one is searched for because the name itself may contain ")"; "Z"
        // marks a zombie.
        if (close >= 0 && text.mid(close + 2, 1) == "Z") {
            return true;
        }
        if (deadline.hasExpired()) {
            return false;
        }
        QThread::msleep(20);
    }
}
