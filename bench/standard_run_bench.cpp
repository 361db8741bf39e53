// Times one standard run of all five filter types at 44100 through DrcProcessor.
// usage: standard_run_bench APPDIR WORKDIR
// Writes the impulse responses into APPDIR first, runs in WORKDIR, prints the seconds.
#include "drcprocessor.h"
#include "fakepanel.h"
#include "options.h"
#include "syntheticroom.h"
#include "targets.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s APPDIR WORKDIR\n", argv[0]);
        return 2;
    }
    const QString root = QString::fromLocal8Bit(argv[1]);
    syntheticroom::writeImpulseResponsePair(root + "/drc-3.2.3/sample", 44100);
    QDir::setCurrent(QString::fromLocal8Bit(argv[2]));

    Options options;
    options.setRoomCorrectionRoot(QDir(root));
    options.setPoints(Targets(options).getTarget(Targets::TargetNames::Flat));
    FakePanel panel({FilterType::erb, FilterType::minimal, FilterType::soft, FilterType::normal,
                     FilterType::strong});
    QElapsedTimer timer;
    timer.start();
    DrcProcessor run(options, &panel, QStringLiteral("44100"));
    run.start();
    run.wait();
    std::printf("%.2f\n", timer.elapsed() / 1000.0);
    return panel.lastStatus() == QStringLiteral("Finished generating filters") ? 0 : 1;
}
