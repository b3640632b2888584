#include "pack/levels/Map.h"

#include <algorithm>

#include "model/PathGeometry.h"
#include "pack/levels/Shape.h"
#include "pack/levels/SourceLine.h"

namespace drova::pack {
namespace {

// How far from a track the designer's point for a piece of scenery may be.
constexpr double kSnapReach = 45;
// The clear border that every scenery picture keeps for its shadow.
constexpr double kShadowBorder = 10;
// A heading is taken over this many path points either way, to even out the whole-number control points.
constexpr int kHeadingSpan = 20;

// By the game's own sampler, so that a path index means the same here and there. None for an endless path.
Line pathPoints(const Line& controls) {
    std::vector<ControlPoint> whole;
    for (const Point control : controls) {
        whole.push_back({static_cast<int>(control.x), static_cast<int>(control.y)});
    }
    Line points;
    for (const PathPoint& point : thinPath(samplePath(whole).value_or(std::vector<PathPoint>()))) {
        points.push_back({point.position.x, point.position.y});
    }
    return points;
}

// One passage of a path through a neighbourhood: its path points from `first` to `last`.
struct Pass {
    int path = 0;
    int first = 0;
    int last = 0;
};

// Reads a map line by line. A path takes the strokes that follow it, up to the next statement.
class MapParser {
public:
    explicit MapParser(const PictureSizes& pictures) : pictures_(pictures) {}

    Map parse(const std::vector<SourceLine>& lines) {
        for (const SourceLine& line : lines) {
            if (!line.words.empty()) {
                read(line);
            }
        }
        finishPath();
        return map_;
    }

private:
    void read(const SourceLine& line) {
        static const std::map<std::string, void (MapParser::*)(const SourceLine&)> kStatements{
            {"path", &MapParser::readPath},     {"base", &MapParser::readBase},
            {"star", &MapParser::readStar},     {"bridge", &MapParser::readBridge},
            {"tunnel", &MapParser::readTunnel}, {"widget", &MapParser::readWidget},
        };
        if (const auto statement = kStatements.find(line.words.front()); statement != kStatements.end()) {
            finishPath();
            (this->*statement->second)(line);
        } else if (isInPath_) {
            strokes_.push_back(line);
        } else {
            line.refuse("\"" + line.words.front() + "\" means nothing outside a path");
        }
    }

    void readPath(const SourceLine& line) {
        isInPath_ = line.words.size() == 1;
        if (isInPath_) {
            return;
        }
        const bool isTurned = line.words[1] == "turned";
        line.expect(isTurned ? "path turned X Y" : "path mirrored");
        if (map_.paths.empty() || (!isTurned && line.words[1] != "mirrored")) {
            line.refuse("only a second path can be the first one \"mirrored\" or \"turned\"");
        }
        Line controls = map_.paths.front().controls;
        for (Point& point : controls) {
            point = isTurned ? line.pointAt(2) * 2 - point : Point{kFieldWidth - point.x, point.y};
        }
        addPath(controls);
    }

    void finishPath() {
        if (!strokes_.empty()) {
            addPath(traceShape(strokes_));
        }
        strokes_.clear();
        isInPath_ = false;
    }

    void addPath(const Line& controls) { map_.paths.push_back({controls, pathPoints(controls)}); }

    void readBase(const SourceLine& line) {
        line.expect("base X Y");
        map_.bases.push_back(line.pointAt(1));
    }

    void readStar(const SourceLine& line) {
        line.expect("star X Y");
        map_.stars.push_back(line.pointAt(1));
    }

    void readWidget(const SourceLine& line) {
        line.expect("widget PICTURE X Y DEG");
        map_.widgets.push_back(ornament(line, line.words[1], line.pointAt(2), line.numberAt(4)));
    }

    void readTunnel(const SourceLine& line) {
        line.expect("tunnel PICTURE X Y");
        const std::vector<Pass> passes = passesNear(line.pointAt(2));
        if (passes.size() != 1) {
            line.refuse("a tunnel needs exactly one stretch of track near its point");
        }
        const int index = nearestIndex(passes[0], line.pointAt(2));
        addCover(laidAlong(line, line.words[1], passes[0].path, index), passes[0].path, index, false);
    }

    void readBridge(const SourceLine& line) {
        line.expect("bridge X Y first|second");
        const std::vector<Pass> passes = passesNear(line.pointAt(1));
        if (passes.size() != 2 || (line.words[3] != "first" && line.words[3] != "second")) {
            line.refuse(
                "a bridge needs a crossing near its point, and the \"first\" or \"second\" pass on top");
        }
        const Pass& over = passes[line.words[3] == "first" ? 0 : 1];
        const Pass& under = passes[line.words[3] == "first" ? 1 : 0];
        // Stepping from each pass to the nearest point of the other closes in on the crossing.
        int overIndex = over.first;
        int underIndex = under.first;
        for (int round = 0; round < kHeadingSpan; ++round) {
            overIndex = nearestIndex(over, points(under.path)[underIndex]);
            underIndex = nearestIndex(under, points(over.path)[overIndex]);
        }
        addCover(laidAlong(line, "bridge", over.path, overIndex), under.path, underIndex, true);
    }

    Ornament ornament(const SourceLine& line, const std::string& picture, Point centre, int angle) const {
        const auto size = pictures_.find("scenery_" + picture + ".png");
        if (size == pictures_.end()) {
            line.refuse("there is no scenery picture called \"" + picture + "\"");
        }
        return {size->first, size->second, {std::round(centre.x), std::round(centre.y)}, angle};
    }

    // Scenery is drawn for a track that runs from left to right through its middle.
    Ornament laidAlong(const SourceLine& line, const std::string& picture, int path, int index) const {
        const Line& track = points(path);
        const int last = static_cast<int>(track.size()) - 1;
        const double heading =
            bearing(track[std::max(index - kHeadingSpan, 0)], track[std::min(index + kHeadingSpan, last)]);
        // Half a turn makes no difference to the shape, so keep the lit side upwards.
        const double angle = std::remainder(-heading, kFullTurn / 2) / kDegree;
        return ornament(line, picture, track[index], static_cast<int>(std::lround(angle)));
    }

    // The stretch lasts while any part of a marble is over the picture, so that none pops out on top.
    void addCover(const Ornament& picture, int path, int index, bool isBridge) {
        const Line& track = points(path);
        Cover cover{picture, path, index, index, isBridge};
        while (cover.lowest > 0 && overlaps(picture, track[cover.lowest - 1])) {
            --cover.lowest;
        }
        while (cover.highest + 1 < std::ssize(track) && overlaps(picture, track[cover.highest + 1])) {
            ++cover.highest;
        }
        map_.covers.push_back(cover);
    }

    static bool overlaps(const Ornament& picture, Point marble) {
        const Point along = direction(-picture.angle * kDegree);
        const Point offset = marble - picture.centre;
        const Point half = picture.size * 0.5 - Point{kShadowBorder, kShadowBorder};
        const Point outside{std::max(std::abs(dot(along, offset)) - half.x, 0.0),
                            std::max(std::abs(cross(along, offset)) - half.y, 0.0)};
        return distance(outside, {}) < kMarbleRadius;
    }

    // In rolling order, path1 before path2.
    std::vector<Pass> passesNear(Point place) const {
        std::vector<Pass> passes;
        for (int path = 0; path < std::ssize(map_.paths); ++path) {
            for (int index = 0; index < std::ssize(points(path)); ++index) {
                if (distance(points(path)[index], place) > kSnapReach) {
                    continue;
                }
                if (passes.empty() || passes.back().path != path || passes.back().last != index - 1) {
                    passes.push_back({path, index, index});
                }
                passes.back().last = index;
            }
        }
        return passes;
    }

    int nearestIndex(const Pass& pass, Point place) const {
        const Line& track = points(pass.path);
        const auto nearest =
            std::ranges::min_element(track.begin() + pass.first, track.begin() + pass.last + 1, {},
                                     [&](Point point) { return distance(point, place); });
        return static_cast<int>(nearest - track.begin());
    }

    const Line& points(int path) const { return map_.paths[path].points; }

    const PictureSizes& pictures_;
    Map map_;
    std::vector<SourceLine> strokes_;
    bool isInPath_ = false;
};

} // namespace

bool Map::hides(int path, int index) const {
    return std::ranges::any_of(covers, [&](const Cover& cover) { return cover.hides(path, index); });
}

Map parseMap(const std::filesystem::path& file, const std::string& text, const PictureSizes& pictures) {
    Map map = MapParser(pictures).parse(splitLines(file, text));
    map.name = file.stem().string();
    return map;
}

} // namespace drova::pack
