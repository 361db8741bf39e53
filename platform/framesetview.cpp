#include "framesetview.h"

#include <QFile>
#include <QRegularExpression>
#include <QResizeEvent>
#include <QSplitter>
#include <QStringDecoder>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <optional>

namespace platform {

namespace {

struct PageText {
    QString html;
    QString failure; ///< empty when the page was read
};

// Reads a page the way the view's browsers will, so that a page that cannot be shown
// is known before anything on view changes.
PageText readPage(const QUrl& url) {
    if (url.isEmpty()) {
        return {{}, QStringLiteral("No page location given")};
    }
    QString path;
    if (url.scheme() == QLatin1String("qrc")) {
        path = QLatin1Char(':') + url.path();
    } else if (url.isLocalFile()) {
        path = url.toLocalFile();
    } else {
        return {{}, QStringLiteral("%1 (unsupported location)").arg(url.toString())};
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {{}, QStringLiteral("%1 (%2)").arg(url.toString(), file.errorString())};
    }
    const QByteArray bytes = file.readAll();
    // HTML 4.01 pages declare their character set in a meta element.
    const auto encoding =
        QStringConverter::encodingForHtml(bytes).value_or(QStringConverter::Latin1);
    QStringDecoder decoder(encoding);
    return {decoder.decode(bytes), {}};
}

QString withoutComments(QString html) {
    static const QRegularExpression comment(QStringLiteral("<!--.*?-->"),
                                            QRegularExpression::DotMatchesEverythingOption);
    return html.remove(comment);
}

QString decodeEntities(QString value) {
    return value.replace(QLatin1String("&quot;"), QLatin1String("\""))
        .replace(QLatin1String("&#39;"), QLatin1String("'"))
        .replace(QLatin1String("&lt;"), QLatin1String("<"))
        .replace(QLatin1String("&gt;"), QLatin1String(">"))
        .replace(QLatin1String("&amp;"), QLatin1String("&"));
}

// The attributes of one start tag, names in lower case.
std::map<QString, QString> attributesOf(const QString& tagBody) {
    static const QRegularExpression attribute(QStringLiteral(
        R"re(([A-Za-z_:][-A-Za-z0-9_:.]*)\s*(?:=\s*(?:"([^"]*)"|'([^']*)'|([^\s"'>]+)))?)re"));
    std::map<QString, QString> attributes;
    for (auto it = attribute.globalMatch(tagBody); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        QString value = match.captured(2);
        if (value.isEmpty()) {
            value = match.captured(3);
        }
        if (value.isEmpty()) {
            value = match.captured(4);
        }
        attributes.emplace(match.captured(1).toLower(), decodeEntities(value));
    }
    return attributes;
}

QString attribute(const std::map<QString, QString>& attributes, const char* name) {
    const auto found = attributes.find(QLatin1String(name));
    return found == attributes.end() ? QString() : found->second;
}

struct FrameSpec {
    QString src;
    QString name;
};

struct Frameset {
    Qt::Orientation orientation = Qt::Horizontal;
    QStringList lengths;
    QList<FrameSpec> frames;
};

// The first frameset of a page with its own frames; nested framesets are not shown.
std::optional<Frameset> parseFrameset(const QString& html) {
    static const QRegularExpression framesetTag(QStringLiteral(R"(<frameset\b([^>]*)>)"),
                                                QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression frameTag(QStringLiteral(R"(<frame\b([^>]*)>)"),
                                             QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression framesetEnd(QStringLiteral(R"(</frameset\s*>|<frameset\b)"),
                                                QRegularExpression::CaseInsensitiveOption);
    const QString text = withoutComments(html);
    const QRegularExpressionMatch opening = framesetTag.match(text);
    if (!opening.hasMatch()) {
        return std::nullopt;
    }
    Frameset frameset;
    const auto attributes = attributesOf(opening.captured(1));
    QString lengths = attribute(attributes, "cols");
    if (lengths.isEmpty() && !attribute(attributes, "rows").isEmpty()) {
        frameset.orientation = Qt::Vertical;
        lengths = attribute(attributes, "rows");
    }
    frameset.lengths = lengths.split(QLatin1Char(','), Qt::SkipEmptyParts);

    const qsizetype start = opening.capturedEnd();
    const QRegularExpressionMatch end = framesetEnd.match(text, start);
    const QString body = text.mid(start, end.hasMatch() ? end.capturedStart() - start : -1);
    for (auto it = frameTag.globalMatch(body); it.hasNext();) {
        const auto frame = attributesOf(it.next().captured(1));
        frameset.frames.append({attribute(frame, "src"), attribute(frame, "name")});
    }
    // A frame without a length of its own shares what the others leave.
    while (frameset.lengths.size() < frameset.frames.size()) {
        frameset.lengths.append(QStringLiteral("*"));
    }
    frameset.lengths.resize(frameset.frames.size());
    return frameset;
}

// QTextBrowser reports a clicked link but drops its target attribute, so the targets
// are read from the page itself, keyed by the link as the browser resolves it.
std::map<QString, QString> linkTargetsOf(const QString& html, const QUrl& pageUrl) {
    static const QRegularExpression anchorTag(QStringLiteral(R"(<a\b([^>]*)>)"),
                                              QRegularExpression::CaseInsensitiveOption);
    std::map<QString, QString> targets;
    for (auto it = anchorTag.globalMatch(withoutComments(html)); it.hasNext();) {
        const auto anchor = attributesOf(it.next().captured(1));
        const QString href = attribute(anchor, "href");
        if (!href.isEmpty()) {
            targets.emplace(pageUrl.resolved(QUrl(href)).toString(), attribute(anchor, "target"));
        }
    }
    return targets;
}

// Pixel sizes of the frames for HTML lengths ("120", "25%", "*", "2*") over total pixels.
QList<int> frameSizes(const QStringList& lengths, int total) {
    QList<int> sizes(lengths.size(), 0);
    QList<double> starWeights(lengths.size(), 0.0);
    double allStars = 0.0;
    int fixed = 0;
    for (qsizetype i = 0; i < lengths.size(); ++i) {
        const QString length = lengths[i].trimmed();
        if (length.endsWith(QLatin1Char('%'))) {
            sizes[i] = static_cast<int>(total * length.chopped(1).toDouble() / 100.0);
        } else if (length.endsWith(QLatin1Char('*'))) {
            const QString weight = length.chopped(1);
            starWeights[i] = weight.isEmpty() ? 1.0 : weight.toDouble();
            allStars += starWeights[i];
        } else {
            sizes[i] = length.toInt();
        }
        fixed += sizes[i];
    }
    const int rest = std::max(0, total - fixed);
    for (qsizetype i = 0; i < lengths.size(); ++i) {
        if (starWeights[i] > 0.0) {
            sizes[i] = static_cast<int>(rest * starWeights[i] / allStars);
        }
    }
    return sizes;
}

} // namespace

FramesetView::FramesetView(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // An empty browser until a page loads, so a failed first load shows an empty page.
    layout->addWidget(addBrowser({}));
}

QTextBrowser* FramesetView::frame(const QString& name) const {
    for (const auto& [browser, state] : frameStates) {
        if (!name.isEmpty() && state.name == name) {
            return browser;
        }
    }
    return nullptr;
}

QString FramesetView::setPage(const QUrl& url) {
    const PageText page = readPage(url.adjusted(QUrl::RemoveFragment));
    if (!page.failure.isEmpty()) {
        return page.failure;
    }
    const std::optional<Frameset> frameset = parseFrameset(page.html);
    clearFrames();
    currentPage = url;
    // New widgets are shown at once, not when the event loop next runs, so that a link
    // followed right after the load already scrolls a visible frame.
    if (!frameset) {
        QTextBrowser* browser = addBrowser({});
        layout()->addWidget(browser);
        browser->show();
        return loadInto(browser, url);
    }
    framesetShown = true;
    frameOrientation = frameset->orientation;
    splitter = new QSplitter(frameset->orientation);
    splitter->setChildrenCollapsible(false);
    layout()->addWidget(splitter);
    splitter->show();
    QStringList failures;
    for (const FrameSpec& spec : frameset->frames) {
        QTextBrowser* browser = addBrowser(spec.name);
        splitter->addWidget(browser);
        browser->show();
        if (spec.src.isEmpty()) {
            continue; // a frame without a page stays empty
        }
        const QString failure = loadInto(browser, url.resolved(QUrl(spec.src)));
        if (!failure.isEmpty()) {
            failures.append(failure);
        }
    }
    pendingLengths = frameset->lengths;
    applyFrameLengths();
    return failures.join(QLatin1Char('\n'));
}

QString FramesetView::processFrameHyperlinkEvent(const HyperlinkEvent& event) {
    const QString target = event.target.trimmed();
    QTextBrowser* destination = nullptr;
    if (target.isEmpty() || target == QLatin1String("_self")) {
        destination = browsers.value(event.frame);
    } else if (!target.startsWith(QLatin1Char('_'))) {
        destination = frame(target);
    }
    // "_top", "_parent", "_blank" and names that no frame carries replace the whole view:
    // the view has no windows of its own to open.
    if (destination == nullptr) {
        return setPage(event.url);
    }
    return loadInto(destination, event.url);
}

void FramesetView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    applyFrameLengths();
}

QTextBrowser* FramesetView::addBrowser(const QString& frameName) {
    auto* browser = new QTextBrowser;
    // Links are the handler's to follow, so that frame targets can be honoured.
    browser->setOpenLinks(false);
    browser->setOpenExternalLinks(false);
    connect(browser, &QTextBrowser::anchorClicked, this, [this, browser](const QUrl& url) {
        reportLink(browser, url, HyperlinkEvent::Type::Activated);
    });
    connect(browser, &QTextBrowser::highlighted, this, [this, browser](const QUrl& url) {
        reportLink(browser, url,
                   url.isEmpty() ? HyperlinkEvent::Type::Exited : HyperlinkEvent::Type::Entered);
    });
    browsers.append(browser);
    frameStates[browser].name = frameName;
    return browser;
}

void FramesetView::clearFrames() {
    // A link click can replace the page from inside the clicked browser's own event
    // handling, so the old widgets go only once that handling has returned.
    for (QTextBrowser* browser : std::as_const(browsers)) {
        browser->hide();
        browser->disconnect(this);
        browser->deleteLater();
    }
    if (splitter != nullptr) {
        splitter->hide();
        splitter->deleteLater();
        splitter = nullptr;
    }
    browsers.clear();
    frameStates.clear();
    pendingLengths.clear();
    framesetShown = false;
}

QString FramesetView::loadInto(QTextBrowser* browser, const QUrl& url) {
    const QUrl pageUrl = url.adjusted(QUrl::RemoveFragment);
    const PageText page = readPage(pageUrl);
    if (!page.failure.isEmpty()) {
        return page.failure;
    }
    frameStates[browser].linkTargets = linkTargetsOf(page.html, pageUrl);
    // The browser loads the page itself, so that its images resolve against the page's
    // location and a link within the same page only scrolls.
    browser->setSource(url, QTextDocument::HtmlResource);
    return {};
}

void FramesetView::reportLink(QTextBrowser* browser, const QUrl& url, HyperlinkEvent::Type type) {
    HyperlinkEvent event;
    event.type = type;
    event.url = browser->source().resolved(url);
    const FrameState& state = frameStates[browser];
    const auto target = state.linkTargets.find(event.url.toString());
    if (target != state.linkTargets.end()) {
        event.target = target->second;
    }
    event.inFrame = framesetShown;
    event.frame = framesetShown ? static_cast<int>(browsers.indexOf(browser)) : -1;
    emit hyperlinkUpdate(event);
}

void FramesetView::applyFrameLengths() {
    if (splitter == nullptr || pendingLengths.isEmpty()) {
        return;
    }
    const int extent = frameOrientation == Qt::Horizontal ? width() : height();
    const int handles = splitter->handleWidth() * static_cast<int>(browsers.size() - 1);
    if (extent <= handles) {
        return; // not laid out yet: the first real size applies the lengths
    }
    const QList<int> sizes = frameSizes(pendingLengths, extent - handles);
    splitter->setSizes(sizes);
    for (qsizetype i = 0; i < sizes.size(); ++i) {
        // Later resizes keep the frames' proportions, as a browser's frames do.
        splitter->setStretchFactor(static_cast<int>(i), std::max(1, sizes[i]));
    }
    pendingLengths.clear();
}

} // namespace platform
