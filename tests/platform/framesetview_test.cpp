/*
 * Tests FramesetView on a small local site written by the fixture: a frameset page, a contents
 * page, a body page and two plain pages. The fixture shows the view and connects hyperlinkUpdate
 * to a handler that does the link-following itself. For activated links only, the handler records
 * the event and either passes it to processFrameHyperlinkEvent or loads it whole with setPage,
 * keeping the returned error text in failure. An empty result means success. The tests cover frame
 * widths, each kind of link target, plain pages and pages that cannot be read.
 */
#include "framesetview.h"
#include "guitest.h"
#include "testfolder.h"

#include <QTextBrowser>

#include <gtest/gtest.h>

using platform::FramesetView;
using platform::HyperlinkEvent;

namespace {

// Wraps a body fragment in a complete HTML page that declares an ISO-8859-1 charset.
QByteArray page(const QByteArray& body) {
    return "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; "
           "charset=ISO-8859-1\"><title>t</title></head><body>" +
           body + "</body></html>";
}

// Long enough that each heading of the body page lies in a scrolled-to place of its own.
QByteArray filler() {
    // Sixty copies of the paragraph separate the two headings of body.html far enough apart.
    return QByteArray("<p>Room correction text.</p>").repeated(60);
}

// A small site: a frameset with an unnamed contents frame and a frame named "main".
class FramesetSite : public ::testing::Test {
protected:
    void SetUp() override {
        // The frameset is preceded by a commented-out frameset tag and uses upper-case tags,
        // single-quoted and unquoted attributes, and a noframes part. The tests expect two frames
        // split 25% to 75%, so the comment and the noframes body must not count.
        writeAll(site.filePath("frames.html"),
                 "<html><head><title>f</title></head>\n<!-- <frameset cols=\"1,1\"> -->\n"
                 "<FRAMESET cols=\"25%,75%\"><frame src=\"toc.html\">"
                 "<frame src='body.html' name=main><noframes><body>no frames</body>"
                 "</noframes></FRAMESET></html>");
        // One link for each target kind: a named frame, no target, a missing file, _top, and a
        // name no frame has.
        writeAll(site.filePath("toc.html"),
                 page("<a href=\"body.html#second\" target=\"main\">Second</a><br>"
                      "<a href=\"other.html\">Other</a><br>"
                      "<a href=\"missing.html\" target=\"main\">Missing</a><br>"
                      "<a href=\"plain.html\" target=\"_top\">Top</a><br>"
                      "<a href=\"body.html#first\" target=\"nowhere\">Nowhere</a>"));
        // An in-page link sits on top, then two anchored headings with filler between and after
        // them, so scrolling to either anchor changes the top block.
        writeAll(site.filePath("body.html"),
                 page("<a href=\"#second\">to second</a><h2><a name=\"first\">First</a></h2>" +
                      filler() + "<h2><a name=\"second\">Second heading</a></h2>" + filler()));
        writeAll(site.filePath("other.html"), page("<p>Other page</p>"));
        writeAll(site.filePath("plain.html"), page("<p><a href=\"other.html\">on</a></p>"));

        // A fixed size gives the frames real widths for the share test.
        view.resize(800, 500);
        view.show();
        // The view follows no link itself: this handler does what the help window's does.
        QObject::connect(&view, &FramesetView::hyperlinkUpdate,
                         [this](const HyperlinkEvent& event) {
                             // Events other than activation, such as hovering, are ignored, so
                             // lastEvent and failure only change on a click.
                             if (event.type != HyperlinkEvent::Type::Activated) {
                                 return;
                             }
                             lastEvent = event;
                             // Frame links are handed back to the view to route by target; links
                             // outside any frame replace the whole page.
                             failure = event.inFrame ? view.processFrameHyperlinkEvent(event)
                                                     : view.setPage(event.url);
                         });
    }

    QUrl url(const QString& name) const { return QUrl::fromLocalFile(site.filePath(name)); }

    // Returns the file name of the page shown in that frame, e.g. "toc.html" for frame 0 after
    // frames.html loads.
    QString frameName(int frame) const { return view.frames().value(frame)->source().fileName(); }

    WorkingFolder site;
    FramesetView view;
    HyperlinkEvent lastEvent;
    QString failure;
};

TEST_F(FramesetSite, ShowsEachFrameWithItsShareOfTheWidth) {
    ASSERT_EQ(view.setPage(url("frames.html")), QString());
    ASSERT_EQ(view.frames().size(), 2);
    EXPECT_EQ(frameName(0), "toc.html");
    // The frame named "main" is the second frame even though it is listed second without a name on
    // the first.
    EXPECT_EQ(view.frame("main"), view.frames()[1]);
    EXPECT_EQ(frameName(1), "body.html");
    // With an 800-pixel view, 25% gives roughly 200 of the combined width.
    const double share =
        view.frames()[0]->width() / double(view.frames()[0]->width() + view.frames()[1]->width());
    EXPECT_NEAR(share, 0.25, 0.01);
}

TEST_F(FramesetSite, LinksGoToTheFrameTheyTarget) {
    const struct {
        const char* what;
        int frame;
        QString href;
        int framesAfter;
        QString page0;
        QString page1;
        QString topOfLast; ///< heading at the top of the last frame afterwards
        bool fails;
    } cases[] = {
        {"named target", 0, "body.html#second", 2, "toc.html", "body.html", "Second heading",
         false},
        {"no target", 0, "other.html", 2, "other.html", "body.html", "to second", false},
        {"missing page", 0, "missing.html", 2, "toc.html", "body.html", "to second", true},
        {"in-page link", 1, "#second", 2, "toc.html", "body.html", "Second heading", false},
        {"_top", 0, "plain.html", 1, "plain.html", "", "on", false},
        {"unknown target", 0, "body.html#first", 1, "body.html", "", "First", false},
    };
    for (const auto& c : cases) {
        // Each row reloads the frameset, so every case starts from toc.html and body.html at their
        // tops.
        ASSERT_EQ(view.setPage(url("frames.html")), QString());
        // The handler only writes failure on activation, so an old error would otherwise carry
        // into the next row.
        failure.clear();
        clickLink(view.frames()[c.frame], c.href);
        // Every row clicks inside a frameset, so each event must be marked as coming from a frame.
        EXPECT_TRUE(lastEvent.inFrame) << c.what;
        EXPECT_EQ(!failure.isEmpty(), c.fails) << c.what << ": " << failure.toStdString();
        ASSERT_EQ(view.frames().size(), c.framesAfter) << c.what;
        EXPECT_EQ(frameName(0), c.page0) << c.what;
        if (c.framesAfter == 2) {
            EXPECT_EQ(frameName(1), c.page1) << c.what;
        }
        // The top block shows where the last frame was scrolled, e.g. "Second heading" after
        // following #second.
        EXPECT_EQ(topBlockText(view.frames().last()), c.topOfLast) << c.what;
    }
    // The last row succeeds, so no error is left over at the end.
    EXPECT_TRUE(failure.isEmpty());
}

TEST_F(FramesetSite, APlainPageShowsInOneBrowserAndItsLinksLieInNoFrame) {
    // A page without a frameset gives exactly one browser.
    ASSERT_EQ(view.setPage(url("plain.html")), QString());
    ASSERT_EQ(view.frames().size(), 1);
    clickLink(view.frames()[0], "other.html");
    // A link outside a frameset is not flagged inFrame, so the handler loads it with setPage and
    // page() follows.
    EXPECT_FALSE(lastEvent.inFrame);
    EXPECT_EQ(view.page(), url("other.html"));
    EXPECT_EQ(view.frames()[0]->toPlainText(), "Other page");
}

TEST_F(FramesetSite, APageThatCannotBeReadLeavesTheViewAsItWas) {
    // An empty URL gives an error text and leaves the single browser blank.
    EXPECT_FALSE(view.setPage(QUrl()).isEmpty());
    EXPECT_TRUE(view.frames()[0]->toPlainText().isEmpty());

    ASSERT_EQ(view.setPage(url("plain.html")), QString());
    // The error for an unreadable file names it, and the previously shown page stays both in
    // page() and on screen.
    const QString missing = view.setPage(url("gone.html"));
    EXPECT_TRUE(missing.contains("gone.html")) << missing.toStdString();
    EXPECT_EQ(view.page(), url("plain.html"));
    EXPECT_EQ(view.frames()[0]->toPlainText(), "on");
}

TEST_F(FramesetSite, AFramesetWithAMissingFrameStillShowsTheOthers) {
    writeAll(site.filePath("half.html"),
             "<frameset rows=\"50%,*\"><frame src=\"toc.html\"><frame src=\"gone.html\">"
             "</frameset>");
    // Loading a frameset with one unreadable frame still returns an error naming that file, while
    // the readable frame is shown and the missing one stays empty.
    const QString result = view.setPage(url("half.html"));
    EXPECT_TRUE(result.contains("gone.html")) << result.toStdString();
    ASSERT_EQ(view.frames().size(), 2);
    EXPECT_EQ(frameName(0), "toc.html");
    EXPECT_TRUE(view.frames()[1]->toPlainText().isEmpty());
}

} // namespace
