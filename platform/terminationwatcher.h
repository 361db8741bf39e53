#pragma once

#include <QObject>

class QSocketNotifier;

namespace platform {

/// Turns the operating system's request to end the program (SIGTERM: a session that
/// logs out, a service manager, kill; SIGINT: Ctrl+C in its terminal; SIGHUP: the terminal
/// closing) into a signal on the event thread, so that the
/// program can end the way the close box of its window ends it. One watcher at a time;
/// on platforms without such requests it never fires.
class TerminationWatcher : public QObject {
    Q_OBJECT

public:
    explicit TerminationWatcher(QObject* parent = nullptr);
    ~TerminationWatcher() override;
    TerminationWatcher(const TerminationWatcher&) = delete;
    TerminationWatcher& operator=(const TerminationWatcher&) = delete;

signals:
    void terminationRequested();

private:
    void readRequests();

    QSocketNotifier* notifier = nullptr;
};

} // namespace platform
