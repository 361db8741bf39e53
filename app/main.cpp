#include "terminationwatcher.h"
#include "velmora.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <iostream>

int main(int argc, char* argv[]) {
    // Velmora takes no arguments; Qt reads its own platform options, if any.
    QApplication application(argc, argv);

    // The window lives until the program ends, so it is never deleted: a filter run still
    // going at the end is abandoned with the process, not waited for.
    Velmora* window = nullptr;
    QTimer::singleShot(0, &application, [&window] {
        window = new Velmora;
        // Closing the main window ends the program, also while help windows are open.
        window->setAttribute(Qt::WA_QuitOnClose);
        window->show();
    });

    // A request of the system to end the program closes the window as its close box
    // does, so the settings are saved and the program ends normally.
    platform::TerminationWatcher terminationWatcher;
    QObject::connect(&terminationWatcher, &platform::TerminationWatcher::terminationRequested,
                     &application, [&window] {
                         if (window == nullptr) {
                             QCoreApplication::exit(0);
                         } else if (window->isVisible()) {
                             window->close();
                         }
                     });
    const int status = application.exec();
    // A filter run may still be going on its own thread, waiting for DRC or blocked in a call
    // to the event loop that has just ended. The options are saved by now, so the process ends
    // here, without destroying the application and the program's static objects under it.
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    std::quick_exit(status);
}
