/*
 * Drives the Record Sweep page from tests: every accessor looks up a control on the page by its
 * object name, the actions send real mouse and key events through QTest, and the readers turn list
 * entries, combo boxes and labels into strings a test can compare whole. choices packs all four
 * combo boxes and the record button into one line, and shown packs a label's text with its text
 * colour.
 */
#include "recordsweepdriver.h"

#include "guitest.h"

#include "itemeventcombobox.h"
#include "selectionlist.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

QPushButton* RecordSweepDriver::button(const char* name) const {
    return findControl<QPushButton>(*page, name);
}

QLabel* RecordSweepDriver::label(const char* name) const {
    return findControl<QLabel>(*page, name);
}

platform::SelectionList* RecordSweepDriver::list(const char* name) const {
    return findControl<platform::SelectionList>(*page, name);
}

platform::ItemEventComboBox* RecordSweepDriver::comboBox(const char* name) const {
    return findControl<platform::ItemEventComboBox>(*page, name);
}

void RecordSweepDriver::press(const char* name) const {
    QTest::mouseClick(button(name), Qt::LeftButton);
}

void RecordSweepDriver::click(const char* listName, int row, Qt::KeyboardModifiers keys) const {
    platform::SelectionList* target = list(listName);
    // ASSERT returns only from this helper, so a row past the end is reported and the click
    // skipped while the calling test goes on.
    ASSERT_LT(row, target->count()) << listName;
    // Clicks the row's centre in viewport coordinates, where the list receives mouse events.
    QTest::mouseClick(target->viewport(), Qt::LeftButton, keys, itemCentre(target, row));
}

void RecordSweepDriver::drag(const char* listName, int from, int to) const {
    dragAcross(list(listName), from, to);
}

void RecordSweepDriver::choose(const char* comboName, int position) const {
    chooseWithMouse(comboBox(comboName), position);
}

void RecordSweepDriver::key(const char* comboName, Qt::Key key) const {
    QTest::keyClick(comboBox(comboName), key);
}

QStringList RecordSweepDriver::entries(const char* listName) const {
    QStringList texts;
    platform::SelectionList* target = list(listName);
    for (int row = 0; row < target->count(); ++row) {
        texts.append(target->item(row)->text());
    }
    return texts;
}

std::string RecordSweepDriver::choices() const {
    const auto describe = [this](const char* letter, const char* name) {
        platform::ItemEventComboBox* box = comboBox(name);
        QStringList items;
        for (int i = 0; i < box->count(); ++i) {
            items.append(box->itemText(i));
        }
        // An index below 0 means nothing is selected and prints "-" in place of the current text.
        return QString("%1[%2]=%3")
            .arg(letter, items.join(' '), box->currentIndex() < 0 ? "-" : box->currentText());
    };
    return QStringList({describe("L", "cboLeftOutputChannel"),
                        describe("R", "cboRightOutputChannel"), describe("I", "cboInputChannel"),
                        describe("S", "cboSamplingRate"),
                        button("btnRecord")->isEnabled() ? "on" : "off"})
        .join(' ')
        .toStdString();
}

std::string RecordSweepDriver::shown(const char* labelName) const {
    QLabel* target = label(labelName);
    // The label's WindowText colour, so a result reads like "Left channel peak: -12.0 db|0,124,0".
    const QColor colour = target->palette().color(QPalette::WindowText);
    return QString("%1|%2,%3,%4")
        .arg(target->text())
        .arg(colour.red())
        .arg(colour.green())
        .arg(colour.blue())
        .toStdString();
}
