// Velmora's own main with a hand that acts as a user: once the window is up it presses
// "Generate Selected Filters" on the standard tab and, as soon as the run shows its first
// step, closes the window while the run goes on. It also removes the options file the
// program has read by then, so that one found afterwards was written at the close.
#include "standardfilterspanel.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

int velmoraMain(int argc, char* argv[]);

namespace {

void pressThenClose() {
    auto* hand = new QTimer(QCoreApplication::instance());
    hand->setInterval(2);
    QObject::connect(hand, &QTimer::timeout, [hand, pressed = false]() mutable {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* tab = window->findChild<StandardFiltersPanel*>();
            if (tab == nullptr || !window->isVisible()) {
                continue;
            }
            if (!pressed) {
                QFile::remove(QStringLiteral("VelmoraOptions.data"));
                tab->findChild<QPushButton*>(QStringLiteral("btnGenerateFilters"))->click();
                pressed = true;
            } else if (tab->findChild<QLabel*>(QStringLiteral("lblStatus"))
                           ->text()
                           .startsWith(QLatin1String("Status: Generating left channel"))) {
                hand->stop();
                window->close();
            }
        }
    });
    hand->start();
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(pressThenClose)

int main(int argc, char* argv[]) {
    return velmoraMain(argc, argv);
}
