// How the server's world looks on the map: markers of one size in pixels at every
// zoom, centred on their cell, names beside them, and the tints of safe cells and of a
// mine's walls.
#pragma once

#include <QColor>
#include <QImage>
#include <QRgb>
#include <QSize>
#include <cstdint>
#include <string_view>

namespace kestrune {

enum class Marker {
    GateOut,     // a gate's source cell on the shown map
    GateIn,      // where a gate arrives on the shown map
    Npc,         // a merchant or NPC
    Guard,       // a guard, with a line the way it faces
    StartPoint,  // a start point, centre of a safe zone
};

// Pixels across a marker; odd, so that its middle pixel is its cell's centre.
inline constexpr int kMarkerSize = 11;

inline const QColor kGateOutColour(255, 140, 0);
inline const QColor kGateInColour(0, 90, 255);
inline const QColor kNpcColour(255, 215, 0);
inline const QColor kGuardColour(220, 30, 30);
inline const QColor kStartPointColour(0, 170, 0);
// Over safe cells, the map showing through.
inline const QColor kSafeTint(0, 200, 0, 64);
// A mine's walls: those of the map picture, and those only the server's walls add.
inline const QRgb kMineWall = qRgb(130, 75, 20);
inline const QRgb kMineServerWall = qRgb(205, 155, 95);

// The marker's picture, drawn once; `facing` (the servers' direction, 0 up, then
// clockwise by eighths) turns a guard's line.
const QImage& MarkerImage(Marker marker, std::int32_t facing = 0);

// A name beside a marker: dark text on a light ground.
QImage NameImage(std::string_view name);

}  // namespace kestrune
