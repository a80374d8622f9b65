/*
 * Builds the pale yellow bar that reports a change of the spawn file on disk and passes on the
 * user's answer. The overwrite and reload buttons become the OverwriteChosen and ReloadChosen
 * signals for the owner to act on, while cancel only hides the bar. Show picks the message for the
 * kind of change and brings the bar up in front.
 */
#include "ui/disk_change_bar.h"

#include <QHBoxLayout>
#include <QPalette>
#include <QVBoxLayout>

namespace kestrune {

DiskChangeBar::DiskChangeBar(QWidget* parent)
    : QFrame(parent),
      Text_(new QLabel(this)),
      Reload_(new QPushButton(QStringLiteral("重新载入"))) {
    setFrameStyle(QFrame::Box | QFrame::Plain);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(255, 240, 160));
    setPalette(colours);
    setAutoFillBackground(true);
    Text_->setWordWrap(true);
    auto* overwrite = new QPushButton(QStringLiteral("覆盖"));
    auto* cancel = new QPushButton(QStringLiteral("取消"));
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {overwrite, Reload_, cancel}) {
        buttons->addWidget(button);
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->setSpacing(2);
    layout->addWidget(Text_);
    layout->addLayout(buttons);
    connect(overwrite, &QPushButton::clicked, this, &DiskChangeBar::OverwriteChosen);
    connect(Reload_, &QPushButton::clicked, this, &DiskChangeBar::ReloadChosen);
    connect(cancel, &QPushButton::clicked, this, &QWidget::hide);
    hide();
}

void DiskChangeBar::Show(DiskChange change) {
    Text_->setText(change == DiskChange::Gone
                       ? QStringLiteral("刷怪文件已在磁盘上被删除或改名。保存会重新写出它。")
                       : QStringLiteral("刷怪文件已在磁盘上被修改，框中还有未保存的修改。"));
    // A file that went has nothing to read back, so only overwrite and cancel stay usable.
    Reload_->setEnabled(change != DiskChange::Gone);
    show();
    raise();
}

}  // namespace kestrune
