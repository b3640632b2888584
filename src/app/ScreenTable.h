#pragma once

namespace drova {

/// Enters every screen of the game, and the way to shut it down, in the table of Screens.
void fillScreenTable();

} // namespace drova
