/*
 * Turns a MapHeat into colours: HeatColour blends linearly between four ascending stops by share
 * of the most, HeatPicture maps each cell's count through a 256-step premultiplied table into a
 * transparent picture, and HeatScaleImage spreads shares 0 to 1 across its width in opaque
 * colours.
 */
#include "ui/heat_picture.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace kestrune {

namespace {

// Cells below this share of the most show nothing: the sampled part of the heat
// leaves such crumbs.
constexpr double kLeastShown = 0.001;

// The colour at share At; the stops must ascend in At.
struct Stop {
    double At;
    QColor Colour;
};
const std::array<Stop, 4> kStops = {{{0.0, QColor(0, 90, 255, 120)},
                                     {0.35, QColor(0, 200, 90, 150)},
                                     {0.7, QColor(255, 215, 0, 180)},
                                     {1.0, QColor(230, 0, 0, 210)}}};

// Rounds by adding 0.5 before truncating: from 90 to 200 at t 0.5 gives 90 + 55 = 145.
int Between(int from, int to, double t) {
    return from + static_cast<int>((to - from) * t + 0.5);
}

}  // namespace

QColor HeatColour(double share) {
    share = std::clamp(share, 0.0, 1.0);
    // Finds the first stop at or above the share, but at least the second and at most the last:
    // share 0.5 stops at 0.7, giving t = 0.15 / 0.35 ≈ 0.43.
    std::size_t i = 1;
    while (i + 1 < kStops.size() && share > kStops[i].At) {
        ++i;
    }
    const Stop& low = kStops[i - 1];
    const Stop& high = kStops[i];
    const double t = (share - low.At) / (high.At - low.At);
    return QColor(Between(low.Colour.red(), high.Colour.red(), t),
                  Between(low.Colour.green(), high.Colour.green(), t),
                  Between(low.Colour.blue(), high.Colour.blue(), t),
                  Between(low.Colour.alpha(), high.Colour.alpha(), t));
}

QImage HeatPicture(const MapHeat& heat, QSize cells) {
    QImage picture(cells, QImage::Format_ARGB32_Premultiplied);
    if (picture.isNull()) {
        return picture;  // no memory for it: no heat shown
    }
    picture.fill(Qt::transparent);
    const auto width = static_cast<std::size_t>(cells.width());
    // With no heat, or a cell array not matching the size, the picture stays fully transparent.
    if (heat.Most <= 0 ||
        heat.Monsters.size() != width * static_cast<std::size_t>(cells.height())) {
        return picture;
    }
    // A table of the colours, premultiplied, for 256 steps of the share.
    std::array<QRgb, 256> colours{};
    for (std::size_t step = 0; step < colours.size(); ++step) {
        colours[step] = HeatColour(static_cast<double>(step) / 255).rgba();
        // Premultiplied, as the picture's format expects and the pixels are written raw.
        colours[step] = qPremultiply(colours[step]);
    }
    for (int y = 0; y < cells.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        const float* monsters = heat.Monsters.data() + static_cast<std::size_t>(y) * width;
        for (std::size_t x = 0; x < width; ++x) {
            // Most 4 and 1 on a cell give 0.25, table index 64.
            const double share = monsters[x] / heat.Most;
            if (share >= kLeastShown) {
                // The min keeps a count above Most on the table's last entry.
                row[x] = colours[static_cast<std::size_t>(std::min(share, 1.0) * 255 + 0.5)];
            }
        }
    }
    return picture;
}

QImage HeatScaleImage(QSize size) {
    QImage scale(size, QImage::Format_ARGB32);
    for (int x = 0; x < size.width(); ++x) {
        // A scale one pixel wide shows the top colour.
        const double share = size.width() > 1 ? static_cast<double>(x) / (size.width() - 1) : 1;
        QColor colour = HeatColour(share);
        // Opaque, so the scale shows the colours themselves and not the label beneath.
        colour.setAlpha(255);
        for (int y = 0; y < size.height(); ++y) {
            scale.setPixelColor(x, y, colour);
        }
    }
    return scale;
}

}  // namespace kestrune
