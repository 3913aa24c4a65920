// tests/engine/ui/UiLayoutCheckTest.cpp
// The layout check on small screens, each showing one fault or one overlap it allows: texts,
// buttons and pictures on top of each other, a text its rectangle cuts or lets spill, a widget past
// the window's edge; a caption on its button, what a popup's backdrop or a mask hides.
#include "engine/ui/UiLayoutCheck.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using test::UiFixture;

// Places a label from the bottom left of its parent, or of the canvas when parent is null.
// Wrapping is off, so words too wide for the rectangle stay on one line and overflow it. Cases
// that need wrapping or no clipping change the returned component before the frame runs.
engine::Text& textAt(UiFixture& f, const std::string& name, glm::vec2 position, glm::vec2 size,
                     const std::string& words, engine::SceneObject* parent = nullptr) {
    auto& rt = engine::RectTransform::create(name, parent ? *parent : *f.canvasObject);
    rt.place({0.0f, 0.0f}, position, size);
    auto& text = rt.owner().addComponent<engine::Text>();
    text.text = words;
    text.style.fontSize = 24.0f;
    text.style.wrap = false;
    return text;
}

// A 64 x 64 picture that takes no presses, so the check is expected to report it as a picture and
// not as a control.
engine::Image& iconAt(UiFixture& f, const std::string& name, glm::vec2 position) {
    engine::Image& icon = f.image(name, position, {64, 64});
    icon.setSprite("Coin");
    icon.preserveAspect = true;
    icon.raycastTarget = false;
    return icon;
}

// One small screen: build fills a fresh fixture, and faults holds a piece of each expected
// message. An empty list means that a single reported fault fails the case.
struct Case {
    const char* screen;
    std::function<void(UiFixture&)> build;
    std::vector<std::string> faults;  ///< each found in one line, in order; none: a clean screen
};

TEST(UiLayoutCheck, FindsWhatCoversOrCutsAndAllowsWhatBelongsTogether) {
    // The buttons keep a reference to this counter, so it is declared outside the cases and
    // outlives each fixture. Its value is not checked.
    int clicks = 0;
    const Case kCases[] = {
        {"two buttons side by side",
         [&](UiFixture& f) {
             // Ok ends at x 300 and Cancel starts at 310, so a gap of 10 units keeps them apart.
             f.button("Ok", {100, 100}, {200, 80}, clicks);
             f.button("Cancel", {310, 100}, {200, 80}, clicks);
         },
         {}},
        {"two buttons on top of each other",
         [&](UiFixture& f) {
             // Cancel now starts at 280, 20 units before Ok ends.
             f.button("Ok", {100, 100}, {200, 80}, clicks);
             f.button("Cancel", {280, 100}, {200, 80}, clicks);
         },
         {"control \"Canvas/Ok\" overlaps control \"Canvas/Cancel\""}},
        {"a caption on its own button, a button in a card that is a button",
         [&](UiFixture& f) {
             // Play is a child of Card and the caption a child of Play, so these overlaps are
             // between a widget and what it contains.
             engine::Button& card = f.button("Card", {100, 100}, {400, 300}, clicks);
             engine::Button& play = f.button("Play", {20, 20}, {200, 80}, clicks, &card.owner());
             textAt(f, "Caption", {10, 20}, {180, 40}, "PLAY", &play.owner());
         },
         {}},
        {"a lock icon over a title beside it",
         [&](UiFixture& f) {
             // The title covers x 100 to 400 and y 100 to 140, the icon x 120 to 184 and y 90 to
             // 154, so the icon lies over the start of the words.
             textAt(f, "Title", {100, 100}, {300, 40}, "THE CITY");
             iconAt(f, "Lock", {120, 90});
         },
         {"text \"Canvas/Title\" overlaps picture \"Canvas/Lock\""}},
        {"a text wider than its rectangle",
         [&](UiFixture& f) {
             textAt(f, "Price", {100, 100}, {60, 40}, "12,500,000 gold");
         },
         {"text \"12,500,000 gold\" of \"Canvas/Price\" is cut"}},
        {"a text its rectangle does not cut, spilling over what is beside it",
         [&](UiFixture& f) {
             // The same label as in the case before with clipping off: the overflow is now
             // reported as spilling out instead of being cut.
             textAt(f, "Price", {100, 100}, {60, 40}, "12,500,000 gold").clipToRect = false;
         },
         {"text \"12,500,000 gold\" of \"Canvas/Price\" spills out"}},
        {"a word wider than its rectangle, broken across lines",
         [&](UiFixture& f) {
             // With wrapping on, a single word too wide for 40 units is broken, which is reported
             // as a fault of its own.
             textAt(f, "Answer", {100, 100}, {40, 120}, "Yes!").style.wrap = true;
         },
         {"text \"Yes!\" of \"Canvas/Answer\" breaks a word across lines"}},
        {"a button past the top edge",
         [&](UiFixture& f) {
             // 660 + 80 is 740, 20 units above the window's top edge at 720.
             f.button("More", {100, 660}, {200, 80}, clicks);
         },
         {"control \"Canvas/More\" reaches past the window's edge"}},
        {"a popup's backdrop over the buttons of the screen below",
         [&](UiFixture& f) {
             // The overlapping pair from above again, now below a backdrop that fills the window.
             // Close is added after the backdrop, so it lies on top and is still checked.
             f.button("Ok", {100, 100}, {200, 80}, clicks);
             f.button("Cancel", {280, 100}, {200, 80}, clicks);
             f.image("Backdrop", {0, 0}, {1280, 720}, glm::vec4(0.0f, 0.0f, 0.0f, 0.6f));
             f.button("Close", {600, 300}, {100, 100}, clicks);
         },
         {}},
        {"an invisible press catcher over the whole window hides nothing",
         [&](UiFixture& f) {
             f.button("Ok", {100, 100}, {200, 80}, clicks);
             f.button("Cancel", {280, 100}, {200, 80}, clicks);
             // Covers the window as the backdrop did but with alpha 0, so the pair below it is
             // still visible and must be reported.
             f.image("Catcher", {0, 0}, {1280, 720}, glm::vec4(0.0f));
         },
         {"control \"Canvas/Ok\" overlaps control \"Canvas/Cancel\""}},
        {"an opaque price band over the button it stands for",
         [&](UiFixture& f) {
             // The band has the button's exact rectangle, is opaque and is added later, so the
             // button and its text are hidden and the price overlaps nothing that shows.
             engine::Button& drive = f.button("Drive", {100, 100}, {300, 80}, clicks);
             textAt(f, "Text", {0, 20}, {300, 40}, "Drive", &drive.owner());
             engine::Image& band =
                 f.image("Lock", {100, 100}, {300, 80}, glm::vec4(0.3f, 0.4f, 0.5f, 1.0f));
             textAt(f, "Price", {0, 20}, {300, 40}, "4,000", &band.owner());
         },
         {}},
        {"a see-through lock over a button whose text still shows",
         [&](UiFixture& f) {
             // The veil has the backdrop's alpha of 0.6 but covers only part of the window, so the
             // button still counts as showing. The veil's text lies at x 100 to 400 and y 110 to
             // 150, inside the button's height of 100 to 180.
             f.button("Play", {100, 100}, {300, 80}, clicks);
             engine::Image& veil =
                 f.image("Veil", {80, 80}, {340, 200}, glm::vec4(0.0f, 0.0f, 0.0f, 0.6f));
             textAt(f, "Text", {20, 30}, {300, 40}, "Finish level 5", &veil.owner());
         },
         {"control \"Canvas/Play\" overlaps text \"Canvas/Veil/Text\""}},
        {"a list item scrolled out of its mask over a button below it",
         [&](UiFixture& f) {
             // The list shows y 300 to 500. Level9 sits 150 below its bottom edge, at y 150 to
             // 250, which is just where Back is, but the mask hides it there.
             engine::Image& list = f.image("List", {100, 300}, {300, 200});
             list.owner().addComponent<engine::Mask>();
             f.button("Level9", {0, -150}, {300, 100}, clicks, &list.owner());
             f.button("Back", {100, 150}, {300, 100}, clicks);
         },
         {}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.screen);
        UiFixture f;
        c.build(f);
        // The layout that the check reads is made by running a frame on the finished screen.
        f.scene.runFrames(1);
        const std::vector<std::string> found = engine::checkLayout(f.ui.currentLayout());
        // Stops on a different number of faults, so an extra one fails the case too and the loop
        // below can index both lists.
        ASSERT_EQ(found.size(), c.faults.size()) << (found.empty() ? "" : found.front());
        for (std::size_t i = 0; i < found.size(); ++i) {
            EXPECT_NE(found[i].find(c.faults[i]), std::string::npos) << found[i];
        }
    }
}

}  // namespace
