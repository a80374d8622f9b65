// The map list and the monster list, each with its filter above it: filled from the
// server's MapInfo file and monster export, and telling which items are chosen.
#pragma once

#include <QLineEdit>
#include <QListWidget>
#include <QObject>
#include <QWidget>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/window_layout.h"

namespace kestrune {

class ServerLists : public QObject {
    Q_OBJECT

public:
    // Places both lists in the window where the layout puts them.
    ServerLists(QWidget& window, WindowLayout& layout);

    // Fills each list from its file; a list whose file cannot be opened keeps its
    // items and its selection. The filters stay as typed.
    void Load(std::string_view mapInfoFile, std::string_view monsterFile);
    // Adds these map items at the end of the map list, those it holds already aside:
    // the maps of the files that the MapInfo file includes, which the server reads
    // after it.
    void AddMapItems(const std::vector<std::string>& items);

    // The chosen items, "" for none.
    std::string ChosenMap() const;
    std::string ChosenMonster() const;

    // Every item, in list order.
    std::vector<std::string> MapItems() const;
    std::vector<std::string> MonsterItems() const;

    // Chooses the first map item whose map has this name (ASCII letters without case),
    // if any.
    void ChooseMapNamed(std::string_view mapName);

    // Gives each map item the tooltip that `toolTipOf` gives for its map's name.
    void SetMapToolTips(const std::function<std::string(std::string_view mapName)>& toolTipOf);

signals:
    void MapChosen();
    void MonsterChosen();

private:
    QListWidget* MapList_ = nullptr;      // 列表框2
    QListWidget* MonsterList_ = nullptr;  // 列表框1
    QLineEdit* MapFilter_ = nullptr;
    QLineEdit* MonsterFilter_ = nullptr;
};

}  // namespace kestrune
