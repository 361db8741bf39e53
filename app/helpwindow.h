#pragma once

#include <QPoint>
#include <QSize>
#include <QUrl>
#include <QWidget>

#include <optional>

namespace platform {
class FramesetView;
struct HyperlinkEvent;
} // namespace platform

/// A window that shows one packaged HTML page, frameset pages included, follows its
/// links and closes with its "Close" button. It shows itself when built and, once
/// closed, is gone; closing it ends nothing else.
class HelpWindow : public QWidget {
    Q_OBJECT

public:
    static constexpr int WIDTH = 750;
    static constexpr int HEIGHT = 500;

    /// Builds and shows the window. Without a page location, or with a page that cannot
    /// be read, the failure goes to the error stream and the view stays empty.
    HelpWindow(const QString& title, const std::optional<QUrl>& helpURL);

    /// The "Close" button's action: closes the window as its close box does.
    void actionPerformed(const QString& actionCommand);

    /// Where the window's top-left corner goes on a screen of that size: centred, the
    /// remainder of each halving dropped toward zero (negative on a smaller screen).
    static QPoint calculateLocation(const QSize& screenSize);

private:
    class LinkHandler;

    void addButtons();
    void calculateLocation();

    platform::FramesetView* editorpane = nullptr;
    std::optional<QUrl> helpURL;
};
