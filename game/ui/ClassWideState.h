// game/ui/ClassWideState.h
// The game's class-wide state (MConstants, and the few static fields of the menus and cameras)
// put back to its program-start values in one call. It lives with the interface, the highest of
// the game's libraries, so that it sees every class that has such a field.
#pragma once

namespace game {

/// Gives every class-wide field of the game its program-start value again. Each run of the game
/// (a command that plays, each level the verifier drives, each test) begins with it. The
/// components' `instance` pointers are left alone: each component sets and clears its own.
void resetClassWideState();

}  // namespace game
