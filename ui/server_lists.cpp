#include "ui/server_lists.h"

#include <QGroupBox>
#include <QSignalBlocker>
#include <algorithm>
#include <optional>

#include "core/server/lists.h"
#include "core/server/map_entry.h"
#include "core/spawns/spawn_lines.h"
#include "ui/control_names.h"
#include "ui/toolkit/list_box.h"
#include "ui/toolkit/placing.h"
#include "ui/toolkit/qt_text.h"

namespace kestrune {

namespace {

// A list is refilled only when its file was opened; otherwise it keeps its items
// and its selection.
void FillList(QListWidget& list, const std::optional<std::vector<std::string>>& items) {
    if (!items) {
        return;
    }
    ClearItems(list);
    for (const std::string& item : *items) {
        AddItem(list, item);
    }
}

// The first row in sight from `row` on, else the last before it; -1 for none.
int VisibleRowNear(const QListWidget& list, int row) {
    for (int next = row; next < list.count(); ++next) {
        if (!list.item(next)->isHidden()) {
            return next;
        }
    }
    for (int before = row - 1; before >= 0; --before) {
        if (!list.item(before)->isHidden()) {
            return before;
        }
    }
    return -1;
}

void FilterList(QListWidget& list, const QLineEdit& filter) {
    // Part of a code or a name, letters without case. Hiding an item never chooses
    // another one: what was chosen stays shown.
    const QString part = filter.text().trimmed();
    for (int row = 0; row < list.count(); ++row) {
        QListWidgetItem* item = list.item(row);
        item->setHidden(!item->text().contains(part, Qt::CaseInsensitive));
    }
    // A hidden item is no longer the list's current one, or the keys would move from
    // it, and Home could choose an item out of sight; from none they go to the items
    // in sight, and the one they reach is chosen.
    if (list.currentItem() != nullptr && list.currentItem()->isHidden()) {
        const QSignalBlocker quiet(list);
        list.setCurrentRow(-1);
    }
}

}  // namespace

ServerLists::ServerLists(QWidget& window, WindowLayout& layout) : QObject(&window) {
    // Each list gives 24 pixels of its height to its filter, above it: the status bar
    // covers the lower end of the group boxes.
    QGroupBox* maps = PlaceGroup(&window, names::kMapGroup, "地图列表", 8, 472, 150, 208);
    QGroupBox* monsters = PlaceGroup(&window, names::kMonsterGroup, "怪物列表", 167, 472, 150, 208);
    // Below the group's title, whatever its font.
    const int below = std::max(0, BelowTitle(*maps) - 12);
    MapFilter_ = Place(new QLineEdit(maps), names::kMapFilter, 5, 12 + below, 140, 22);
    MapList_ = Place(new QListWidget(maps), names::kMapList, 5, 36 + below, 140, 166 - below);
    MonsterFilter_ = Place(new QLineEdit(monsters), names::kMonsterFilter, 5, 12 + below, 139, 22);
    MonsterList_ =
        Place(new QListWidget(monsters), names::kMonsterList, 5, 36 + below, 139, 167 - below);
    for (QLineEdit* filter : {MapFilter_, MonsterFilter_}) {
        filter->setPlaceholderText(QStringLiteral("筛选"));
        filter->setClearButtonEnabled(true);
    }
    for (QWidget* group : std::initializer_list<QWidget*>{maps, monsters}) {
        layout.Add(group, {Share::None, Share::Map, Share::None, Share::Rest});
    }
    for (QWidget* list : std::initializer_list<QWidget*>{MapList_, MonsterList_}) {
        layout.Add(list, {Share::None, Share::None, Share::None, Share::Rest});
    }
    const auto follow = [this](QListWidget& list, void (ServerLists::*chosen)()) {
        connect(&list, &QListWidget::currentRowChanged, this, [this, &list, chosen](int row) {
            if (row < 0) {
                return;
            }
            // Qt's Home and End may land on an item out of sight: the nearest one in
            // sight is chosen instead.
            if (list.item(row)->isHidden()) {
                list.setCurrentRow(VisibleRowNear(list, row));
                return;
            }
            emit(this->*chosen)();
        });
    };
    follow(*MapList_, &ServerLists::MapChosen);
    follow(*MonsterList_, &ServerLists::MonsterChosen);
    connect(MapFilter_, &QLineEdit::textChanged, this,
            [this] { FilterList(*MapList_, *MapFilter_); });
    connect(MonsterFilter_, &QLineEdit::textChanged, this,
            [this] { FilterList(*MonsterList_, *MonsterFilter_); });
}

void ServerLists::Load(std::string_view mapInfoFile, std::string_view monsterFile) {
    FillList(*MapList_, ReadMapListItems(mapInfoFile));
    FillList(*MonsterList_, ReadMonsterNames(monsterFile));
    FilterList(*MapList_, *MapFilter_);
    FilterList(*MonsterList_, *MonsterFilter_);
}

void ServerLists::AddMapItems(const std::vector<std::string>& items) {
    const std::vector<std::string> held = MapItems();
    for (const std::string& item : items) {
        if (std::ranges::find(held, item) == held.end()) {
            AddItem(*MapList_, item);
        }
    }
    FilterList(*MapList_, *MapFilter_);
}

std::string ServerLists::ChosenMap() const {
    return ItemText(*MapList_);
}

std::string ServerLists::ChosenMonster() const {
    return ItemText(*MonsterList_);
}

std::vector<std::string> ServerLists::MapItems() const {
    return ItemTexts(*MapList_);
}

std::vector<std::string> ServerLists::MonsterItems() const {
    return ItemTexts(*MonsterList_);
}

void ServerLists::ChooseMapNamed(std::string_view mapName) {
    for (int row = 0; row < MapList_->count(); ++row) {
        const std::string item = TextFromQt(MapList_->item(row)->text());
        if (SameMapName(ParseMapEntry(item).MapName, mapName)) {
            MapList_->setCurrentRow(row);
            return;
        }
    }
}

void ServerLists::SetMapToolTips(
    const std::function<std::string(std::string_view mapName)>& toolTipOf) {
    for (int row = 0; row < MapList_->count(); ++row) {
        QListWidgetItem* item = MapList_->item(row);
        item->setToolTip(QtText(toolTipOf(ParseMapEntry(TextFromQt(item->text())).MapName)));
    }
}

}  // namespace kestrune
