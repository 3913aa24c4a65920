// tests/platform/share/ShareSheetTest.cpp
// Sharing on the desktop: the text lands on the clipboard and the player is told so, or told
// that it did not.
#include "platform/share/ShareSheet.h"

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/system/Clipboard.h"
#include "tests/support/TestScene.h"

namespace {

TEST(ShareSheet, CopiesTheBodyAndSaysSo) {
    const std::string notice = platform::ShareSheet::shareText("Studio", "Play this: https://x");
    EXPECT_EQ(notice, platform::ShareSheet::kCopied);
    EXPECT_EQ(engine::Clipboard::getText(), "Play this: https://x");
}

TEST(ShareSheet, AClipboardThatRefusesIsReportedAsAFailure) {
    test::TestScene scene;  // captures the log
    engine::Clipboard::setBackend({[](const std::string&) { return false; },
                                   []() -> std::optional<std::string> { return std::nullopt; }});
    const std::string notice = platform::ShareSheet::shareText("Studio", "Play this");
    engine::Clipboard::setBackend({});
    EXPECT_EQ(notice, "Could not copy to the clipboard");
    EXPECT_EQ(scene.log().count("Clipboard: the clipboard refused the text"), 1);
}

}  // namespace
