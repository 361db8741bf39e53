#include "terminationwatcher.h"

#include <QSocketNotifier>

#ifdef Q_OS_UNIX
#include <csignal>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace platform {

#ifdef Q_OS_UNIX

namespace {

// A signal handler may do almost nothing: it only writes a byte that the event loop
// then reads on its own thread.
int requestPipe[2] = {-1, -1};

// Besides SIGTERM, Ctrl+C in the terminal and the terminal closing: the outside programs run
// in process groups of their own and no longer get those signals from the terminal, so the
// program must end them itself, as its close does.
constexpr int requests[] = {SIGTERM, SIGINT, SIGHUP};

void onTerminate(int) {
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(requestPipe[1], &byte, 1);
}

} // namespace

TerminationWatcher::TerminationWatcher(QObject* parent) : QObject(parent) {
    if (::pipe2(requestPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        return; // without the pipe the default action of the signal stays
    }
    notifier = new QSocketNotifier(requestPipe[0], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &TerminationWatcher::readRequests);
    struct sigaction action {};
    action.sa_handler = onTerminate;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int request : requests) {
        ::sigaction(request, &action, nullptr);
    }
}

TerminationWatcher::~TerminationWatcher() {
    if (notifier == nullptr) {
        return;
    }
    for (const int request : requests) {
        ::signal(request, SIG_DFL);
    }
    delete notifier;
    ::close(requestPipe[0]);
    ::close(requestPipe[1]);
    requestPipe[0] = requestPipe[1] = -1;
}

void TerminationWatcher::readRequests() {
    char bytes[16];
    while (::read(requestPipe[0], bytes, sizeof bytes) > 0) {
    }
    emit terminationRequested();
}

#else

TerminationWatcher::TerminationWatcher(QObject* parent) : QObject(parent) {}
TerminationWatcher::~TerminationWatcher() = default;
void TerminationWatcher::readRequests() {}

#endif

} // namespace platform
