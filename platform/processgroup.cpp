#include "processgroup.h"

#include <QMutex>
#include <QMutexLocker>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <set>

#ifdef Q_OS_UNIX
#include <csignal>
#include <unistd.h>
#endif

namespace platform {

namespace {

struct Record {
    QMutex mutex;
    std::set<qint64> leaders;
    bool ending = false;
};

Record& record() {
    static Record instance;
    return instance;
}

void endGroup(qint64 leader) {
#ifdef Q_OS_UNIX
    ::kill(-pid_t(leader), SIGKILL);
#else
    Q_UNUSED(leader);
#endif
}

} // namespace

ProcessGroup::ProcessGroup(QProcess& process) : process(process) {
#ifdef Q_OS_UNIX
    // Runs in the child between fork and exec, where only async-signal-safe calls belong.
    process.setChildProcessModifier([] {
        ::setpgid(0, 0);
        // A group of its own is a background group on Velmora's terminal; with "stty
        // tostop" a program writing its output there would be stopped for good.
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        ::sigaction(SIGTTOU, &ignore, nullptr);
    });
#endif
}

ProcessGroup::~ProcessGroup() {
    if (leader != 0) {
        Record& r = record();
        QMutexLocker lock(&r.mutex);
        r.leaders.erase(leader);
    }
}

bool ProcessGroup::start() {
    Record& r = record();
    // Starting and recording under one lock: endAll() either refuses this start or
    // finds the new group on record, never neither.
    QMutexLocker lock(&r.mutex);
    if (r.ending) {
        return false;
    }
    process.start();
    if (process.waitForStarted(-1)) {
        leader = process.processId();
        r.leaders.insert(leader);
    }
    return true;
}

void ProcessGroup::end() {
    if (leader != 0) {
        endGroup(leader);
    }
#ifndef Q_OS_UNIX
    // Without process groups only the program itself can be ended here.
    process.kill();
#endif
    process.waitForFinished(-1);
}

void ProcessGroup::endAll() {
    Record& r = record();
    QMutexLocker lock(&r.mutex);
    r.ending = true;
    for (const qint64 leader : r.leaders) {
        endGroup(leader);
    }
}

void ProcessGroup::endProgram(int status) {
    endAll();
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    std::_Exit(status);
}

} // namespace platform
