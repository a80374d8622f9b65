/*
 * Places a fixed-width panel in the middle of the map frame that offers the server folder picker
 * while every server path field is empty. The guide checks the paths again each time their list
 * files change, and it hides once any path is set. It filters the frame's resize events to keep
 * the panel centred.
 */
#include "ui/first_start_guide.h"

#include <QApplication>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>

namespace kestrune {

FirstStartGuide::FirstStartGuide(QFrame& frame, ServerPathFields& paths)
    : QObject(&frame), Frame_(frame), Paths_(paths), Panel_(new QWidget(&frame)) {
    Panel_->setObjectName(QStringLiteral("firstStartGuide"));
    // In the window's colours, not the dark ones around a map.
    QPalette colours = Panel_->palette();
    colours.setColor(QPalette::Window, QApplication::palette().color(QPalette::Window));
    Panel_->setPalette(colours);
    Panel_->setAutoFillBackground(true);
    auto* text = new QLabel(QStringLiteral("<b>第一步：选择服务器文件夹</b><br><br>"
                                           "即含有 Envir 和 Map 的文件夹（如 MIR200），"
                                           "或 Envir 文件夹本身。<br>"
                                           "Kestrune 会从中找到 MapInfo.txt、MAP文件夹和怪物DB导出"
                                           "（Monster.txt），填入信息配置。"),
                            Panel_);
    text->setWordWrap(true);
    auto* choose = new QPushButton(QStringLiteral("选择服务器文件夹…"), Panel_);
    choose->setObjectName(QStringLiteral("chooseServerFolder"));
    auto* column = new QVBoxLayout(Panel_);
    column->addWidget(text);
    column->addWidget(choose, 0, Qt::AlignHCenter);
    Panel_->setFixedWidth(360);
    connect(choose, &QPushButton::clicked, &paths, &ServerPathFields::ChooseServerFolder);
    connect(&paths, &ServerPathFields::ListFilesChanged, this,
            &FirstStartGuide::ShowWhileNoPathIsKnown);
    frame.installEventFilter(this);
    ShowWhileNoPathIsKnown();
}

void FirstStartGuide::ShowWhileNoPathIsKnown() {
    // Visibility follows the fields on every check, so the guide shows again whenever all three
    // fields are found empty.
    Panel_->setVisible(Paths_.AllEmpty());
    Panel_->raise();
    Centre();
}

void FirstStartGuide::Centre() {
    Panel_->adjustSize();
    // Offsets come from the adjusted size: a 360-wide panel in an 800-wide frame sits at x 220,
    // and a frame narrower than the panel gives a negative offset.
    Panel_->move((Frame_.width() - Panel_->width()) / 2, (Frame_.height() - Panel_->height()) / 2);
}

bool FirstStartGuide::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &Frame_ && event->type() == QEvent::Resize) {
        Centre();
    }
    // The filter only watches for resize events and passes every event on, so the frame still
    // handles its own resizing.
    return QObject::eventFilter(watched, event);
}

}  // namespace kestrune
