#include "engine/particles/ParticleSystem.h"

#include <algorithm>

#include "engine/Engine.h"

namespace drova {

namespace {

/// An effect that is larger is refused unread. The largest holds 2 KB.
constexpr std::size_t kMostEffectBytes = 256 << 10;

/// The stand-in for a file that cannot be read gives off nothing, and so finishes at once.
ParticleRecipe readRecipe(std::string_view file) {
    return files()
        .parse(file, kMostEffectBytes, ParticleRecipe::parse, "not a readable particle effect")
        .value_or(ParticleRecipe{});
}

} // namespace

ParticleSystem::ParticleSystem(const ParticleRecipe& recipe, std::shared_ptr<Texture> texture)
    : recipe_(recipe), texture_(std::move(texture)) {
    if (isDrawing()) {
        cloud_.emplace(recipe_.maxParticles);
    }
}

std::shared_ptr<ParticleSystem> ParticleSystem::create(std::string_view propertyList) {
    const ParticleRecipe& recipe = findOrMake(Shared<NameMap<ParticleRecipe>>::get(), propertyList,
                                              [&] { return readRecipe(propertyList); });
    auto texture = recipe.textureFile.empty()
                       ? nullptr
                       : textureCache().load(besideFile(propertyList, recipe.textureFile));
    return std::make_shared<ParticleSystem>(recipe, std::move(texture));
}

std::shared_ptr<ParticleSystem> ParticleSystem::sun() {
    return std::make_shared<ParticleSystem>(ParticleRecipe::sun(), nullptr);
}

void ParticleSystem::resetSystem() {
    if (cloud_) {
        cloud_->clear();
    }
    emitted_ = owed_ = afterglow_ = 0;
    emitting_ = true;
    scheduleUpdate();
}

void ParticleSystem::stopSystem() {
    emitting_ = false;
}

void ParticleSystem::onEnter() {
    scheduleUpdate();
    Node::onEnter();
}

void ParticleSystem::update(float seconds) {
    afterglow_ -= seconds;
    if (cloud_) {
        cloud_->advance(seconds, recipe_.gravity);
    }
    if (emitting_) {
        emitFor(seconds);
    } else if (afterglow_ <= 0) {
        // At rest it costs nothing until it is reset.
        unscheduleUpdate();
        if (cloud_) {
            cloud_->clear();
        }
        if (autoRemove_) {
            removeFromParent();
        }
    }
}

void ParticleSystem::emitFor(float seconds) {
    if (!recipe_.isEndless() && emitted_ + seconds + kTimeSlack >= recipe_.duration) {
        seconds = recipe_.duration - emitted_;
        emitting_ = false;
    }
    emitted_ += seconds;
    afterglow_ = recipe_.longestLife();

    if (cloud_) {
        owed_ += recipe_.particlesIn(seconds);
        const float due = std::round(owed_);
        owed_ -= due;
        cloud_->emit(recipe_, static_cast<int>(due), convertToWorldSpace({}));
    }
}

void ParticleSystem::draw(Canvas& canvas, const Pen& pen) const {
    if (cloud_ && texture_) {
        cloud_->draw(canvas, pen, *texture_, recipe_.additive ? Blend::Additive : Blend::Normal);
    }
}

// The canvas joins whatever shares a texture, and each emitter has room for its own particles.
std::shared_ptr<ParticleBatchNode> ParticleBatchNode::create(int /*capacity*/) {
    return std::make_shared<ParticleBatchNode>();
}

} // namespace drova
