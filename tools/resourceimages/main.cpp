// Draws the program's packaged pictures: the window icon, the help's screenshots of the
// running program (one per tab; the "Record Sweep" tab once with the devices listed and
// chosen, and once more after recording both loudspeakers) and the drawings of the media
// players' dialogs.
//
// usage: make-resource-images RESOURCE_FOLDER
// Run it on the offscreen platform with a DRC application directory as the working
// directory; tools/make-resource-images.sh does all that.

#include "drcappdir.h"
#include "illustrations.h"
#include "nativepath.h"
#include "standardfilterspanel.h"
#include "velmora.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTabWidget>

#include <functional>
#include <iostream>

namespace {

// A green eighth note on a clear 16 x 16 field.
QImage drawNoteIcon() {
    QImage icon(16, 16, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor green(0x1f, 0x9d, 0x3c);
    painter.setPen(Qt::NoPen);
    painter.setBrush(green);
    painter.save();
    painter.translate(5.2, 12.3);
    painter.rotate(-25);
    painter.drawEllipse(QRectF(-3.6, -2.5, 7.2, 5.0));
    painter.restore();
    painter.drawRect(QRectF(7.6, 1.5, 1.6, 10.8));
    QPainterPath flag;
    flag.moveTo(9.2, 1.5);
    flag.cubicTo(9.8, 4.2, 14.4, 5.0, 12.6, 9.8);
    flag.cubicTo(12.8, 6.8, 11.0, 6.0, 9.2, 5.6);
    flag.closeSubpath();
    painter.drawPath(flag);
    return icon;
}

void click(QWidget* page, const char* buttonName) {
    if (auto* button = page->findChild<QPushButton*>(QString::fromLatin1(buttonName))) {
        button->click();
    }
}

// Lists the sound devices and chooses the measurement tool's simulated room in both lists,
// so that the channel and rate choices show.
void listDevices(QWidget* page) {
    click(page, "btnInterfaces");
    for (const char* name : {"lstInterfaces", "lstRecordingInterfaces"}) {
        auto* list = page->findChild<QListWidget*>(QString::fromLatin1(name));
        if (list == nullptr) {
            continue;
        }
        const auto found = list->findItems(QStringLiteral("Simulated room"), Qt::MatchStartsWith);
        if (!found.isEmpty()) {
            list->setCurrentItem(found.first());
        }
    }
}

// The standard tab as a finished run leaves it: the button back, the last status shown.
void showFinishedRun(QWidget* page) {
    if (auto* tab = qobject_cast<StandardFiltersPanel*>(page)) {
        tab->setStatus(QStringLiteral("Finished generating filters"));
        tab->enableDisableGenerateFiltersButton(true);
    }
}

// Records both loudspeakers with the choices made, so that both peak labels show a level.
void recordSweep(QWidget* page) {
    click(page, "btnRecord");
}

// The custom tab as after a recording at 44100: both impulse responses in the sample folder
// (the tab only tests that they exist), and the rate chosen again so that the tab tests anew.
void recordedAt44100(QWidget* page) {
    const DrcAppDir dir(QDir::currentPath());
    for (const Speaker speaker : {Speaker::Left, Speaker::Right}) {
        QFile file(platform::nativePath(dir.impulseResponseFile(speaker, QStringLiteral("44100"))));
        file.open(QIODevice::WriteOnly);
    }
    if (auto* rates = page->findChild<QComboBox*>(QStringLiteral("cboSamplingRate"))) {
        rates->setCurrentIndex(1);
        rates->setCurrentIndex(0);
    }
}

struct Screenshot {
    const char* fileName;
    int tab;
    std::function<void(QWidget*)> prepare;
};

bool save(const QImage& image, const QDir& folder, const QString& fileName) {
    const QString path = folder.filePath(fileName);
    const bool saved = fileName.endsWith(QLatin1String(".png")) ? image.save(path, "PNG")
                                                                : image.save(path, "JPG", 85);
    std::cout << (saved ? "wrote " : "could not write ") << path.toStdString() << std::endl;
    return saved;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    if (argc != 2) {
        std::cerr << "usage: make-resource-images RESOURCE_FOLDER" << std::endl;
        return 2;
    }
    const QDir resources(QString::fromLocal8Bit(argv[1]));
    QDir images(resources.filePath(QStringLiteral("HelpImages")));
    bool allSaved = QDir().mkpath(images.path());
    allSaved &= save(drawNoteIcon(), resources, QStringLiteral("music_green.png"));

    Velmora window;
    window.show();
    auto* tabs = window.findChild<QTabWidget*>();
    const Screenshot screenshots[] = {
        {"RecordSweep1.jpg", 0, listDevices},
        {"TargetDesigner.jpg", 1, nullptr},
        {"GenerateStandardFilters.jpg", 2, showFinishedRun},
        {"GenerateCustomFilters1.jpg", 3, recordedAt44100},
        {"RecordSweep2.jpg", 0, recordSweep},
    };
    for (const Screenshot& shot : screenshots) {
        tabs->setCurrentIndex(shot.tab);
        if (shot.prepare) {
            shot.prepare(tabs->currentWidget());
        }
        QApplication::processEvents();
        allSaved &= save(window.grab().toImage(), images, QString::fromLatin1(shot.fileName));
    }
    for (const Illustration& drawing : drawPlayerIllustrations()) {
        allSaved &= save(drawing.image, images, drawing.fileName);
    }
    return allSaved ? 0 : 1;
}
