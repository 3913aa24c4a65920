// engine/system/Application.cpp
#include "engine/system/Application.h"

#include <atomic>
#include <cstdlib>
#include <optional>
#include <pwd.h>
#include <sys/utsname.h>
#include <system_error>
#include <unistd.h>
#include <utility>
#include <vector>

#include "engine/core/FileReader.h"
#include "engine/core/Log.h"
#include "engine/system/OsRelease.h"
#include "engine/system/UrlOpener.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

fs::path s_dataPathOverride;
bool s_dataPathThrowaway = false;   ///< the override is a folder removed when the command ends
fs::path s_dataPathFailedToCreate;  ///< logged once, not on every call
Application::UrlLauncher s_urlLauncher;
Application::Vibrator s_vibrator;
std::atomic<bool> s_quitRequested{false};
// Set during static initialisation, so a static initialiser in another source file may run earlier
// and still read the clock's zero point here.
const std::chrono::system_clock::time_point s_processStart = std::chrono::system_clock::now();
// An atomic built on a lock could deadlock if the signal interrupted the very thread that holds
// it.
static_assert(std::atomic<bool>::is_always_lock_free, "quit() must be safe in a signal handler");

/// A variable that is set and not empty.
std::optional<std::string> environment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') {
        return std::nullopt;
    }
    // Copied at once, because a later change to the environment may invalidate the pointer getenv
    // returned.
    return std::string(value);
}

std::optional<fs::path> homeFolder() {
    if (std::optional<std::string> home = environment("HOME")) {
        return fs::path(*home);
    }
    // The strings in `entry` point into this buffer, so the path is copied out before it goes. A
    // record too big for 16 KiB makes the lookup fail and counts as no home.
    std::vector<char> buffer(16 * 1024);
    passwd entry{};
    passwd* found = nullptr;
    // The call also returns 0 when the user has no record, leaving `found` null, so both need
    // testing.
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
        found->pw_dir && *found->pw_dir) {
        return fs::path(found->pw_dir);
    }
    return std::nullopt;
}

// Worked out afresh on every call, so a changed override or variable takes effect at the next one.
// Creating the folder is left to persistentDataPath.
fs::path resolveDataPath() {
    std::error_code ignored;
    if (!s_dataPathOverride.empty()) {
        return s_dataPathOverride;
    }
    if (std::optional<std::string> dir = environment("CARPARK_DATA_DIR")) {
        // Unlike XDG_DATA_HOME, a relative value is accepted: "saves" with /tmp as the working
        // folder gives /tmp/saves.
        return fs::absolute(*dir, ignored);
    }
    // Relative values of XDG_DATA_HOME are invalid and ignored, as other desktop programs do.
    if (std::optional<std::string> xdg = environment("XDG_DATA_HOME");
        xdg && fs::path(*xdg).is_absolute()) {
        return fs::path(*xdg) / "carpark";
    }
    if (std::optional<fs::path> home = homeFolder()) {
        return *home / ".local" / "share" / "carpark";
    }
    Log::error("Application: no home folder; keeping data in the working folder's carpark/");
    return fs::absolute("carpark", ignored);
}

bool launchWithXdgOpen(const std::string& url) {
    return UrlOpener::launch(url, "xdg-open");
}

std::string escapedForLog(std::string_view text) {
    std::string out;
    for (const char c : text) {
        // Where char is signed, a UTF-8 byte from 0x80 up would be negative, pass the test below
        // 0x20 and be escaped. Unsigned, it is copied as it is.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            constexpr char kDigits[] = "0123456789ABCDEF";
            // High half first: a newline, 0x0A, gives digits 0 and 10, written as \x0A.
            out += {'\\', 'x', kDigits[byte >> 4], kDigits[byte & 0xF]};
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

// -- Persistent data folder ----------------------------------------------------------------

fs::path Application::gameDataPath() {
    if (std::optional<std::string> dir = environment("CARPARK_GAME_DATA")) {
        // Returned without checking that it exists, so a wrong value does not fall through to the
        // choices below.
        return fs::path(*dir);
    }
#ifdef CARPARK_BUILT_GAME_DATA
    std::error_code ec;
    if (fs::is_directory(CARPARK_BUILT_GAME_DATA, ec)) {
        return fs::path(CARPARK_BUILT_GAME_DATA);
    }
#endif
    return fs::path("data");
}

fs::path Application::persistentDataPath() {
    const fs::path folder = resolveDataPath();
    std::error_code error;
    fs::create_directories(folder, error);
    // Only a repeat of the last logged folder is silent: a failure on /a logs once, and moving the
    // override to a failing /b logs again.
    if (error && folder != s_dataPathFailedToCreate) {
        s_dataPathFailedToCreate = folder;
        Log::error("Application: cannot create the persistent data folder \"" + folder.string() +
                   "\": " + error.message());
    } else if (!error && folder == s_dataPathFailedToCreate) {
        s_dataPathFailedToCreate.clear();  // fixed meanwhile: log a later failure again
    }
    return folder;
}

void Application::setPersistentDataPath(const fs::path& folder, DataFolderLife life) {
    std::error_code ignored;
    // Made absolute now, so a later change of working folder does not move the data. A shared
    // KeyValueStore that is already open stays in the old folder until closeShared().
    s_dataPathOverride = folder.empty() ? fs::path() : fs::absolute(folder, ignored);
    // An empty path is never throwaway, whatever `life` says, since the data then goes to the
    // player's lasting folder.
    s_dataPathThrowaway = !folder.empty() && life == DataFolderLife::THROWAWAY;
}

bool Application::persistentDataIsThrowaway() {
    return s_dataPathThrowaway;
}

// -- Web and store pages -------------------------------------------------------------------

bool Application::openURL(std::string_view url) {
    const UrlCheck check = UrlOpener::check(url);
    if (!check.accepted) {
        Log::warn("Application: refused to open URL \"" + escapedForLog(url) +
                  "\": " + check.reason);
        return false;
    }
    const std::string accepted(url);
    // An empty std::function tests false, which is how setUrlLauncher(nullptr) brings xdg-open
    // back.
    return s_urlLauncher ? s_urlLauncher(accepted) : launchWithXdgOpen(accepted);
}

void Application::setUrlLauncher(UrlLauncher launcher) {
    s_urlLauncher = std::move(launcher);
}

// -- Quitting ------------------------------------------------------------------------------

void Application::quit() {
    s_quitRequested.store(true);
}

bool Application::quitRequested() {
    return s_quitRequested.load();
}

void Application::resetQuit() {
    // The request stays set until this call, so a frame loop started again in the same process
    // would otherwise see the old one.
    s_quitRequested.store(false);
}

// -- The build and the machine -------------------------------------------------------------

std::string Application::version() {
    return CARPARK_VERSION;
}

std::string Application::operatingSystem() {
    std::string text;
    utsname names{};
    if (::uname(&names) == 0) {
        text = std::string(names.sysname) + " " + names.release + " " + names.machine;
    } else {
        text = "Linux";
    }
    std::optional<std::string> release =
        readFileText("/etc/os-release", fileLimits::kSystemText).text;
    // The second file is tried only when the first cannot be read, not when the first merely lacks
    // a name.
    if (!release) {
        release = readFileText("/usr/lib/os-release", fileLimits::kSystemText).text;
    }
    if (release) {
        if (std::optional<std::string> pretty = prettyNameFromOsRelease(*release)) {
            text += " (" + *pretty + ")";
        }
    }
    return text;
}

std::chrono::system_clock::time_point Application::processStartTime() {
    return s_processStart;
}

int Application::systemMemorySize() {
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pageSize <= 0) {
        // 0 means the size is unknown.
        return 0;
    }
    // Widened before multiplying, as the byte count can overflow a 32-bit long: 4194304 pages of
    // 4096 bytes make 16384 MB.
    const long long megabytes =
        static_cast<long long>(pages) * static_cast<long long>(pageSize) / (1024 * 1024);
    return static_cast<int>(megabytes);
}

// -- Feedback ------------------------------------------------------------------------------

void Application::vibrate() {
    // Calling an empty std::function would throw.
    if (s_vibrator) {
        s_vibrator();
    }
}

void Application::setVibrator(Vibrator vibrator) {
    s_vibrator = std::move(vibrator);
}

}  // namespace engine
