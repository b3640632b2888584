/*
 * Times the engine's own work apart from the game's rules: stepping an undrawn scene, capturing a
 * node tree and converting pictures. Each work function is paired with a floor that does a plainer
 * version of the same job, and the initialiser at the end hands the pairs to addFigure before main
 * starts. BareEngine supplies the running engine. What a function builds before its loop over
 * state stays out of the measured time.
 */
#include <array>

#include "Figure.h"
#include "drive/Driver.h"
#include "drive/TemporaryFolder.h"
#include "engine/Engine.h"
#include "engine/actions/Actions.h"
#include "engine/draw/ImageFile.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/RenderTexture.h"
#include "support/EmptyApplication.h"

namespace drova {
namespace {

constexpr int kBalls = 120;
constexpr int kRollFrames = 10;
constexpr float kRollDelay = 0.05f;
constexpr const char* kGround = "images/backgrounds/3_sundial.webp";

/// The engine with an empty scene on stage.
struct BareEngine {
    explicit BareEngine(bool draw)
        : driver({.data = data.path(), .draw = draw, .journal = {}}, std::make_unique<EmptyApplication>()) {
        driver.step();
    }

    // Declared before the driver, since members are built in this order and destroyed in reverse:
    // the driver's options need the path, and the folder must outlast the driver.
    TemporaryFolder data;
    Driver driver;
};

void undrawnFrame(benchmark::State& state) {
    constexpr int kTimers = 10;
    constexpr int kEmitters = 17;
    BareEngine engine(false);
    Node& scene = *engine.driver.root();

    // Every ball is given this one animation: 10 frames of 0.05 s, so a roll repeats after half a
    // second.
    const auto roll = std::make_shared<Animation>(Animation{.delay = kRollDelay});
    for (int i = 0; i < kRollFrames; ++i) {
        roll->frames.push_back(std::make_shared<SpriteFrame>());
    }
    for (int i = 0; i < kBalls; ++i) {
        scene.addChild(std::make_shared<Sprite>()).runAction(repeatForever(animate(roll)));
    }
    for (int i = 0; i < kTimers; ++i) {
        scene.schedule({"timer", i}, 0, [](float) {});
    }
    for (int i = 0; i < kEmitters; ++i) {
        scene.addChild(ParticleSystem::sun()).stopSystem();
    }
    for (auto _ : state) {
        engine.driver.step();
    }
}

void countFrames(benchmark::State& state) {
    std::array<float, kBalls> elapsed{};
    for (auto _ : state) {
        for (float& seconds : elapsed) {
            // Counts up by a sixtieth of a second and starts again once it has reached 0.5 s. The
            // quotient below is the frame to show: 0.26 s / 0.05 s gives 5.
            seconds = seconds < kRollDelay * kRollFrames ? seconds + 1.0f / 60 : 0;
            benchmark::DoNotOptimize(static_cast<int>(seconds / kRollDelay));
        }
    }
}

/// A spiral of 300 segments.
std::shared_ptr<DrawNode> makeGroove(float inset) {
    constexpr int kCurves = 75;
    // The radius shrinks by 2 with each curve, from 300 at curve 0 to 150 at curve 75, less the
    // inset.
    const auto onSpiral = [inset](float curve) {
        return Point{320, 568} + Transform::turnedClockwise(curve * 9).xAxis * (300 - 2 * curve - inset);
    };
    auto line = DrawNode::create();
    line->setLineWidth(8);
    for (float curve = 0; curve < kCurves; ++curve) {
        // Each curve ends where the next begins, so the line has no gaps, and 75 curves of 4
        // segments make the 300.
        line->drawQuadBezier(onSpiral(curve), onSpiral(curve + 0.5f), onSpiral(curve + 1), 4, {});
    }
    return line;
}

// With 0 lines the loop adds no child, so the same code also serves as the floor.
template <int lines>
void captureGround(benchmark::State& state) {
    const BareEngine engine(true);
    const auto ground = Sprite::fromFile(kGround);
    ground->setAnchorPoint({});
    for (int i = 0; i < lines; ++i) {
        ground->addChild(makeGroove(static_cast<float>(i)));
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(RenderTexture::capture(*ground));
    }
}

template <bool writing>
void convertSheets(benchmark::State& state) {
    const BareEngine engine(false);
    std::vector<std::string> pictures;
    for (const auto& file :
         std::filesystem::directory_iterator(files().fullPath("images/menu.webp")->parent_path())) {
        if (file.path().extension() == ".webp") {
            pictures.push_back("images" / file.path().filename());
        }
    }
    for (auto _ : state) {
        for (const std::string& picture : pictures) {
            // Each PNG overwrites the last one, so the folder does not grow with the iterations.
            // The floor reads and decodes the same pictures but writes nothing.
            if (writing ? !convertToPng(picture, engine.data.path() / "copy.png")
                        : !decodeImage(*files().read(picture, kMostImageBytes))) {
                return state.SkipWithError("a picture could not be converted");
            }
        }
    }
    state.counters["pictures"] = static_cast<double>(pictures.size());
}

// addFigure returns true, so the chain runs to its end and adds the rows in this order.
const bool added = addFigure({"The engine's share of an undrawn frame, 120 balls", undrawnFrame,
                              "120 counters in an array", countFrames, "under 5 us"}) &&
                   addFigure({"Capture a ground with 46 lines", captureGround<46>, "the ground alone",
                              captureGround<0>, "under 100 ms"}) &&
                   addFigure({"Convert the sheets to PNG", convertSheets<true>, "only decoding them",
                              convertSheets<false>, "under 1.5 s"});

} // namespace
} // namespace drova
