/*
 * Looks plants up by name in a compile-time table and hands out copies, so a caller can change its
 * record without touching the table. Both ways of creating a plant share one search.
 */
#include "sidegames/plant/PlantInfo.h"

#include <utility>

namespace drova::plant {

namespace {

// clang-format off
constexpr std::pair<std::string_view, PlantInfo> kPlants[] = {
    //              hp  seconds  c    d    e    f    g
    {"Sunflower",  { 5,  5,      50,  50, 300, 500, 0.6f}},
    {"PeaShooter", {10, 10,     100, 100, 300, 650, 0.7f}},
    {"WallNut",    {40, 20,     100,  50, 200, 500, 0.6f}},
    {"Repeater",   {10, 15,     200, 120, 320, 500, 0.6f}},
    {"SnowPea",    {10, 20,     200, 100, 300, 500, 0.6f}},
    {"Jalapeno",   { 5, 30,     300, 100, 300, 500, 0.6f}},
};
// clang-format on

} // namespace

PlantInfo PlantInfo::create(std::string_view name) {
    for (const auto& [plantName, plant] : kPlants) {
        if (plantName == name) {
            return plant;
        }
    }
    return {};
}

PlantInfo PlantInfo::createWithFullHp(std::string_view name) {
    // "WallNut" comes back with 40 of 40 hit points. An unknown name has fullHp 0, so hp stays 0
    // too.
    PlantInfo plant = create(name);
    plant.hp = plant.fullHp;
    return plant;
}

} // namespace drova::plant
