// engine/core/Log.h
// The engine's debug log: levelled lines to standard error and to any listening sink. Tests listen
// with a LogCapture and assert the fixed texts the game writes.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { DEBUG = 0, INFO = 1, WARNING = 2, ERROR = 3 };

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void debug(std::string_view line) { write(LogLevel::DEBUG, line); }
    static void info(std::string_view line) { write(LogLevel::INFO, line); }
    static void warn(std::string_view line) { write(LogLevel::WARNING, line); }
    static void error(std::string_view line) { write(LogLevel::ERROR, line); }

    /// Called on any thread; sinks run on the calling thread, one line at a time.
    static void write(LogLevel level, std::string_view line);

    /// Lines below this level are not printed to standard error (sinks still receive them).
    static void setConsoleLevel(LogLevel level);
    static LogLevel consoleLevel();

    /// Returns an id for removeSink. A sink hears every line, whatever the console level.
    static int addSink(Sink sink);
    static void removeSink(int id);
};

/// Records every line written while it lives (any level, any thread), and holds back the console:
/// a warning or error written while a capture lives is printed only when the last capture that
/// heard it ends without having checked it (through count, countContaining, contains or lines).
/// So a test that provokes a warning and checks it prints nothing, and one it did not expect still
/// shows.
class LogCapture {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    /// Number of lines exactly equal to `text`; those lines count as checked.
    int count(std::string_view text) const;
    /// Number of lines containing `fragment`; those lines count as checked.
    int countContaining(std::string_view fragment) const;
    bool contains(std::string_view fragment) const { return countContaining(fragment) > 0; }
    /// Every line so far; all count as checked.
    std::vector<Line> lines() const;
    /// Forgets the lines so far, as checked: the caller has said it does not care about them.
    void clear();

private:
    friend class Log;
    struct State;
    std::unique_ptr<State> m_state;
};

}  // namespace engine
