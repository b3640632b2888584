#pragma once

#include "pack/Studio.h"

namespace drova::pack {

// The painter of every marble: a sphere of coloured glass with a pattern inlaid under its skin.
//
// The game turns a marble's picture so that its top points back along the track. The pattern therefore
// rolls down the picture, and the light is almost overhead, where it looks right at any angle.
//
// Parameters:
//   glass   the palette's name for the colour; <glass>_deep and <glass>_glow are its shade and its light
//   size    the picture's side; 48 unless given
//   inlay   optional: a drawing wrapped round the sphere, pole to pole across and one full turn down
//   turn    how far the inlay has rolled, from 0 to 1
//   emblem  optional: a drawing laid flat on the face, under the gloss
Artwork prepareMarble(const Studio& studio, const Values& values);

} // namespace drova::pack
