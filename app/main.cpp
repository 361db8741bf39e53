#include "processgroup.h"
#include "terminationwatcher.h"
#include "velmora.h"

#include <QApplication>
#include <QTimer>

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
    // The settings are saved by now. A filter run still going is abandoned, but not the
    // outside programs it started: DRC would otherwise run on, and the run would start its
    // next step while we end. Ending before anything is torn down keeps the abandoned run's
    // thread from running on into objects that the application's and the statics'
    // destruction have already taken apart.
    platform::ProcessGroup::endProgram(status);
}
