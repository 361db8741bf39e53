/*
 * Builds simplified 480 x 320 pictures of media-player dialogs for the help. Each dialog function
 * assembles ordinary Qt widgets in a content widget held by a unique_ptr and hands it to framed.
 * framed fixes the content's size, paints a title strip, renders the content into the image and
 * adds a small "drawing" caption; the content and all its child widgets are destroyed when framed
 * returns. The two open-dialog pictures share fileChooser and differ only in the selected file,
 * and drawPlayerIllustrations pairs each picture with its file name.
 */
#include "illustrations.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <memory>

namespace {

// framed derives the content area and the title strip from this size.
const QSize pictureSize(480, 320);
// Both open-dialog pictures list these names; selectFilter picks one of them by exact text.
const QStringList filterFiles = {"Stereo44100ERB.wav",    "Stereo44100MINIMAL.wav",
                                 "Stereo44100SOFT.wav",   "Stereo44100NORMAL.wav",
                                 "Stereo44100STRONG.wav", "Stereo44100CUSTOM_1.wav"};

// The list is returned without a parent and gets one from the layout it is added to. A selection
// that matches no entry, or an empty one, leaves nothing current.
QListWidget* listOf(const QStringList& entries, const QString& selected) {
    auto* list = new QListWidget;
    list->addItems(entries);
    const auto found = list->findItems(selected, Qt::MatchExactly);
    if (!found.isEmpty()) {
        list->setCurrentItem(found.first());
    }
    return list;
}

QPushButton* button(const QString& text, bool highlighted = false) {
    auto* pushButton = new QPushButton(text);
    pushButton->setDefault(highlighted);
    // The bold style marks the highlighted button in the picture whatever the widget style draws
    // for a default button.
    if (highlighted) {
        pushButton->setStyleSheet(QStringLiteral("font-weight: bold"));
    }
    return pushButton;
}

// Draws a plain window frame with the title around the dialog content, and marks the
// picture as a drawing, so nobody takes it for a screenshot of the player.
QImage framed(const QString& title, std::unique_ptr<QWidget> content) {
    // 472 x 284 leaves 4 pixels on the left, right and bottom and a 32-pixel strip on top: 4 + 472
    // + 4 = 480 and 32 + 284 + 4 = 320.
    content->setFixedSize(pictureSize.width() - 8, pictureSize.height() - 36);
    // This applies the style now, because the widget is rendered without ever being shown.
    content->ensurePolished();
    QImage image(pictureSize, QImage::Format_RGB32);
    image.fill(QColor(0x5a, 0x6e, 0x8c));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setBold(true);
    painter.setFont(font);
    // The title is drawn in the top 28 pixels, inset 10 pixels from each side.
    painter.drawText(QRect(10, 0, pictureSize.width() - 20, 28), Qt::AlignVCenter, title);
    painter.setBrush(QColor(0xc0, 0x40, 0x40));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QPoint(pictureSize.width() - 18, 14), 6, 6);
    // The painter must end before render, which paints into the same image with its own painter; a
    // paint device takes one active painter at a time.
    painter.end();
    content->render(&image, QPoint(4, 32));
    QPainter caption(&image);
    QFont small = caption.font();
    small.setItalic(true);
    small.setPointSize(7);
    caption.setFont(small);
    caption.setPen(QColor(0x80, 0x80, 0x80));
    // The caption sits 10 pixels from the right and 6 from the bottom, on top of the rendered
    // content.
    caption.drawText(QRect(0, 0, pictureSize.width() - 10, pictureSize.height() - 6),
                     Qt::AlignRight | Qt::AlignBottom, QStringLiteral("drawing"));
    return image;
}

QImage pluginManager() {
    auto content = std::make_unique<QWidget>();
    auto* layout = new QHBoxLayout(content.get());
    // A stretch of 1 on both sides gives the list and the group box equal widths.
    layout->addWidget(listOf({"Output Format", "Volume Leveling", "Parametric Equalizer",
                              "Room Correction", "VST: Convolver"},
                             "VST: Convolver"),
                      1);
    // The group box starts without a parent; adding it to the layout places it in content, whose
    // unique_ptr then owns it.
    auto* manager = new QGroupBox(QStringLiteral("Plug-in Manager"));
    auto* column = new QVBoxLayout(manager);
    column->addWidget(new QLabel(QStringLiteral("Installed plug-ins:")));
    column->addWidget(listOf({"Convolver (VST)"}, "Convolver (VST)"));
    column->addWidget(button(QStringLiteral("Add VST Plug-in..."), true));
    column->addWidget(button(QStringLiteral("Remove")));
    layout->addWidget(manager, 1);
    return framed(QStringLiteral("DSP Studio"), std::move(content));
}

std::unique_ptr<QWidget> fileChooser(const QString& folder, const QStringList& files,
                                     const QString& selected) {
    auto content = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(content.get());
    // Sub-layouts start without a parent and are owned by the outer layout once addLayout adds
    // them.
    auto* lookIn = new QHBoxLayout;
    lookIn->addWidget(new QLabel(QStringLiteral("Look in:")));
    lookIn->addWidget(new QLineEdit(folder), 1);
    layout->addLayout(lookIn);
    layout->addWidget(listOf(files, selected), 1);
    auto* name = new QHBoxLayout;
    name->addWidget(new QLabel(QStringLiteral("File name:")));
    name->addWidget(new QLineEdit(selected), 1);
    // Open is the default button only when a file is selected, so the empty-selection picture
    // shows it plain.
    name->addWidget(button(QStringLiteral("Open"), !selected.isEmpty()));
    name->addWidget(button(QStringLiteral("Cancel")));
    layout->addLayout(name);
    return content;
}

QImage navigateFolder() {
    // The empty selection shows no file highlighted, an empty name field and a plain Open button.
    return framed(QStringLiteral("Convolver: open"),
                  fileChooser(QStringLiteral("C:\\DRC\\ConvolverFilters"), filterFiles, {}));
}

QImage filterOrConfig() {
    auto content = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(content.get());
    layout->addWidget(new QLabel(QStringLiteral("What do you want to load?")));
    // Radio buttons that share a parent are exclusive by default, so checking this one leaves the
    // other unchecked.
    auto* filter = new QRadioButton(QStringLiteral("A filter (stereo WAV file)"));
    filter->setChecked(true);
    layout->addWidget(filter);
    layout->addWidget(new QRadioButton(QStringLiteral("A configuration file")));
    layout->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(button(QStringLiteral("OK"), true));
    buttons->addWidget(button(QStringLiteral("Cancel")));
    layout->addLayout(buttons);
    return framed(QStringLiteral("Convolver"), std::move(content));
}

QImage selectFilter() {
    // The same chooser with a file selected, which also fills the name field and makes Open the
    // default.
    return framed(QStringLiteral("Convolver: open"),
                  fileChooser(QStringLiteral("C:\\DRC\\ConvolverFilters"), filterFiles,
                              QStringLiteral("Stereo44100SOFT.wav")));
}

QImage filterSelected() {
    auto content = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(content.get());
    auto* loaded = new QGroupBox(QStringLiteral("Filter"));
    auto* details = new QVBoxLayout(loaded);
    for (const char* line : {"File: Stereo44100SOFT.wav", "Channels: 2 (left, right)",
                             "Sample rate: 44100 Hz", "Format: 32-bit floating point"}) {
        details->addWidget(new QLabel(QString::fromLatin1(line)));
    }
    layout->addWidget(loaded);
    auto* active = new QRadioButton(QStringLiteral("Convolution on"));
    active->setChecked(true);
    layout->addWidget(active);
    layout->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(button(QStringLiteral("Load...")));
    buttons->addStretch(1);
    buttons->addWidget(button(QStringLiteral("Close"), true));
    layout->addLayout(buttons);
    return framed(QStringLiteral("Convolver"), std::move(content));
}

QImage foobarSetup() {
    auto content = std::make_unique<QWidget>();
    auto* layout = new QHBoxLayout(content.get());
    auto* active = new QGroupBox(QStringLiteral("Active DSPs"));
    (new QVBoxLayout(active))->addWidget(listOf({"VST: Convolver"}, "VST: Convolver"));
    auto* arrows = new QVBoxLayout;
    arrows->addStretch(1);
    arrows->addWidget(button(QStringLiteral("<=")));
    arrows->addWidget(button(QStringLiteral("=>")));
    arrows->addStretch(1);
    auto* available = new QGroupBox(QStringLiteral("Available DSPs"));
    (new QVBoxLayout(available))
        ->addWidget(listOf({"Equalizer", "Resampler", "VST: Convolver", "Crossfeed"}, {}));
    layout->addWidget(active, 1);
    layout->addLayout(arrows);
    layout->addWidget(available, 1);
    return framed(QStringLiteral("Preferences: DSP Manager"), std::move(content));
}

} // namespace

std::vector<Illustration> drawPlayerIllustrations() {
    // Each picture is drawn as the vector is built, in this order; main saves every one as JPG
    // because each name ends in ".jpg".
    return {
        {QStringLiteral("JRiverPluginManager.jpg"), pluginManager()},
        {QStringLiteral("JRiverNavigateFolder.jpg"), navigateFolder()},
        {QStringLiteral("JRiverSelectFilterOrConfig.jpg"), filterOrConfig()},
        {QStringLiteral("JRiverSelectFilter.jpg"), selectFilter()},
        {QStringLiteral("JRiverFilterSelected.jpg"), filterSelected()},
        {QStringLiteral("FoobarVSTSetup.jpg"), foobarSetup()},
    };
}
