/*
 * Runs particle effects from property lists written on the spot and checks them by pixels, frame
 * counts and reported events. The fixture fills in a plain default effect, so a test states just
 * the settings it is about. Time is moved on in small frames or in single long ones, which makes
 * the age of a particle, and so its place and colour, easy to work out.
 */
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Link.h"
#include "support/Allocations.h"
#include "support/Pictures.h"

namespace drova {
namespace {

using Settings = std::map<std::string, std::string>;

class Particles : public DrawnEngineTest {
protected:
    // The picture is plain white, so the colour on screen comes from the settings.
    Particles() { writeBlocks(assetFolder() / "dot.png", 4, {{kWhite}}); }

    /// Red squares of 10 points that live for a second, but for the settings given.
    ParticleSystem& addEmitter(Settings settings) {
        // Inserting into a map leaves existing keys alone, so the caller's settings win over these
        // defaults.
        settings.insert({{"maxParticles", "1"},
                         {"duration", "0"},
                         {"particleLifespan", "1"},
                         {"startParticleSize", "10"},
                         {"finishParticleSize", "-1"},
                         {"startColorRed", "1"},
                         {"startColorAlpha", "1"},
                         {"finishColorRed", "1"},
                         {"finishColorAlpha", "1"},
                         {"textureFileName", "dot.png"}});
        std::string entries;
        for (const auto& [key, value] : settings) {
            entries += "<key>" + key + "</key><string>" + value + "</string>";
        }
        // Every emitter gets a file of its own, numbered from 1, so one test can hold several
        // different effects.
        const std::string file = formatText("effect%d.plist", ++files_);
        writeAsset(file, propertyList(entries));
        return stage().addChild(ParticleSystem::create(file), Point{100, 100});
    }

private:
    int files_ = 0;
};

TEST_F(Particles, AParticleFliesFromWhereItWasBornAndChangesColourOnTheWay) {
    ParticleSystem& emitter =
        addEmitter({{"angle", "90"}, {"speed", "100"}, {"finishColorRed", "0"}, {"finishColorBlue", "1"}});
    step();
    // The particle was born in the frame before. Moving the emitter now must not drag it along.
    emitter.setPosition({400, 400});
    step(1, 0.5);
    // Half a second at 100 points a second takes it from y 100 to about 150, and half of its life
    // takes its colour halfway from red to blue.
    EXPECT_THAT(seen(screenshot(), 100, 150), Looks(Color{128, 0, 128}));
    step(1, 0.5);
    EXPECT_THAT(screenshot().pixels, testing::Each(kBlack));
}

TEST_F(Particles, AShortBurstGivesOffAllItsParticlesAndAdditiveOnesAddUp) {
    stage().addChild(LayerColor::create(kBlue));
    addEmitter({{"maxParticles", "10"},
                {"duration", "0.1"},
                {"startColorRed", "0.08"},
                {"finishColorRed", "0.08"},
                {"blendFuncDestination", "1"}});
    step(12);
    // Each particle adds 0.08 of 255, about 20, so ten of them give 200. A burst that lost even
    // one would stay visibly darker. The blue below is kept, because these particles add to it.
    EXPECT_THAT(seen(screenshot(), 100, 100), Looks(Color{200, 0, 255}));
}

TEST_F(Particles, AStoppedEmitterRestsUntilItIsReset) {
    ParticleSystem& emitter = addEmitter({{"maxParticles", "60"}, {"duration", "-1"}});
    // Stopped before its first frame, the emitter has given off nothing, so the screen stays
    // black.
    emitter.stopSystem();
    step(3);
    EXPECT_EQ(seen(screenshot(), 100, 100), kBlack);
    emitter.resetSystem();
    step(3);
    EXPECT_EQ(allocationsDuring([&] { step(20); }), 0);
    emitter.stopSystem();
    step(1, 0.5);
    // Stopping ends the supply, but particles already in flight live out their second.
    EXPECT_EQ(seen(screenshot(), 100, 100), kRed);
}

TEST_F(Particles, AnEffectEndsInTheSameFrameDrawnOrNotAndTakesNoneOfTheGamesChance) {
    const auto play = [&](Drawing drawing) {
        // Starts the engine anew for each run, so the two runs differ in nothing but drawing.
        launch(drawing);
        randomSource().seed(1);
        const Link<ParticleSystem> effect(
            addEmitter({{"maxParticles", "20"}, {"duration", "0.5"}, {"particleLifespanVariance", "0.45"}}));
        effect->setAutoRemoveOnFinish(true);
        int frames = 0;
        // The link turns false when the finished effect removes itself. The limit of 100 keeps an
        // effect that does not end from hanging the test.
        for (; effect && frames < 100; ++frames) {
            step(1, 0.1);
        }
        return std::pair(frames, randomSource().next());
    };
    const auto drawn = play(Drawing::On);
    // The last particles are born near 0.5 seconds and live 1.45 at most, so the end comes by 1.95
    // seconds, within the twentieth frame of 0.1.
    EXPECT_EQ(drawn.first, 20);
    // The pair also holds the next number of the game's random source, which must not depend on
    // whether the effect was drawn.
    EXPECT_EQ(play(Drawing::Off), drawn);
}

TEST_F(Particles, AbsurdSettingsAreSurvivedAndADamagedFileIsReported) {
    addEmitter({{"maxParticles", "1e30"}, {"duration", "-1"}, {"particleLifespan", "0"}, {"speed", "nan"}});
    addEmitter({{"startParticleSize", "1e38"}, {"gravityx", "-1e38"}, {"startColorRed", "inf"}});
    addEmitter({{"maxParticles", "-5"}}).setAutoRemoveOnFinish(true);
    step(3);
    // The third emitter, refused for its negative count, has removed itself. The other two carry
    // on without a report despite their values.
    EXPECT_EQ(stage().getChildren().size(), 2);
    EXPECT_THAT(events().missing, testing::ElementsAre("effect3.plist"));
}

} // namespace
} // namespace drova
