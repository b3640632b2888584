#pragma once

#include <cstdint>
#include <string_view>

namespace drova::plant {

/// A plant of the plant-defence game: its hit points, a duration, and five values to which no rule gives a
/// meaning yet.
struct PlantInfo {
    constexpr PlantInfo() = default;
    constexpr PlantInfo(int hitPoints, int seconds, int c, int d, int e, std::int64_t f, float g)
        : fullHp(hitPoints),
          durationMs(seconds * std::int64_t{1000}),
          valueC(c),
          valueD(d),
          valueE(e),
          valueF(f),
          valueG(g) {}

    /// The plant of that name, with no hit points. An unknown name gives a record of zeroes.
    static PlantInfo create(std::string_view name);
    static PlantInfo createWithFullHp(std::string_view name);

    bool operator==(const PlantInfo&) const = default;

    int fullHp = 0;
    int hp = 0;
    std::int64_t durationMs = 0;
    bool flag = false;
    int valueC = 0;
    int valueD = 0;
    int valueE = 0;
    std::int64_t counter = 0;
    std::int64_t valueF = 0;
    float valueG = 0;
};

} // namespace drova::plant
