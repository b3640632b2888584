#include "pack/play/Marble.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace drova::pack {
namespace {

constexpr int kUsualSize = 48;
constexpr int kSamplesPerSide = 4;
constexpr double kRadius =
    23.4 / 24; // Of half the picture: the rest keeps the edge smooth when it is turned.

// Places on the face, which runs from -1 to 1 with y downward.
struct Spot {
    double x, y;
};
constexpr Spot kHighlight{-0.33, -0.45};
constexpr Spot kFocus{0.12, 0.2};         // Where the glass gathers the light that passes through it.
constexpr Spot kInlayShadow{0.035, 0.06}; // How far the inlay's shadow falls from it.

constexpr double kRefraction = 0.93; // Less than 1: the glass magnifies what lies in it.
constexpr Colour kWhite{1, 1, 1};
constexpr Colour kBlack{0, 0, 0};

struct Paint {
    Colour colour;
    double alpha = 0;
};

// 0 at `from`, 1 at `to`, smooth between.
double ramp(double from, double to, double value) {
    const double t = std::clamp((value - from) / (to - from), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

double distance(Spot a, Spot b = {0, 0}) {
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y));
}

// Both coordinates run from 0 to 1.
Paint paintAt(const std::optional<Bitmap>& drawing, double across, double down) {
    if (!drawing) {
        return {};
    }
    const auto cell = [](double share, int cells) {
        return std::clamp(static_cast<int>(share * cells), 0, cells - 1);
    };
    const Bitmap::Pixel pixel = drawing->at(cell(across, drawing->width), cell(down, drawing->height));
    return {{pixel.r / 255.0, pixel.g / 255.0, pixel.b / 255.0}, pixel.a / 255.0};
}

struct Sphere {
    Colour body, deep, glow;
    double turn = 0;
    std::optional<Bitmap> inlay, emblem;

    Colour colourAt(Spot spot) const {
        Colour colour = withInlay(glassAt(spot), spot);
        colour = withRim(colour, spot);
        const Paint face = paintAt(emblem, (spot.x + 1) / 2, (spot.y + 1) / 2);
        colour = mix(colour, face.colour, face.alpha);
        // The gloss gives way to an emblem, which has to be read at a glance.
        return mix(colour, kWhite, glossAt(spot) * (1 - 0.75 * face.alpha));
    }

    Colour glassAt(Spot spot) const {
        const double fromFocus = distance(spot, kFocus);
        return mix(mix(glow, body, ramp(-0.25, 0.7, fromFocus)), deep, ramp(0.45, 1.25, fromFocus));
    }

    Paint inlayAt(Spot spot) const {
        const double x = std::clamp(spot.x * kRefraction, -1.0, 1.0);
        const double y = spot.y * kRefraction;
        const double z = std::sqrt(std::max(0.0, 1 - x * x - y * y));
        const double round = std::atan2(y, z) / (2 * std::numbers::pi) - turn;
        return paintAt(inlay, 0.5 + std::asin(x) / std::numbers::pi, round - std::floor(round));
    }

    Colour withInlay(Colour glass, Spot spot) const {
        const Paint shadow = inlayAt({spot.x - kInlayShadow.x, spot.y - kInlayShadow.y});
        const Paint pattern = inlayAt(spot);
        // Towards the edge the inlay is seen through more and more glass.
        const Colour sunk = mix(pattern.colour, glass, 0.7 * ramp(0.45, 1.05, distance(spot)));
        return mix(mix(glass, deep, 0.55 * shadow.alpha), sunk, pattern.alpha);
    }

    // The dark edge that parts a marble from its neighbours, and the light that leaves the glass inside it.
    Colour withRim(Colour colour, Spot spot) const {
        const double radius = distance(spot);
        const double farSide = ramp(0.9, 1.45, distance(spot, kHighlight));
        const double band = ramp(0.7, 0.88, radius) * ramp(0.96, 0.88, radius);
        colour = mix(colour, deep, 0.6 * ramp(0.62, 1, radius));
        colour = mix(colour, glow, band * (0.1 + 0.6 * farSide));
        return mix(colour, mix(deep, kBlack, 0.55), 0.9 * ramp(0.92, 1, radius));
    }

    // The skylight, mirrored: a broad sheen and one sharp oval that follows the curve of the glass.
    static double glossAt(Spot spot) {
        const double reach = distance(kHighlight);
        const double outward = (spot.x * kHighlight.x + spot.y * kHighlight.y) / reach;
        const double sideways = (spot.x * kHighlight.y - spot.y * kHighlight.x) / reach;
        const double oval =
            distance({(outward + 0.8 * sideways * sideways - reach - 0.06) / 0.13, sideways / 0.25});
        const double cap = distance({(outward - 0.4) / 0.48, sideways / 0.68});
        const double sheen = 0.3 * ramp(1, 0.88, cap) * ramp(-0.05, 0.9, outward);
        return sheen + (1 - sheen) * 0.92 * ramp(1.15, 0.6, oval);
    }
};

Paint pixelOf(const Sphere& sphere, int column, int row, int size) {
    const auto onFace = [&](int pixel, int sample) {
        return (2 * (pixel + (sample + 0.5) / kSamplesPerSide) / size - 1) / kRadius;
    };
    constexpr int kSamples = kSamplesPerSide * kSamplesPerSide;
    Colour mean;
    double hits = 0;
    for (int sample = 0; sample < kSamples; ++sample) {
        const Spot spot{onFace(column, sample % kSamplesPerSide), onFace(row, sample / kSamplesPerSide)};
        if (distance(spot) <= 1) {
            mean = mix(mean, sphere.colourAt(spot), 1 / ++hits);
        }
    }
    return {mean, hits / kSamples};
}

Picture paintSphere(const Sphere& sphere, int size) {
    Picture picture(size, size);
    for (int row = 0; row < size; ++row) {
        for (int column = 0; column < size; ++column) {
            const Paint pixel = pixelOf(sphere, column, row, size);
            picture.setPixel(column, row, pixel.colour, pixel.alpha);
        }
    }
    return picture;
}

std::optional<Bitmap> bitmapOf(const Artwork& drawing) {
    return drawing.paint ? std::optional(drawing.paint().bitmap()) : std::nullopt;
}

} // namespace

Artwork prepareMarble(const Studio& studio, const Values& values) {
    Artwork marble;
    const auto drawing = [&](const std::string& name) {
        const Artwork artwork = values.has(name) ? studio.prepare(values.text(name), values) : Artwork{};
        marble.inputs.insert(marble.inputs.end(), artwork.inputs.begin(), artwork.inputs.end());
        return artwork;
    };
    const std::string& glass = values.text("glass");
    const Sphere plain{.body = values.colour(glass),
                       .deep = values.colour(glass + "_deep"),
                       .glow = values.colour(glass + "_glow"),
                       .turn = values.has("turn") ? values.number("turn") : 0};
    const int size = values.has("size") ? static_cast<int>(values.number("size")) : kUsualSize;

    marble.paint = [plain, size, inlay = drawing("inlay"), emblem = drawing("emblem")] {
        Sphere sphere = plain;
        sphere.inlay = bitmapOf(inlay);
        sphere.emblem = bitmapOf(emblem);
        return paintSphere(sphere, size);
    };
    return marble;
}

} // namespace drova::pack
