#pragma once

#include <QDir>
#include <QString>
#include <QTemporaryDir>

#include <memory>

/// A temporary folder that is also the process's working directory while the object
/// lives, since the program writes its batch files, logs and options file there.
class WorkingFolder {
public:
    WorkingFolder();
    ~WorkingFolder();
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

    QString path() const { return dir.path(); }
    QString filePath(const QString& name) const { return dir.filePath(name); }

private:
    QTemporaryDir dir;
    QString previous;
};

/// Reads a whole file as bytes; empty when it cannot be read.
QByteArray readAll(const QString& path);

/// Writes bytes to a file, creating its folder.
void writeAll(const QString& path, const QByteArray& bytes);

/// Writes an executable script, in place of a program or a link to one that is there.
void writeProgram(const QString& path, const QByteArray& script);

/// A file size limit while the object lives, so that a write fails half-way as on a full
/// disk (the write fails with EFBIG instead of the process being ended).
class FileSizeLimit {
public:
    explicit FileSizeLimit(unsigned long bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    struct Saved;
    std::unique_ptr<Saved> saved;
};

/// Assembles a DRC application directory with the project's script. Fails the test when
/// the script fails.
void assembleAppDir(const QString& directory, const QStringList& extraArguments = {});
