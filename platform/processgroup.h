#pragma once

#include <QProcess>

namespace platform {

/// Starts an outside program as the leader of a process group of its own, so that
/// ending it also ends every program it started in turn (DRC's helpers, a measurement
/// tool's children). Every running group is on record until its guard goes, so that
/// the end of Velmora can end them all.
///
/// A launch site sets up its QProcess as usual and calls start() here in place of
/// QProcess::start(). This class owns the process's child process modifier.
class ProcessGroup {
public:
    explicit ProcessGroup(QProcess& process);
    /// Takes the group off the record; the process must have ended by then.
    ~ProcessGroup();
    ProcessGroup(const ProcessGroup&) = delete;
    ProcessGroup& operator=(const ProcessGroup&) = delete;

    /// Starts the process. Gives false, and starts nothing, once endAll() has run.
    bool start();

    /// Ends the whole group at once and waits for its leader.
    void end();

    /// Ends every group still running and refuses every later start. For the end of the
    /// program: a filter run still going must not leave DRC behind, nor start its next step.
    static void endAll();

    /// Ends the program with the status at once: every outside program still running first
    /// (endAll()), then the console flushed, then the process, without tearing anything
    /// down, so that a thread still at work cannot run on into objects already destroyed.
    [[noreturn]] static void endProgram(int status);

private:
    QProcess& process;
    qint64 leader = 0;
};

} // namespace platform
