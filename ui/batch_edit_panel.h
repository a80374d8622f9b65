// The panel that sets the monster, range, count or time of every selected spawn at
// once: a field left empty leaves that field of each line as it is. It is a window
// of its own beside the main one, so that it stays open while spawns are selected.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include "ui/selection_edits.h"
#include "ui/spawn_overlay.h"

namespace kestrune {

class BatchEditPanel : public QWidget {
    Q_OBJECT

public:
    BatchEditPanel(SelectionEdits& edits, SpawnOverlay& overlay, QWidget& window);

    // Shows the panel in front, with the count of the selected spawns.
    void Open();

    QLineEdit& Monster() { return *Monster_; }
    QLineEdit& Range() { return *Range_; }
    QLineEdit& Count() { return *Count_; }
    QLineEdit& Time() { return *Time_; }
    QPushButton& ApplyButton() { return *Apply_; }

private:
    void Apply();
    void ShowSelectedCount();

    SelectionEdits& Edits_;
    SpawnOverlay& Overlay_;
    QLabel* Selected_;
    QLineEdit* Monster_;
    QLineEdit* Range_;
    QLineEdit* Count_;
    QLineEdit* Time_;
    QPushButton* Apply_;
};

}  // namespace kestrune
