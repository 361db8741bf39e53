// One standard run of all five filter types at 44100 through DrcProcessor, as the standard
// filters tab starts it.
// usage: standard_run_bench --responses APPDIR   writes the impulse responses into APPDIR
//        standard_run_bench APPDIR WORKDIR        runs in WORKDIR; exit status 0 on success
// bench/standard-run.sh times it from outside, like the plain shell script it compares with.
#include "drcprocessor.h"
#include "fakepanel.h"
#include "options.h"
#include "syntheticroom.h"
#include "targets.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s --responses APPDIR | %s APPDIR WORKDIR\n", argv[0],
                     argv[0]);
        return 2;
    }
    const QString first = QString::fromLocal8Bit(argv[1]);
    if (first == QStringLiteral("--responses")) {
        syntheticroom::writeImpulseResponsePair(
            QString::fromLocal8Bit(argv[2]) + QStringLiteral("/drc-3.2.3/sample"), 44100);
        return 0;
    }
    QDir::setCurrent(QString::fromLocal8Bit(argv[2]));

    Options options;
    options.setRoomCorrectionRoot(QDir(first));
    options.setPoints(Targets(options).getTarget(Targets::TargetNames::Flat));
    FakePanel panel({FilterType::erb, FilterType::minimal, FilterType::soft, FilterType::normal,
                     FilterType::strong});
    DrcProcessor run(options, &panel, QStringLiteral("44100"));
    run.start();
    run.wait();
    return panel.lastStatus() == QStringLiteral("Finished generating filters") ? 0 : 1;
}
