#include "guitest.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QListWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

void clickLink(QTextBrowser* browser, const QString& href) {
    QTextDocument* document = browser->document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().isAnchor() || fragment.charFormat().anchorHref() != href) {
                continue;
            }
            QTextCursor cursor(document);
            cursor.setPosition(fragment.position() + fragment.length() / 2);
            browser->setTextCursor(cursor);
            browser->ensureCursorVisible();
            const QPoint at = browser->cursorRect(cursor).center();
            QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, at);
            return;
        }
    }
    ADD_FAILURE() << "no link to " << href.toStdString() << " in "
                  << browser->source().toString().toStdString();
}

QString topBlockText(QTextBrowser* browser) {
    // What a user sees once the layout that painting would do is done.
    QCoreApplication::processEvents();
    browser->document()->size();
    return browser->cursorForPosition(QPoint(2, 2)).block().text();
}

void chooseWithMouse(QComboBox* box, int position) {
    QTest::mouseClick(box, Qt::LeftButton);
    QAbstractItemView* view = box->view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view->window()));
    // The open list ignores a release this soon after opening, as the release of the click
    // that opened it; a person's next click comes later.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    // Offscreen, the entries may lie wider than the open list: click inside both.
    const QRect entry = view->visualRect(view->model()->index(position, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      entry.intersected(view->viewport()->rect()).center());
    EXPECT_FALSE(view->window()->isVisible());
}

QPoint itemCentre(const QListWidget* list, int row) {
    return list->visualItemRect(list->item(row)).center();
}

void dragAcross(QListWidget* list, int from, int to) {
    QTest::mousePress(list->viewport(), Qt::LeftButton, {}, itemCentre(list, from));
    for (int row = from; row != to;) {
        row += to > from ? 1 : -1;
        QTest::mouseMove(list->viewport(), itemCentre(list, row));
    }
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, itemCentre(list, to));
}

void PrintTo(const QString& text, std::ostream* stream) {
    *stream << '"' << text.toStdString() << '"';
}
