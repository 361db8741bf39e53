/*
 * Implements the working folder and the file helpers for tests. WorkingFolder makes its temporary
 * directory the current one on construction. Its destructor body switches back before the
 * QTemporaryDir member removes the folder. FileSizeLimit lowers the soft RLIMIT_FSIZE and ignores
 * SIGXFSZ, saving the old limit and handler so that its destructor restores both.
 */
#include "testfolder.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

#include <csignal>

#include <sys/resource.h>

WorkingFolder::WorkingFolder() : previous(QDir::currentPath()) {
    QDir::setCurrent(dir.path());
}

WorkingFolder::~WorkingFolder() {
    QDir::setCurrent(previous);
}

QByteArray readAll(const QString& path) {
    QFile file(path);
    // A missing or unopenable file gives empty bytes, the same result as an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeAll(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // A failed ASSERT returns only from this helper; the caller goes on, with the test already
    // marked failed.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(bytes);
}

void assembleAppDir(const QString& directory, const QStringList& extraArguments) {
    QProcess script;
    script.setProcessChannelMode(QProcess::MergedChannels);
    // Runs the script named by VELMORA_APPDIR_SCRIPT with bash, passing the directory first and
    // then any extra arguments.
    script.start(QStringLiteral("bash"),
                 QStringList{QStringLiteral(VELMORA_APPDIR_SCRIPT), directory} + extraArguments);
    // Output and errors are merged so that a failing exit shows both; the script gets up to 120 s.
    ASSERT_TRUE(script.waitForFinished(120000));
    ASSERT_EQ(script.exitCode(), 0) << script.readAll().toStdString();
}

void writeProgram(const QString& path, const QByteArray& script) {
    QFile::remove(path); // an assembled directory's programs link to the real ones
    writeAll(path, script);
    // Adds owner execute permission to whatever permissions the written file has.
    QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOwner);
}

struct FileSizeLimit::Saved {
    rlimit limit{};
    void (*handler)(int) = SIG_DFL;
};

FileSizeLimit::FileSizeLimit(unsigned long bytes) : saved(std::make_unique<Saved>()) {
    getrlimit(RLIMIT_FSIZE, &saved->limit);
    // With SIGXFSZ ignored, a write past the limit fails with EFBIG instead of the signal ending
    // the process.
    saved->handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved->limit;
    // Only the soft limit changes, so the old value can be set back in the destructor.
    small.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &small);
}

FileSizeLimit::~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved->limit);
    std::signal(SIGXFSZ, saved->handler);
}
