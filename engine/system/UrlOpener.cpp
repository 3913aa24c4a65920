// engine/system/UrlOpener.cpp
#include "engine/system/UrlOpener.h"

#include <cerrno>
#include <optional>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <system_error>
#include <thread>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/core/SystemError.h"

namespace engine {

namespace {

// Checks addresses and starts an external program with one as its single argument. check() tests
// for emptiness, then the scheme, then the characters, and last the part specific to a web or
// store address; the first failure supplies the reason. launch() does not call check(), so the
// caller has to do that first. A started child is handed to a detached thread, which waits for it
// and logs a failed exit.
constexpr std::string_view kHttp = "http://";
constexpr std::string_view kHttps = "https://";
constexpr std::string_view kMarketDetails = "market://details?id=";

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isHexDigit(char c) {
    return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

/// RFC 3986's unreserved and reserved characters, less the sub-delimiters a shell gives meaning
/// to; '%' is checked separately.
bool isAllowed(char c) {
    if (isLetter(c) || isDigit(c)) {
        return true;
    }
    constexpr std::string_view kAllowedMarks = "-._~:/?#[]@&+,=";
    return kAllowedMarks.find(c) != std::string_view::npos;
}

std::string hexByte(unsigned char c) {
    constexpr char kDigits[] = "0123456789ABCDEF";
    // The high and low four bits each pick a digit, so 0x2F gives '2' and 'F'. The parameter is
    // unsigned because a negative char would index outside the table.
    return {'0', 'x', kDigits[c >> 4], kDigits[c & 0xF]};
}

UrlCheck refuse(std::string reason) {
    return {false, std::move(reason)};
}

std::optional<std::string> badCharacter(std::string_view url) {
    for (std::size_t i = 0; i < url.size(); ++i) {
        const char c = url[i];
        if (c == '%') {
            // The length test comes first so that the digit reads stay inside the view: in a
            // 10-character address, a '%' at offset 8 is refused because 8 + 2 reaches the end.
            if (i + 2 >= url.size() || !isHexDigit(url[i + 1]) || !isHexDigit(url[i + 2])) {
                return "a '%' at offset " + std::to_string(i) +
                       " is not followed by two hex digits";
            }
            // The two hex digits are then visited as ordinary characters, which isAllowed accepts.
            continue;
        }
        if (!isAllowed(c)) {
            const auto byte = static_cast<unsigned char>(c);
            // A space, a control character or a byte from 0x7F up would be unreadable in the log,
            // so it appears as its code alone, such as 0x20.
            const std::string shown = byte > 0x20 && byte < 0x7F
                                          ? "'" + std::string(1, c) + "' (" + hexByte(byte) + ")"
                                          : hexByte(byte);
            return "character " + shown + " at offset " + std::to_string(i) + " is not allowed";
        }
    }
    return std::nullopt;
}

UrlCheck checkWebAddress(std::string_view afterScheme) {
    // With no '/', '?' or '#', the search returns npos and substr takes all that remains.
    const std::string_view authority = afterScheme.substr(0, afterScheme.find_first_of("/?#"));
    const std::size_t at = authority.rfind('@');
    const std::string_view hostAndPort =
        at == std::string_view::npos ? authority : authority.substr(at + 1);

    std::string_view host;
    std::string_view rest;
    // Handled before the split at ':', because an IPv6 address contains colons itself: [::1]:80
    // gives the host ::1 and the rest ":80".
    if (!hostAndPort.empty() && hostAndPort.front() == '[') {  // an IPv6 literal
        const std::size_t close = hostAndPort.find(']');
        if (close == std::string_view::npos) {
            return refuse("the host's '[' is never closed");
        }
        host = hostAndPort.substr(1, close - 1);
        rest = hostAndPort.substr(close + 1);
    } else {
        const std::size_t colon = hostAndPort.find(':');
        host = hostAndPort.substr(0, colon);
        rest = colon == std::string_view::npos ? std::string_view{} : hostAndPort.substr(colon);
    }
    if (host.empty()) {
        return refuse("the address has no host");
    }
    if (!rest.empty()) {
        if (rest.front() != ':') {
            return refuse("unexpected text after the host");
        }
        // An empty port passes, as the loop has nothing to look at when the rest is just ":".
        for (const char c : rest.substr(1)) {
            if (!isDigit(c)) {
                return refuse("the port is not a number");
            }
        }
    }
    return {true, {}};
}

bool isPackageId(std::string_view id) {
    if (id.empty()) {
        return false;
    }
    // True while the next character must open a segment. In "a.b1", 'a' clears it, '.' sets it,
    // 'b' clears it and '1' is then accepted; in "a..b" the second '.' finds it still set and
    // fails.
    bool segmentStart = true;
    for (const char c : id) {
        if (c == '.') {
            if (segmentStart) {
                return false;  // an empty segment
            }
            segmentStart = true;
        } else if (segmentStart) {
            if (!isLetter(c)) {
                return false;
            }
            segmentStart = false;
        } else if (!isLetter(c) && !isDigit(c) && c != '_') {
            return false;
        }
    }
    return !segmentStart;  // no trailing '.'
}

// Takes its strings by value, because the detached thread can outlive the launch() call that
// started it.
void reapInBackground(pid_t child, std::string program, std::string url) {
    int status = 0;
    pid_t reaped = -1;
    do {
        // A signal can interrupt the wait before the child ends; EINTR means try again, not that
        // the child is gone.
        reaped = ::waitpid(child, &status, 0);
    } while (reaped < 0 && errno == EINTR);
    if (reaped < 0) {
        return;  // someone else reaped it: nothing left behind either way
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) != 0) {
        Log::warn("Application: " + program + " exited with status " +
                  std::to_string(WEXITSTATUS(status)) + " for URL \"" + url + "\"");
    } else if (WIFSIGNALED(status)) {
        Log::warn("Application: " + program + " was killed by signal " +
                  std::to_string(WTERMSIG(status)) + " for URL \"" + url + "\"");
    }
}

}  // namespace

UrlCheck UrlOpener::check(std::string_view url) {
    if (url.empty()) {
        return refuse("the address is empty");
    }
    const bool web = url.starts_with(kHttp) || url.starts_with(kHttps);
    // Wider than the accepted store form, so a malformed market address gets the more specific
    // reason below instead of the general one.
    const bool market = url.starts_with("market:");
    if (!web && !market) {
        return refuse("only http://, https:// and market://details?id= addresses are opened");
    }
    if (const std::optional<std::string> bad = badCharacter(url)) {
        return refuse(*bad);
    }
    if (market) {
        if (!url.starts_with(kMarketDetails) || !isPackageId(url.substr(kMarketDetails.size()))) {
            return refuse("a store address must be market://details?id=<package id>");
        }
        return {true, {}};
    }
    // One of the two web prefixes matched, so "://" is certain to be found; the 3 skips its
    // length.
    return checkWebAddress(url.substr(url.find("://") + 3));
}

bool UrlOpener::launch(const std::string& url, const char* program) {
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // The child starts with no blocked signals and SIGPIPE at its default, whatever the game set.
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    // Without these flags, posix_spawn ignores the mask and the default set stored above.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    // The argument array needs pointers to non-const characters, so both strings are copied.
    std::string programArgument = program;
    std::string urlArgument = url;
    char* arguments[] = {programArgument.data(), urlArgument.data(), nullptr};
    pid_t child = -1;
    // Looks the program up in PATH, and returns the error number instead of setting errno.
    const int error = ::posix_spawnp(&child, program, nullptr, &attributes, arguments, environ);
    posix_spawnattr_destroy(&attributes);
    if (error != 0) {
        Log::warn("Application: cannot start " + programArgument + " for URL \"" + url +
                  "\": " + systemErrorText(error));
        return false;
    }
    try {
        // The child is already running here, so failing to create the thread is logged and the
        // launch still counts as started.
        std::thread(reapInBackground, child, programArgument, url).detach();
    } catch (const std::system_error& e) {
        Log::warn(std::string("Application: cannot watch ") + program +
                  "; it stays a zombie until the game exits: " + e.what());
    }
    return true;
}

}  // namespace engine
