#include "helpwindow.h"

#include "framesetview.h"
#include "packagedresources.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

#include <iostream>

// Follows the links of the view: a link inside a frame goes to the frame it targets,
// any other link replaces the page on view.
class HelpWindow::LinkHandler : public QObject {
public:
    explicit LinkHandler(HelpWindow& window) : QObject(&window), window(window) {}

    void hyperlinkUpdate(const platform::HyperlinkEvent& event) {
        if (event.type != platform::HyperlinkEvent::Type::Activated) {
            return;
        }
        const QString failure = event.inFrame ? window.editorpane->processFrameHyperlinkEvent(event)
                                              : window.editorpane->setPage(event.url);
        if (!failure.isEmpty()) {
            std::cerr << failure.toStdString() << std::endl;
        }
    }

private:
    HelpWindow& window;
};

HelpWindow::HelpWindow(const QString& title, const std::optional<QUrl>& helpURL)
    : helpURL(helpURL) {
    setWindowTitle(title);
    setWindowIcon(QIcon(packagedresources::path(QStringLiteral("music_green.png"))));
    editorpane = new platform::FramesetView;
    const QString failure = editorpane->setPage(helpURL.value_or(QUrl()));
    if (!failure.isEmpty()) {
        std::cerr << failure.toStdString() << std::endl;
    }
    auto* linkHandler = new LinkHandler(*this);
    connect(editorpane, &platform::FramesetView::hyperlinkUpdate, linkHandler,
            &LinkHandler::hyperlinkUpdate);

    auto* scrollPane = new QScrollArea;
    scrollPane->setWidgetResizable(true);
    scrollPane->setWidget(editorpane);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(scrollPane, 1);
    addButtons();

    // Closing disposes of this window alone: it never ends the program.
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_QuitOnClose, false);
    calculateLocation();
    show();
}

void HelpWindow::actionPerformed(const QString& actionCommand) {
    if (actionCommand == QLatin1String("Close")) {
        close();
    }
}

QPoint HelpWindow::calculateLocation(const QSize& screenSize) {
    // Integer division drops the remainder toward zero, also for a negative difference.
    return {(screenSize.width() - WIDTH) / 2, (screenSize.height() - HEIGHT) / 2};
}

void HelpWindow::addButtons() {
    auto* btnClose = new QPushButton(QStringLiteral("Close"));
    connect(btnClose, &QPushButton::clicked, this,
            [this, btnClose] { actionPerformed(btnClose->text()); });
    // A centred row with 5 pixels between the controls and at the edges.
    auto* buttons = new QWidget;
    auto* row = new QHBoxLayout(buttons);
    row->setContentsMargins(5, 5, 5, 5);
    row->setSpacing(5);
    row->addStretch(1);
    row->addWidget(btnClose);
    row->addStretch(1);
    layout()->addWidget(buttons);
}

void HelpWindow::calculateLocation() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize screenSize = screen != nullptr ? screen->size() : QSize(WIDTH, HEIGHT);
    resize(WIDTH, HEIGHT);
    move(calculateLocation(screenSize));
}
