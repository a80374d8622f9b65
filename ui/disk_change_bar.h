// The bar over the spawn list that tells of a change of its file on the disk while
// the list has unsaved changes, or of a file that went, and offers 覆盖 (overwrite),
// 重新载入 (reload) and 取消 (leave both as they are).
#pragma once

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include "core/files/disk_state.h"

namespace kestrune {

class DiskChangeBar : public QFrame {
    Q_OBJECT

public:
    // Hidden until Show; placed by its parent.
    explicit DiskChangeBar(QWidget* parent);

    // Tells of the change; a file that went cannot be reloaded.
    void Show(DiskChange change);

signals:
    void OverwriteChosen();
    void ReloadChosen();

private:
    QLabel* Text_;
    QPushButton* Reload_;
};

}  // namespace kestrune
