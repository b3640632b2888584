#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/draw/Colors.h"
#include "engine/draw/Texture.h"
#include "engine/draw/Transform.h"

struct SDL_Renderer;

namespace drova {

/// Where and how a node draws: the way from its coordinates to the window's, and its tint and opacity.
struct Pen {
    Transform transform;
    Color color;
};

enum class Blend { Normal, Additive };

/// Collects the quads of one picture. Quads that follow each other on one texture become one draw call,
/// and those that could not be seen are left out.
class Canvas {
public:
    struct Corner {
        Point place; ///< In the window.
        Point pixel; ///< Of the texture, measured from its top left corner.
    };

    Canvas();

    /// Wipes it, but keeps its memory for the next picture.
    void begin(Size area);

    /// Shows the source, measured from the texture's top left corner, in an area of the pen's coordinates.
    /// An area of negative width or height mirrors it. Without a texture nothing is drawn.
    void drawPicture(const Pen& pen, const Texture* texture, const Rect& source, const Rect& area,
                     Blend blend = Blend::Normal);

    /// The corners go round the quad.
    void drawQuad(const Texture* texture, Color color, const std::array<Corner, 4>& corners,
                  Blend blend = Blend::Normal);

    void fill(const Pen& pen, const Rect& area);

    int drawCalls() const { return static_cast<int>(batches_.size()); }

    /// Hands the quads to the graphics library. It may be done more than once.
    void submit(SDL_Renderer& device) const;

private:
    struct Vertex {
        Point place;
        Color color;
        Point inTexture;
    };

    struct Batch {
        std::shared_ptr<SDL_Texture> pixels; ///< Null for a plain fill.
        int firstVertex;
        int quads;
        bool blended;
    };

    void add(const Texture& texture, Color color, const std::array<Corner, 4>& corners, Blend blend);
    bool isOutside(const std::array<Corner, 4>& corners) const;
    void growIndices(int quads);

    Size area_;
    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;
    std::vector<int> indices_; ///< Two triangles to a quad: the same for every batch.
};

} // namespace drova
