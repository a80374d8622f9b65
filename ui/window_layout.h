// How the window's controls follow a window larger than its opening size: each edge
// of a control takes a share of the extra width or height, so the map frame and the
// spawn list take the extra room and every other control keeps its place relative
// to its corner.
#pragma once

#include <QRect>
#include <QSize>
#include <QWidget>
#include <vector>

namespace kestrune {

// A share of the extra room: none, the map's two thirds, the spawn list's third, or all.
enum class Share { None, Map, Rest, All };

struct Follow {
    Share Left = Share::None;
    Share Top = Share::None;
    Share Width = Share::None;
    Share Height = Share::None;
};

class WindowLayout {
public:
    // The control follows from where it stands now, at the opening size.
    void Add(QWidget* control, Follow follow);

    // Places every control for this much room beyond the opening size.
    void Apply(QSize extra) const;

private:
    struct Entry {
        QWidget* Control;
        QRect Opening;
        Follow How;
    };
    std::vector<Entry> Entries_;
};

}  // namespace kestrune
