// tests/engine/system/ClipboardTest.cpp
// The clipboard without a window keeps its text in memory; an installed backend takes over, and
// removing it brings the in-memory clipboard back.
#include "engine/system/Clipboard.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using engine::Clipboard;

TEST(Clipboard, KeepsTheTextInMemoryWithoutAWindow) {
    Clipboard::setBackend({});
    EXPECT_TRUE(Clipboard::setText("first"));
    EXPECT_TRUE(Clipboard::setText("second"));
    EXPECT_EQ(Clipboard::getText(), "second");
}

TEST(Clipboard, AnInstalledBackendTakesTheTextUntilRemoved) {
    std::vector<std::string> given;
    Clipboard::setBackend({[&](const std::string& t) {
                               given.push_back(t);
                               return true;
                           },
                           []() -> std::optional<std::string> { return std::nullopt; }});
    EXPECT_TRUE(Clipboard::setText("shared"));
    EXPECT_EQ(given, std::vector<std::string>{"shared"});
    EXPECT_EQ(Clipboard::getText(), "");  // unreadable reads as empty
    Clipboard::setBackend({[&](const std::string&) { return true; }, nullptr});  // incomplete
    EXPECT_TRUE(Clipboard::setText("kept"));
    EXPECT_EQ(Clipboard::getText(), "kept");  // the in-memory one is back
    EXPECT_EQ(given.size(), 1u);
    Clipboard::setBackend({});
}

}  // namespace
