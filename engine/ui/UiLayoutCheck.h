// engine/ui/UiLayoutCheck.h
// Finds, from a layout alone (nothing is drawn), what a player would see go wrong on a screen at
// one window size: two texts, buttons or pictures on top of each other, a text cut off by its own
// rectangle (or spilling out of it) or breaking a word across lines, and anything reaching past
// the window's edges.
//
// What it looks at, among the widgets laid out (so active ones only):
// - a Text with something to show: the box of its laid-out glyphs;
// - a Selectable (button, toggle, slider): its rectangle;
// - a picture, an Image kept in its sprite's shape (preserveAspect) that holds no widget of its
//   own (an icon, a poster): the part of its rectangle the sprite fills.
// A graphic drawn fully transparent is not seen; a box is cut to the masks above it first, and
// one a mask hides entirely is not seen.
//
// The two overlaps it allows:
// - between an element and one of its ancestors or descendants (a caption on its own button, an
//   icon inside its card, a button inside a card that is a button itself);
// - with anything drawn under a screen layer: a visible graphic catching presses that covers the
//   whole window (a popup's backdrop) hides what was drawn before it, which is not looked at;
// - with anything wholly under a later opaque background (an Image not kept in its sprite's
//   shape, drawn at full opacity: a price band laid over the button it stands for), which is
//   hidden. A half-transparent one hides nothing: what shows through it still counts.
// Two boxes overlap when they share more than kLayoutTolerance px both ways; a box may reach
// that far past its rectangle or the window.
#pragma once

#include <string>
#include <vector>

namespace engine {

class UiLayout;

/// px: how far two boxes may share, or a box reach past its limit, before it is a fault.
inline constexpr float kLayoutTolerance = 1.0f;

/// Every fault of the layout, one line each naming the objects' paths; empty when there is none.
std::vector<std::string> checkLayout(const UiLayout& layout);

}  // namespace engine
