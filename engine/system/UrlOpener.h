// engine/system/UrlOpener.h
// The checks every address passes before the game hands it to the desktop, and the launch itself.
// Addresses come from data files and remote configuration, so they are treated as untrusted:
// only web pages and the store's app-details page are opened, and only in a form that no shell
// or desktop handler could read as a command.
#pragma once

#include <string>
#include <string_view>

namespace engine {

struct UrlCheck {
    bool accepted = false;
    std::string reason;  ///< why it was refused; empty when accepted
};

/// Any thread.
class UrlOpener {
public:
    /// Accepts http:// and https:// addresses with a host, and market://details?id=<package id>
    /// (segments of letters, digits and '_', each starting with a letter, joined by '.').
    /// Characters must be those RFC 3986 allows, less $ ; ' ( ) ! * which our addresses never
    /// need; & = + , and %-escapes stay, for query strings.
    [[nodiscard]] static UrlCheck check(std::string_view url);

    /// Starts `program url` directly (no shell) and reaps it on a background thread, so no zombie
    /// is left; logs a warning if it cannot start or exits with a failure. Returns whether it
    /// started.
    static bool launch(const std::string& url, const char* program = "xdg-open");
};

}  // namespace engine
