#include "engine/draw/FrameCache.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/draw/TextureCache.h"

namespace drova {

namespace {

/// A frame list that is larger is refused unread. The largest, of the marbles' sheet, holds 28 KB.
constexpr std::size_t kMostFrameListBytes = 1 << 20;

} // namespace

void FrameCache::addSheet(std::string_view frameList, std::string_view textureFile) {
    const FrameList* list = findList(frameList);
    if (list == nullptr) {
        return;
    }
    const auto texture = textures_.load(textureFile);
    for (const auto& [name, rect] : list->frames) {
        // A frame that has not changed stays the same object, and so still counts as used by those who show
        // it.
        FramePtr& frame = frames_[name];
        if (!frame || frame->texture != texture || frame->rect.origin != rect.origin ||
            frame->rect.size != rect.size) {
            frame = std::make_shared<SpriteFrame>(SpriteFrame{name, texture, rect});
        }
    }
}

void FrameCache::addSheet(std::string_view frameList) {
    if (const FrameList* list = findList(frameList)) {
        addSheet(frameList, besideFile(frameList, list->textureFile));
    }
}

const FrameList* FrameCache::findList(std::string_view file) {
    if (const auto found = lists_.find(file); found != lists_.end()) {
        return &found->second;
    }
    auto list = files_.parse(file, kMostFrameListBytes, FrameList::parse, "not a readable frame list");
    return list ? &lists_.emplace(file, std::move(*list)).first->second : nullptr;
}

FramePtr FrameCache::get(std::string_view name) {
    if (const auto found = frames_.find(name); found != frames_.end()) {
        return found->second;
    }
    reportMissing(name, "no such frame");
    return std::make_shared<SpriteFrame>(SpriteFrame{std::string(name)});
}

void FrameCache::remove(std::string_view name) {
    frames_.erase(std::string(name));
}

void FrameCache::removeUnused() {
    std::erase_if(frames_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

} // namespace drova
