// How late a 10 ms timer on the GUI thread fires while the "Generate Standard Filters" tab
// runs all five filter types at 44100 on the real DRC and SoX: the tab must stay responsive,
// since its worker only ever holds the GUI thread for the length of one of its calls.
// usage: standardtab_latency_bench
// Assembles a DRC application directory in a temporary folder, runs there and prints the
// timer's lateness (p50, p99, max) with the machine's load before and after.
#include "options.h"
#include "standardfilterspanel.h"
#include "syntheticroom.h"
#include "targets.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

QString loadAverage() {
    QFile file(QStringLiteral("/proc/loadavg"));
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()).section(' ', 0, 2)
                                          : QStringLiteral("unknown");
}

double percentile(std::vector<double> values, double fraction) {
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1));
    return values.at(index);
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    QTemporaryDir folder;
    const QString root = folder.filePath(QStringLiteral("DRC app"));
    if (QProcess::execute(QStringLiteral("bash"), {QStringLiteral(VELMORA_APPDIR_SCRIPT), root}) !=
        0) {
        std::fprintf(stderr, "could not assemble the DRC application directory\n");
        return 1;
    }
    syntheticroom::writeImpulseResponsePair(root + QStringLiteral("/drc-3.2.3/sample"), 44100);
    QDir::setCurrent(folder.path());

    Options options;
    options.setRoomCorrectionRoot(QDir(root));
    options.setPoints(Targets(options).getTarget(Targets::TargetNames::Flat));
    StandardFiltersPanel tab(options);
    tab.show();
    const QString loadBefore = loadAverage();

    // A single-shot timer armed again at each firing: its lateness is what a user's click
    // or a repaint would wait beyond 10 ms.
    std::vector<double> lateness;
    QElapsedTimer clock;
    QTimer tick;
    tick.setSingleShot(true);
    tick.setTimerType(Qt::PreciseTimer);
    tick.setInterval(10);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        lateness.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6 - 10.0);
        if (!tab.findChildren<QThread*>().isEmpty()) {
            clock.start();
            tick.start();
        } else {
            application.quit();
        }
    });

    QElapsedTimer run;
    run.start();
    tab.findChild<QPushButton*>(QStringLiteral("btnGenerateFilters"))->click();
    clock.start();
    tick.start();
    application.exec();

    const QString status = tab.findChild<QLabel*>(QStringLiteral("lblStatus"))->text();
    std::printf("five types at 44100: %.1f s, %s\n", run.elapsed() / 1000.0, qPrintable(status));
    std::printf(
        "10 ms GUI timer lateness over %zu firings: p50 %.3f ms, p99 %.3f ms, max %.3f ms\n",
        lateness.size(), percentile(lateness, 0.5), percentile(lateness, 0.99),
        *std::max_element(lateness.begin(), lateness.end()));
    std::printf("load average before %s, after %s (%d cores)\n", qPrintable(loadBefore),
                qPrintable(loadAverage()), QThread::idealThreadCount());
    return status == QStringLiteral("Status: Finished generating filters") ? 0 : 1;
}
