// content/Icons.h
// The game's pictures: the rounded panel and bar the screens are built of, the white icons an
// Image's colour tints (coins, locks, pedals, the sound switch, ...) and the coloured posters of
// the studio's other games, painted by code into the interface's sprite atlas.
#pragma once

namespace content {

/// Registers every picture with engine::SpriteLibrary under its name ("Panel", "Coin", ...), the
/// cockpit's too (content/CockpitPictures.h). Cheap: each atlas is painted the first time one of
/// its sprites is drawn. Calling it again does nothing.
void registerIcons();

}  // namespace content
