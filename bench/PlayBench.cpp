/*
 * Times the game in play: frames with rolling chains, the opening of a level, and the slowest
 * frame of a whole level played by a bot. BenchGame writes its own level into a temporary assets
 * folder and steps the game to the menu; the works then bring it to the state they need before
 * they start the clock. The floors use SDL alone, decode the pictures alone, or roll fewer balls.
 * worstFrame searches for a suitable seed undrawn and replays it drawn, which relies on a seed
 * giving the same game each time.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <json/json.h>

#include <algorithm>
#include <chrono>

#include "Figure.h"
#include "bot/Play.h"
#include "desktop/Folders.h"
#include "drive/TemporaryFolder.h"
#include "engine/Engine.h"
#include "engine/draw/Renderer.h"
#include "frontend/LoadingScene.h"
#include "playfield/screen/GameScreen.h"
#include "services/AssetsHelper.h"
#include "services/JsonDocument.h"

namespace drova {
namespace {

constexpr int kBalls = 120;
constexpr int kLevel = 2;
constexpr const char* kGround = "backgrounds/3_sundial";

double secondsFor(const auto& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

Json::Value parsed(const char* text) {
    Json::Value value;
    Json::Reader().parse(text, value);
    return value;
}

/// Runs to and fro across a band of the screen, and is long enough for that many balls.
Json::Value windingPath(const char* name, int bottom, int balls) {
    constexpr int kBand = 400;
    // Each row has 19 points, from x = 50 to 590 in steps of 30. 60 balls get 7 rows, and 240 get
    // 25.
    const int rows = balls / 10 + 1;
    Json::Value path;
    path["path_type"] = name;
    for (int row = 0; row < rows; ++row) {
        for (int x = 50; x <= 590; x += 30) {
            Json::Value& point = path["path"].append({});
            // Odd rows are mirrored: 640 - 50 = 590, so each row starts on the side where the last
            // one ended and the path has no jump across the screen.
            point["x"] = row % 2 == 0 ? x : 640 - x;
            // More rows lie closer together and do not leave the band: with 7 of them, row 1 is 57
            // above the bottom, with 25 it is 16.
            point["y"] = bottom + kBand * row / rows;
        }
    }
    return path;
}

/// The game, installed, with a level of two winding paths in every mode.
class BenchGame {
public:
    BenchGame(bool draw, int balls, int targetScore) {
        Json::Value paths;
        paths["paths"].append(windingPath("path1", 700, balls / 2));
        paths["paths"].append(windingPath("path2", 160, balls / 2));
        assets_.write("paths/winding.json", toJsonLine(paths));

        Json::Value level = parsed(R"({
            "path_id": "winding", "speed": 40, "max_time": 100000, "shooter": [{"x": 250, "y": 680}],
            "props": [{"type": 1, "percent": 33}, {"type": 2, "percent": 33}, {"type": 3, "percent": 34}],
            "skills": [{"skill_type": 2, "percent": 20}, {"skill_type": 5, "percent": 20}],
            "bubble_goals": [{"type": 1, "nums": 99}, {"type": 2, "nums": 99}], "comb_goal": 3,
            "star": [{"x": 60, "y": 660}, {"x": 160, "y": 660}, {"x": 480, "y": 660}],
            "npc": [{"name": "game_enter.png", "x": 270, "y": 750, "beCoveredPathName": "path1",
                     "npc_down": 120, "npc_up": 160}]})");
        // The fields that depend on the constants or on the caller are added to the fixed text
        // here. JsonCpp creates the missing array and its first element on access.
        level["id"] = kLevel;
        level["level_score"] = targetScore;
        level["textures"][0]["name"] = kGround;
        for (const char* mode : {"classic", "puzzle", "arcade"}) {
            assets_.write(formatText("level/%s/%d.txt", mode, kLevel), toJsonLine(level));
        }

        driver_.emplace(
            DriverOptions{.data = data_.path(), .assets = assets_.path(), .draw = draw, .journal = {}});
        // Installation and the screens before the menu are over when the constructor returns, so
        // no work measures them.
        while (driver_->screenName() != "MenuScene") {
            driver_->step();
        }
    }

    Driver& driver() { return *driver_; }
    // The cast is unchecked, so call this only while a level is open.
    GameScreen& screen() { return static_cast<GameScreen&>(*driver_->screen()); }

private:
    TemporaryFolder data_;
    TemporaryFolder assets_;
    // Optional because it can start only after the constructor has written the assets. It is
    // declared last, so it is destroyed before the two folders that it uses.
    std::optional<Driver> driver_;
};

/// The chains roll and are fed as in play; a ball is taken from the front for each that enters.
template <GameModes mode, int balls, bool draw>
void rollingFrame(benchmark::State& state) {
    BenchGame game(draw, balls, 1'000'000);
    bot::openLevel(game.driver(), mode, kLevel);
    Board& board = game.screen().gameLayer().board();
    const auto frame = [&](double seconds) {
        game.driver().step(1, seconds);
        for (Track& track : board.tracks()) {
            // Holds each track at half of the balls: with 120, a track that reaches 61 loses one.
            // The front ball is the last in the list, and it must leave the scene before pop_back
            // drops it.
            if (track.count() > balls / 2) {
                track.front().removeFromParent();
                track.balls.pop_back();
            }
        }
    };
    // Fills the tracks in long steps, outside the measured time. As frame() cuts each of the two
    // tracks to half, the total is reached only when both are full.
    while (board.getBallCount() < balls) {
        frame(0.1);
    }

    for (auto _ : state) {
        frame(Driver::kFrameSeconds);
    }
    // Frames after the end of a level have no chains to roll, so their times would not belong in
    // this row.
    if (game.screen().gameLayer().hasEnded()) {
        return state.SkipWithError("the level ended");
    }
    if (draw) {
        state.counters["draw calls"] = game.driver().renderer().drawCalls();
    }
}

void plainSdlFrame(benchmark::State& state) {
    // The override priority wins over an environment variable of the same name. The hints must be
    // set before the video subsystem, the window and the renderer that read them.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    // These attributes take effect when a window with OpenGL is created, so they come before it.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_Window* window = SDL_CreateWindow("", 0, 0, Layout::WIDTH, Layout::HEIGHT, SDL_WINDOW_OPENGL);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    const auto load = [&](const char* name) {
        return IMG_LoadTexture(renderer, (packagedFolder() / formatText("images/%s.webp", name)).c_str());
    };
    SDL_Texture* ground = load(kGround);
    SDL_Texture* sheet = load("bubbles");
    if (!ground || !sheet) {
        return state.SkipWithError(SDL_GetError());
    }

    for (auto _ : state) {
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, ground, nullptr, nullptr);
        for (int i = 0; i < kBalls; ++i) {
            const SDL_Rect picture{0, 0, 48, 48};
            // Twelve to a row: ball 13 is in column 1 of row 1, at x = 76 and y = 240. All share
            // one texture, so SDL can batch them.
            const SDL_Rect place{30 + i % 12 * 46, 160 + i / 12 * 80, 48, 48};
            SDL_RenderCopy(renderer, sheet, &picture, &place);
        }
        SDL_RenderPresent(renderer);
        // The game waits for its frame to be drawn, too.
        reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"))();
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

struct PlayedLevel {
    std::vector<double> frameSeconds;
    // True for a game that was won and showed both a laser and a bomb.
    bool hadEverything = false;
};

/// From the roll-in to the end of the star ceremony.
PlayedLevel playWholeLevel(int seed, bool draw) {
    constexpr int kTargetScore = 5000;
    constexpr int kCeremonyFrames = 12 * 60;
    BenchGame game(draw, kBalls, kTargetScore);
    bot::openLevel(game.driver(), GAME_MODE_PUZZLE, kLevel);
    bot::Player player(game.driver(), seed);
    GameLayer& field = game.screen().gameLayer();

    PlayedLevel played;
    bool sawLaser = false;
    bool sawBomb = false;
    // The count falls only once the level has ended, so the loop covers all of the play and then
    // 720 frames more, 12 s at 60 frames a second.
    for (int framesLeft = kCeremonyFrames; framesLeft > 0; framesLeft -= field.hasEnded() ? 1 : 0) {
        player.act(game.screen());
        // Taken before the step, to compare with the values after it. If the combo rises by 2
        // while the links rise by 1, a bomb went off; if both rise by 1, none did.
        const StatisticsData before = field.getStatisticsData();
        const int comboBefore = field.matcher().combo();
        // Only the step is timed, so the bot's own thinking in act() does not count as part of the
        // frame.
        played.frameSeconds.push_back(secondsFor([&] { game.driver().step(); }));
        sawLaser |= field.skills().isLaserShowing();
        // Only a bomb's clear adds to the combo without adding a link.
        sawBomb |=
            field.matcher().combo() - comboBefore > field.getStatisticsData().linkCount - before.linkCount;
    }
    played.hadEverything = field.isWin() && sawLaser && sawBomb;
    return played;
}

/// The same game is played three times and each frame counts with its best time, which leaves out the
/// moments when the machine was busy with something else.
void worstFrame(benchmark::State& state) {
    constexpr int kSeeds = 100;
    int seed = 1;
    // Tries seeds 1 to 100 without drawing and stops at the first game that had everything.
    while (!playWholeLevel(seed, false).hadEverything) {
        if (++seed > kSeeds) {
            return state.SkipWithError("no game had a bomb, a laser and a win");
        }
    }
    for (auto _ : state) {
        std::vector<double> best = playWholeLevel(seed, true).frameSeconds;
        for (int again = 0; again < 2; ++again) {
            // Keeps the smaller time for each frame: 5, 9 and 4 ms count as 4 ms. Should the
            // lengths differ, transform stops at the shorter one.
            std::ranges::transform(best, playWholeLevel(seed, true).frameSeconds, best.begin(),
                                   std::ranges::min);
        }
        // The largest of those best times, so a frame counts as slow only if it was slow in all
        // three games.
        state.SetIterationTime(std::ranges::max(best));
        state.counters["frames"] = static_cast<double>(best.size());
    }
}

/// Leaves the game as the loading screen finds it: with none of a level's pictures in memory.
void returnToMenu(Driver& driver) {
    // The freeing comes last, after the steps that bring up the menu in place of the level.
    driver.open("menu");
    driver.step(2);
    LoadingScene::freeUnusedPictures();
}

/// Up to its first frame.
template <GameModes mode>
void openLevel(benchmark::State& state) {
    BenchGame game(true, kBalls, 1000);
    for (auto _ : state) {
        // Undoes the previous iteration outside the clock; otherwise the second opening would find
        // the pictures already loaded.
        returnToMenu(game.driver());
        state.SetIterationTime(secondsFor([&] { bot::openLevel(game.driver(), mode, kLevel); }));
    }
}

template <GameModes mode>
void decodeLevelPictures(benchmark::State& state) {
    const BenchGame game(true, kBalls, 1000);
    std::vector<std::string> pictures{"effects/spark.png"};
    for (const char* name : {"bubbles", "game_common", "game_ui", kGround}) {
        pictures.push_back(AssetsHelper::getImageFileName(name));
    }
    // Classic needs one picture more than the other modes, so the floor depends on the mode too.
    if (mode == GAME_MODE_CLASSIC) {
        pictures.push_back(AssetsHelper::getImageFileName("help"));
    }
    for (auto _ : state) {
        state.SetIterationTime(secondsFor([&] {
            for (const std::string& picture : pictures) {
                SDL_FreeSurface(IMG_Load(files().fullPath(picture).value().c_str()));
            }
        }));
    }
}

// The mode is a template argument because Figure holds plain function pointers, which cannot carry
// a captured value. Each combination of mode, balls and drawing is thus a function of its own. The
// undrawn frame with 120 balls is both a row and the floor of the one with 480, where four times
// the balls should cost about four times as much if the cost grows evenly.
template <GameModes mode>
bool addFiguresOf(const std::string& name) {
    return addFigure({name + ": a frame, undrawn, 120 balls", rollingFrame<mode, kBalls, false>, "", nullptr,
                      "under 50 us"}) &&
           addFigure({name + ": a frame, undrawn, 480 balls", rollingFrame<mode, 4 * kBalls, false>,
                      "120 balls", rollingFrame<mode, kBalls, false>, "at most 5 times"}) &&
           addFigure({name + ": a frame, drawn, 120 balls", rollingFrame<mode, kBalls, true>,
                      "SDL alone: a ground and 120 quads", plainSdlFrame, "at most twice; 15 draw calls"}) &&
           addFigure({name + ": opening a level", openLevel<mode>, "only decoding its pictures",
                      decodeLevelPictures<mode>, "at most 1.5 times; under 200 ms", true});
}

// The last figure names its fields, as it has no floor and so skips two in the middle.
const bool added = addFiguresOf<GAME_MODE_CLASSIC>("Classic") && addFiguresOf<GAME_MODE_PUZZLE>("Puzzle") &&
                   addFiguresOf<GAME_MODE_ARCADE>("Arcade") &&
                   addFigure({.name = "The worst drawn frame of a whole level",
                              .work = worstFrame,
                              .aim = "under 16 ms",
                              .manualTime = true,
                              .runsOnce = true});

} // namespace
} // namespace drova
