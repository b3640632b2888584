/*
 * Compares the window with the compiled-in size at launch; a mismatch is logged and changes
 * nothing else.
 */
#include "services/Layout.h"

#include "engine/core/Log.h"

namespace drova {

void Layout::init(float width, float height) {
    // Fractions are cut off first, so a width of 640.9 passes as 640.
    if (static_cast<int>(width) != WIDTH || static_cast<int>(height) != HEIGHT) {
        logError("[Layout] The window is %g x %g points, not %d x %d", width, height, WIDTH, HEIGHT);
    }
}

} // namespace drova
