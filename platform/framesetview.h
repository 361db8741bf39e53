#pragma once

#include <QList>
#include <QString>
#include <QUrl>
#include <QWidget>

#include <map>

class QSplitter;
class QTextBrowser;

namespace platform {

/// A link event of a FramesetView, as its link handler receives it.
struct HyperlinkEvent {
    enum class Type { Entered, Exited, Activated };

    Type type = Type::Activated;
    QUrl url;             ///< the link, resolved against the page it lies in
    QString target;       ///< the link's target frame as written; empty when it names none
    bool inFrame = false; ///< the link lies inside a frame of a frameset page
    int frame = -1;       ///< that frame's position in FramesetView::frames()
};

/// A read-only HTML view that also shows HTML 4.01 framesets, which QTextBrowser cannot:
/// a frameset page becomes one browser per frame, side by side (or stacked) with the
/// frameset's lengths, each showing its frame's page; any other page shows in one browser.
///
/// The view follows no link by itself. It reports every link event through
/// hyperlinkUpdate; the handler decides, and for a link inside a frame hands the event
/// back to processFrameHyperlinkEvent, which loads it into the frame that the link
/// targets. Loading reports failures to the caller and leaves the view as it was.
class FramesetView : public QWidget {
    Q_OBJECT

public:
    explicit FramesetView(QWidget* parent = nullptr);

    /// Shows the page at url (qrc: or file:). Gives an empty text on success and the
    /// failure's description otherwise; a page that cannot be read leaves the view
    /// unchanged. A frameset whose frames partly fail still shows, and the text names
    /// the frames' failures.
    QString setPage(const QUrl& url);

    /// The page on view (the frameset page itself when a frameset is shown).
    QUrl page() const { return currentPage; }

    /// Loads a link followed inside a frame as HTML 4.01 defines frame targets: a named
    /// target loads that frame, no target (or "_self") the frame the link lies in, and
    /// "_top", "_parent", "_blank" or an unknown name the whole view. Gives an empty text
    /// on success, else the failure, the frames then unchanged.
    QString processFrameHyperlinkEvent(const HyperlinkEvent& event);

    /// The browsers on view, one per frame in the frameset's order, or the single one.
    QList<QTextBrowser*> frames() const { return browsers; }

    /// The frame of that name, or nullptr.
    QTextBrowser* frame(const QString& name) const;

signals:
    void hyperlinkUpdate(const platform::HyperlinkEvent& event);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    struct FrameState {
        QString name;
        std::map<QString, QString> linkTargets; ///< resolved link to the target it names
    };

    QTextBrowser* addBrowser(const QString& frameName);
    void clearFrames();
    QString loadInto(QTextBrowser* browser, const QUrl& url);
    void reportLink(QTextBrowser* browser, const QUrl& url, HyperlinkEvent::Type type);
    void applyFrameLengths();

    QUrl currentPage;
    Qt::Orientation frameOrientation = Qt::Horizontal;
    QSplitter* splitter = nullptr;
    QList<QTextBrowser*> browsers;
    std::map<QTextBrowser*, FrameState> frameStates;
    QStringList pendingLengths; ///< frameset lengths not yet applied to a real width
    bool framesetShown = false;
};

} // namespace platform
