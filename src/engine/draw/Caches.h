#pragma once

#include "engine/draw/AnimationCache.h"
#include "engine/draw/FrameCache.h"
#include "engine/draw/TextureCache.h"
