// engine/system/Clipboard.h
// The system clipboard for text. Without a window the text is kept in memory (headless runs,
// tests); the window installs the desktop's clipboard while it is open.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace engine {

/// Main thread only.
class Clipboard {
public:
    /// How the text reaches the clipboard. `setText` returns whether the clipboard took it;
    /// `getText` returns none when the clipboard cannot be read.
    struct Backend {
        std::function<bool(const std::string& text)> setText;
        std::function<std::optional<std::string>()> getText;
    };

    /// Returns whether the clipboard took the text (a failure is logged with the reason).
    [[nodiscard]] static bool setText(const std::string& text);
    /// The clipboard's text; empty when it holds none or cannot be read.
    [[nodiscard]] static std::string getText();
    /// Replaces the backend; a backend missing either function restores the in-memory one.
    static void setBackend(Backend backend);
};

}  // namespace engine
