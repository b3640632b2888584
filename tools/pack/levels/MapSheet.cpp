/*
 * Draws a set of maps side by side in one picture and writes it to a file. writeMapSheet loads the
 * maps, paintMapSheet lays out the grid and gives each map a field of its own, and MapPainter
 * fills that field in with the exits, widgets, gun, marbles, scenery and stars. One painter serves
 * the whole sheet, so a frame painted for one map is used again for the next. Places in a map have
 * y running upwards, while cairo's y runs downwards, and put converts between them.
 */
#include "pack/levels/MapSheet.h"

#include <algorithm>

#include "pack/Job.h"
#include "pack/PictureFile.h"
#include "pack/Recipe.h"
#include "pack/levels/Grounds.h"
#include "pack/levels/MapShelf.h"

namespace drova::pack {
namespace {

constexpr int kSheetQuality = 80;
constexpr int kMostColumns = 8;
constexpr double kWidestSheet = 2000;
constexpr Point kCell{kFieldWidth + 16, kFieldHeight + 16};
// Counted in path points, as is the setback below, not in pixels.
constexpr int kMarbleSpacing = 24;
constexpr int kExitSetback = 10;
constexpr std::string_view kChainColours = "aabcccdbbaddcbaadccb";

// Draws one map at a time, with the frames of the game's own sheet.
class MapPainter {
public:
    explicit MapPainter(const Studio& studio)
        : studio_(studio), frames_(studio, studio.content() / "play/bubbles.sheet") {}

    // Later pictures cover earlier ones, so the order matters: marbles under scenery go down
    // before the covers, and the others after them, which keeps the upper pass of a bridge on top.
    void furnish(Picture& field, const Map& map) {
        for (const MapPath& path : map.paths) {
            put(field, "die_001.png", path.points.at(path.points.size() - kExitSetback));
        }
        for (const Ornament& widget : map.widgets) {
            put(field, widget.frame, widget.centre, widget.angle * kDegree);
        }
        putGun(field, map);
        putMarbles(field, map, true);
        for (const Cover& cover : map.covers) {
            put(field, cover.frame, cover.centre, cover.angle * kDegree);
        }
        putMarbles(field, map, false);
        for (const MapPath& path : map.paths) {
            // The entrance is drawn opening downwards.
            const double heading = bearing(path.controls[0], path.controls[1]);
            // A path that sets out straight down has a heading of minus a quarter turn, so the
            // angle comes to 0 and the picture stays as drawn.
            put(field, "game_enter.png", path.points.front(), -heading - kFullTurn / 4);
        }
        for (const Point star : map.stars) {
            put(field, "star_001.png", star);
        }
        putCaption(field, map.name);
    }

private:
    void putGun(Picture& field, const Map& map) {
        for (const Point base : map.bases) {
            put(field, "shooter_bg.png", base);
        }
        if (!map.bases.empty()) {
            put(field, "shooter.png", map.bases.front());
        }
    }

    // Both calls walk the same indices, so a marble is drawn in exactly one of them. The colour
    // follows from the index alone: index 72 is marble 3, a "c", and index 480 is marble 20, which
    // starts the string again.
    void putMarbles(Picture& field, const Map& map, bool covered) {
        for (int path = 0; path < std::ssize(map.paths); ++path) {
            const Line& points = map.paths[path].points;
            for (int index = 0; index < std::ssize(points) / 2; index += kMarbleSpacing) {
                if (map.hides(path, index) == covered) {
                    const char colour = kChainColours[index / kMarbleSpacing % kChainColours.size()];
                    put(field, colour + std::string("_001.png"), points[index]);
                }
            }
        }
    }

    void putCaption(Picture& field, const std::string& name) const {
        Values values(&studio_.palette());
        values.set("name", name);
        const Picture caption = studio_.prepare("maps/caption.svg", values).paint();
        field.draw(caption, 0, field.height() - caption.height());
    }

    void put(Picture& field, const std::string& frame, Point centre, double clockwise = 0) {
        if (!painted_.contains(frame)) {
            painted_.emplace(frame, frames_.find(frame).prepare(studio_).paint());
        }
        const Picture& picture = painted_.at(frame);
        const Picture::Context pen = field.context();
        // The origin moves to the centre before the turn, so that the picture spins about its own
        // middle. Cairo fixes a source in the coordinates of the moment it is set, so both steps
        // must come before it.
        cairo_translate(pen.get(), centre.x, kFieldHeight - centre.y);
        cairo_rotate(pen.get(), clockwise);
        cairo_set_source_surface(pen.get(), picture.surface(), -picture.width() / 2.0,
                                 -picture.height() / 2.0);
        cairo_paint(pen.get());
    }

    const Studio& studio_;
    const Recipe frames_;
    std::map<std::string, Picture> painted_;
};

Picture paintMapSheet(const Studio& studio, const std::vector<Map>& maps) {
    const int count = static_cast<int>(maps.size());
    // At least 1, because the next line divides by it. Ten maps make 8 columns and (10 + 7) / 8 =
    // 2 rows.
    const int columns = std::clamp(count, 1, kMostColumns);
    const int rows = (count + columns - 1) / columns;
    const double scale = std::min(1.0, kWidestSheet / (columns * kCell.x));
    Picture sheet(static_cast<int>(columns * kCell.x * scale), static_cast<int>(rows * kCell.y * scale));
    const Picture::Context pen = sheet.context();
    // Cairo's source is opaque black until another is set, so this blackens the sheet, gaps
    // included.
    cairo_paint(pen.get());
    cairo_scale(pen.get(), scale, scale);

    const std::vector<Ground> grounds = readGrounds(studio);
    std::vector<Picture> backdrops;
    MapPainter painter(studio);
    for (int i = 0; i < count; ++i) {
        const std::size_t family = i % grounds.size();
        // Families first come up in the order 0, 1, 2, so a new one always equals the number
        // painted so far. With three grounds, the fourth map takes backdrop 0 again.
        if (family == backdrops.size()) {
            backdrops.push_back(grounds[family].artwork.paint());
        }
        Picture field = withGrooves(backdrops[family], grounds[family].groove, maps[i]);
        painter.furnish(field, maps[i]);
        // Whole-number division picks the cell: with 8 columns, map 9 is in column 1 of row 1.
        // Half the spare 16 then centres the field in it.
        const Point corner = Point{i % columns * kCell.x, i / columns * kCell.y} +
                             (kCell - Point{kFieldWidth, kFieldHeight}) * 0.5;
        cairo_set_source_surface(pen.get(), field.surface(), corner.x, corner.y);
        cairo_paint(pen.get());
    }
    return sheet;
}

} // namespace

void writeMapSheet(const Studio& studio, const std::vector<std::string>& names,
                   const std::filesystem::path& file) {
    const MapShelf shelf(studio);
    std::vector<Map> maps;
    // Names keep the order given, and a repeated one is drawn again. An unknown name throws before
    // anything is painted or written.
    for (const std::string& name : names.empty() ? shelf.names() : names) {
        if (!shelf.has(name)) {
            throw SourceError(studio.content() / "maps", "there is no map called \"" + name + "\"");
        }
        maps.push_back(shelf.read(name));
    }
    writePicture(file, paintMapSheet(studio, maps).bitmap(), kSheetQuality);
}

} // namespace drova::pack
