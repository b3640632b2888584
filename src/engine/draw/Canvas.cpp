/*
 * Gathers the quads of a frame in memory and hands them to SDL in as few draw calls as their order
 * allows. A frame starts with begin, whose area the later draws need for culling and for turning y
 * over. Pictures and plain fills both end in add, which appends four vertices to the last batch or
 * opens a new one. submit then makes one call for each batch and changes none of the lists.
 */
#include "engine/draw/Canvas.h"

#include <SDL.h>

#include <algorithm>

namespace drova {

namespace {

constexpr int kCornersPerQuad = 4;
// Two triangles that share the diagonal from corner 0 to corner 2.
constexpr std::array kQuadIndices{0, 1, 2, 0, 2, 3};
constexpr int kIndicesPerQuad = kQuadIndices.size();

// Room for a busy frame, so that a burst of particles does not have to wait for memory.
constexpr std::size_t kUsualQuads = 4096;
constexpr std::size_t kUsualBatches = 128;

// Places have y upwards and pictures have y downwards, so the top edge, maxY, is paired with the
// source's minY.
std::array<Canvas::Corner, 4> cornersOf(const Transform& transform, const Rect& source, const Rect& area) {
    return {{{transform.apply({area.minX(), area.maxY()}), {source.minX(), source.minY()}},
             {transform.apply({area.maxX(), area.maxY()}), {source.maxX(), source.minY()}},
             {transform.apply({area.maxX(), area.minY()}), {source.maxX(), source.maxY()}},
             {transform.apply({area.minX(), area.minY()}), {source.minX(), source.maxY()}}}};
}

// The colour already carries its alpha, so it is added whole to what remains of the background:
// source + background * (1 - alpha).
SDL_BlendMode premultipliedOver() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

} // namespace

Canvas::Canvas() {
    vertices_.reserve(kUsualQuads * kCornersPerQuad);
    indices_.reserve(kUsualQuads * kIndicesPerQuad);
    batches_.reserve(kUsualBatches);
}

// The indices stay, since they depend on a quad's number within its batch and not on the frame.
void Canvas::begin(Size area) {
    area_ = area;
    vertices_.clear();
    batches_.clear();
}

void Canvas::drawPicture(const Pen& pen, const Texture* texture, const Rect& source, const Rect& area,
                         Blend blend) {
    drawQuad(texture, pen.color, cornersOf(pen.transform, source, area), blend);
}

// Null pixels mark a plain fill further on, so a texture without them must stop here or it would
// show as a solid block.
void Canvas::drawQuad(const Texture* texture, Color color, const std::array<Corner, 4>& corners,
                      Blend blend) {
    if (texture != nullptr && texture->pixels_) {
        add(*texture, color, corners, blend);
    }
}

void Canvas::fill(const Pen& pen, const Rect& area) {
    add(Texture({1, 1}, nullptr, true), pen.color, cornersOf(pen.transform, {}, area), Blend::Normal);
}

void Canvas::add(const Texture& texture, Color color, const std::array<Corner, 4>& corners, Blend blend) {
    if (color.a == 0 || isOutside(corners)) {
        return;
    }
    // A premultiplied colour with no alpha hides nothing and only adds, so both blends share a draw call.
    Color paint = premultiplied(color);
    if (blend == Blend::Additive) {
        paint.a = 0;
    }

    // Only the last batch is compared, which keeps the painting order: textures A, B, A make three
    // batches.
    if (batches_.empty() || batches_.back().pixels != texture.pixels_) {
        batches_.push_back({texture.pixels_, static_cast<int>(vertices_.size()), 0, !texture.opaque_});
    }
    Batch& batch = batches_.back();
    // One see-through quad makes the whole batch blend. Opaque quads in it look the same, as full
    // alpha leaves nothing of the background.
    batch.blended = batch.blended || paint.a != SDL_ALPHA_OPAQUE;
    growIndices(++batch.quads);

    // SDL refuses a whole batch if one corner lies outside its texture. Its y runs downwards.
    for (const auto& [place, pixel] : corners) {
        vertices_.push_back({{place.x, area_.height - place.y},
                             paint,
                             {std::clamp(pixel.x / texture.size_.width, 0.0f, 1.0f),
                              std::clamp(pixel.y / texture.size_.height, 0.0f, 1.0f)}});
    }
}

// True only when all four corners lie on or beyond the same edge, so a turned quad near a corner
// of the screen may be kept although it is not seen.
bool Canvas::isOutside(const std::array<Corner, 4>& corners) const {
    const auto none = [&](auto test) { return std::ranges::none_of(corners, test, &Corner::place); };
    return none([](Point p) { return p.x > 0; }) || none([this](Point p) { return p.x < area_.width; }) ||
           none([](Point p) { return p.y > 0; }) || none([this](Point p) { return p.y < area_.height; });
}

// Relies on the count rising by one at a time. The second quad adds 4, 5, 6, 4, 6, 7.
void Canvas::growIndices(int quads) {
    if (quads * kIndicesPerQuad > std::ssize(indices_)) {
        for (const int corner : kQuadIndices) {
            indices_.push_back((quads - 1) * kCornersPerQuad + corner);
        }
    }
}

void Canvas::submit(SDL_Renderer& device) const {
    static_assert(sizeof(Color) == sizeof(SDL_Color));
    for (const Batch& batch : batches_) {
        const SDL_BlendMode mode = batch.blended ? premultipliedOver() : SDL_BLENDMODE_NONE;
        if (batch.pixels) {
            SDL_SetTextureBlendMode(batch.pixels.get(), mode);
        } else {
            SDL_SetRenderDrawBlendMode(&device, mode);
        }
        // Indices count from the batch's own first vertex, so one index list serves every batch.
        const Vertex& first = vertices_[batch.firstVertex];
        SDL_RenderGeometryRaw(&device, batch.pixels.get(), &first.place.x, sizeof(Vertex),
                              reinterpret_cast<const SDL_Color*>(&first.color), sizeof(Vertex),
                              &first.inTexture.x, sizeof(Vertex), batch.quads * kCornersPerQuad,
                              indices_.data(), batch.quads * kIndicesPerQuad, sizeof(int));
    }
}

} // namespace drova
