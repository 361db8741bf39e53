#pragma once

#include "options.h"

#include <QMainWindow>

#include <memory>

class CustomizedFilterPanel;
class QAction;
class QActionGroup;
class QFileDialog;
class QMenu;
class QMenuBar;
class QTabWidget;
class RecordSweepPanel;
class StandardFiltersPanel;
class TargetDesignerPanel;

/// The main window: the settings of the run, the "Options" and "Help" menus and the tab
/// pane with the four pages. Closing it saves the settings.
class Velmora : public QMainWindow {
    Q_OBJECT

public:
    /// Builds the whole window (settings loaded, menus, tabs, defaults) without showing it.
    Velmora();
    ~Velmora() override;
    Velmora(const Velmora&) = delete;
    Velmora& operator=(const Velmora&) = delete;

private:
    class DriverItemListener;
    class DrcDirectoryListener;
    class HelpItemListener;
    class ClosingListener;

    void initialize();
    void initializeOptions();

    QWidget* getJContentPane();
    QTabWidget* getTabbedPaneMain();
    QMenuBar* getMnuPellwick();
    QMenu* getMnuOptions();
    QMenu* getMnuHelp();
    QAction* getMnuRdoAsio();
    QAction* getMnuRdoDirectSound();
    QAction* getMnuItmSetDrcDirectory();
    QAction* getMnuItmVelmoraHelp();
    QAction* getMnuItmAboutVelmora();

    QWidget* jContentPane = nullptr;
    QTabWidget* tabbedPaneMain = nullptr;
    RecordSweepPanel* rsp = nullptr;
    StandardFiltersPanel* sfp = nullptr;
    CustomizedFilterPanel* cfp = nullptr;
    TargetDesignerPanel* tdp = nullptr;
    std::unique_ptr<Options> options;
    QMenuBar* mnuPellwick = nullptr;
    QMenu* mnuOptions = nullptr;
    QMenu* mnuHelp = nullptr;
    QActionGroup* rdoGrpInterfaceDriver = nullptr;
    QAction* mnuRdoAsio = nullptr;
    QAction* mnuRdoDirectSound = nullptr;
    QAction* mnuItmSetDrcDirectory = nullptr;
    QAction* mnuItmVelmoraHelp = nullptr;
    QAction* mnuItmAboutVelmora = nullptr;
    QFileDialog* fcDrcDirectory = nullptr;
};
