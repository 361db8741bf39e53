#include "velmora.h"

#include "customizedfilterpanel.h"
#include "helpwindow.h"
#include "modaldialog.h"
#include "nativepath.h"
#include "packagedresources.h"
#include "recordsweeppanel.h"
#include "standardfilterspanel.h"
#include "targetdesignerpanel.h"

#include <QAction>
#include <QActionGroup>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>

namespace {

// A menu item of the window whose every activation goes to its own listener.
template <typename Listener> QAction* menuItem(const QString& text, Listener* listener) {
    auto* item = new QAction(text, listener->parent());
    QObject::connect(item, &QAction::triggered, listener, &Listener::actionPerformed);
    return item;
}

// The tab pane asks its window for 800 x 600, whatever its pages would ask for.
class TabbedPane : public QTabWidget {
public:
    QSize sizeHint() const override { return {800, 600}; }
};

} // namespace

// Each menu item and the window's closing have a small listener of their own that holds
// the window; the window itself listens to nothing.

class Velmora::DriverItemListener : public QObject {
public:
    DriverItemListener(Velmora& window, Options::InterfaceDriverType type)
        : QObject(&window), window(window), type(type) {}

    // Runs on every activation, also of the item already selected, and stores its type
    // again; selecting an item from code does not come here.
    void actionPerformed() { window.options->setDriverType(type); }

private:
    Velmora& window;
    Options::InterfaceDriverType type;
};

class Velmora::DrcDirectoryListener : public QObject {
public:
    explicit DrcDirectoryListener(Velmora& window) : QObject(&window), window(window) {}

    void actionPerformed() {
        // A new dialog on every use, with the platform's default folder and title.
        delete window.fcDrcDirectory;
        window.fcDrcDirectory = new QFileDialog(window.jContentPane);
        window.fcDrcDirectory->setFileMode(QFileDialog::Directory);
        window.fcDrcDirectory->setOption(QFileDialog::ShowDirsOnly);
        window.fcDrcDirectory->setAcceptMode(QFileDialog::AcceptOpen);
        if (platform::execModal(*window.fcDrcDirectory) != QDialog::Accepted) {
            return;
        }
        const QStringList chosen = window.fcDrcDirectory->selectedFiles();
        if (!chosen.isEmpty()) {
            // Taken as chosen: whether the tools lie there shows at their next run.
            window.options->setRoomCorrectionRoot(QDir(chosen.first()));
            // A path no command line can carry would fail every run; say so now.
            platform::warnUnlessFitsOnCommandLine(
                window.options->getRoomCorrectionRootPath().value_or(QString()));
        }
    }

private:
    Velmora& window;
};

class Velmora::HelpItemListener : public QObject {
public:
    HelpItemListener(Velmora& window, const QString& title, const QString& page)
        : QObject(&window), title(title), page(page) {}

    // The help window shows and ends itself; the main window keeps no hold on it, so any
    // number of them can be open at once.
    void actionPerformed() { new HelpWindow(title, packagedresources::location(page)); }

private:
    QString title;
    QString page;
};

class Velmora::ClosingListener : public QObject {
public:
    explicit ClosingListener(Velmora& window) : QObject(&window), window(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window && event->type() == QEvent::Close) {
            windowClosing();
        }
        return false;
    }

private:
    // The settings reach the next run only through the options file, written here, also
    // when nothing was changed.
    void windowClosing() { window.options->saveOptions(); }

    Velmora& window;
};

Velmora::Velmora() : rdoGrpInterfaceDriver(new QActionGroup(this)) {
    setWindowIcon(QIcon(packagedresources::path(QStringLiteral("music_green.png"))));
    // Loaded before any page exists: the pages' first look at the settings sees them as
    // stored, before the defaults below are applied.
    options = std::make_unique<Options>();
    options->initOptions();
    initialize();
    initializeOptions();
}

Velmora::~Velmora() {
    // The pages hold the settings by reference, so they go before the settings do.
    delete jContentPane;
}

void Velmora::initialize() {
    resize(800, 600);
    setMenuBar(getMnuPellwick());
    setCentralWidget(getJContentPane());
    setWindowTitle(QStringLiteral("Velmora"));
    installEventFilter(new ClosingListener(*this));
}

void Velmora::initializeOptions() {
    if (!options->getRoomCorrectionRoot()) {
        options->setRoomCorrectionRoot(QDir(QDir::currentPath()));
    }
    const auto driverType = options->getDriverType();
    if (!driverType) {
        return;
    }
    // Checking an item from code does not trigger it, so its action does not run.
    switch (*driverType) {
    case Options::InterfaceDriverType::ASIO:
        getMnuRdoAsio()->setChecked(true);
        break;
    case Options::InterfaceDriverType::DIRECT_SOUND:
        getMnuRdoDirectSound()->setChecked(true);
        break;
    }
}

QWidget* Velmora::getJContentPane() {
    if (jContentPane == nullptr) {
        jContentPane = new QWidget;
        auto* layout = new QGridLayout(jContentPane);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(getTabbedPaneMain(), 0, 0);
        layout->setRowStretch(0, 1);
        layout->setColumnStretch(0, 1);
    }
    return jContentPane;
}

QTabWidget* Velmora::getTabbedPaneMain() {
    if (tabbedPaneMain == nullptr) {
        tabbedPaneMain = new TabbedPane;
        if (rsp == nullptr) {
            rsp = new RecordSweepPanel(*options);
        }
        tabbedPaneMain->addTab(rsp, QStringLiteral("Record Sweep"));
        if (tdp == nullptr) {
            tdp = new TargetDesignerPanel(*options);
        }
        tabbedPaneMain->addTab(tdp, QStringLiteral("Target Designer"));
        if (sfp == nullptr) {
            sfp = new StandardFiltersPanel(*options);
        }
        tabbedPaneMain->addTab(sfp, QStringLiteral("Generate Standard Filters"));
        if (cfp == nullptr) {
            cfp = new CustomizedFilterPanel(*options);
        }
        tabbedPaneMain->addTab(cfp, QStringLiteral("Generate Custom Filters"));
    }
    return tabbedPaneMain;
}

QMenuBar* Velmora::getMnuPellwick() {
    if (mnuPellwick == nullptr) {
        mnuPellwick = new QMenuBar;
        mnuPellwick->addMenu(getMnuOptions());
        mnuPellwick->addMenu(getMnuHelp());
    }
    return mnuPellwick;
}

QMenu* Velmora::getMnuOptions() {
    if (mnuOptions == nullptr) {
        mnuOptions = new QMenu(QStringLiteral("Options"), this);
        rdoGrpInterfaceDriver->addAction(getMnuRdoAsio());
        rdoGrpInterfaceDriver->addAction(getMnuRdoDirectSound());
        mnuOptions->addAction(getMnuRdoAsio());
        mnuOptions->addAction(getMnuRdoDirectSound());
        mnuOptions->addAction(getMnuItmSetDrcDirectory());
    }
    return mnuOptions;
}

QMenu* Velmora::getMnuHelp() {
    if (mnuHelp == nullptr) {
        mnuHelp = new QMenu(QStringLiteral("Help"), this);
        mnuHelp->addAction(getMnuItmVelmoraHelp());
        mnuHelp->addAction(getMnuItmAboutVelmora());
    }
    return mnuHelp;
}

QAction* Velmora::getMnuRdoAsio() {
    if (mnuRdoAsio == nullptr) {
        mnuRdoAsio = menuItem(QStringLiteral("ASIO"),
                              new DriverItemListener(*this, Options::InterfaceDriverType::ASIO));
        mnuRdoAsio->setCheckable(true);
    }
    return mnuRdoAsio;
}

QAction* Velmora::getMnuRdoDirectSound() {
    if (mnuRdoDirectSound == nullptr) {
        mnuRdoDirectSound =
            menuItem(QStringLiteral("Direct Sound"),
                     new DriverItemListener(*this, Options::InterfaceDriverType::DIRECT_SOUND));
        mnuRdoDirectSound->setCheckable(true);
    }
    return mnuRdoDirectSound;
}

QAction* Velmora::getMnuItmSetDrcDirectory() {
    if (mnuItmSetDrcDirectory == nullptr) {
        mnuItmSetDrcDirectory = menuItem(QStringLiteral("Set DRC Application Directory"),
                                         new DrcDirectoryListener(*this));
    }
    return mnuItmSetDrcDirectory;
}

QAction* Velmora::getMnuItmVelmoraHelp() {
    if (mnuItmVelmoraHelp == nullptr) {
        mnuItmVelmoraHelp = menuItem(QStringLiteral("Velmora Help"),
                                     new HelpItemListener(*this, QStringLiteral("Velmora Help"),
                                                          QStringLiteral("HelpFrameset.html")));
    }
    return mnuItmVelmoraHelp;
}

QAction* Velmora::getMnuItmAboutVelmora() {
    if (mnuItmAboutVelmora == nullptr) {
        mnuItmAboutVelmora = menuItem(QStringLiteral("About Velmora"),
                                      new HelpItemListener(*this, QStringLiteral("About Velmora"),
                                                           QStringLiteral("AboutVelmora.html")));
    }
    return mnuItmAboutVelmora;
}
