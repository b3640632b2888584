#pragma once

#include "engine/audio/Audio.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/HostBridge.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Shared.h"
#include "engine/core/Store.h"
#include "engine/draw/AnimationCache.h"
#include "engine/draw/FrameCache.h"
#include "engine/draw/TextureCache.h"
#include "engine/scene/Director.h"

// The services of the one running engine, as a game sees them. Hosts start it through Shell.
namespace drova {

enum class Language { English = 0, Chinese = 1, Other = 2 };

Director& director();
Files& files();
Store& store();
Audio& audio();
Clock& wallClock();
Random& randomSource();
HostBridge& hostBridge();
TextureCache& textureCache();
FrameCache& frameCache();
AnimationCache& animationCache();
Language deviceLanguage();

/// False when the game runs with no window and no textures.
bool isDrawing();

} // namespace drova
