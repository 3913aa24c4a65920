// engine/core/Log.cpp
#include "engine/core/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <utility>

namespace engine {

namespace {

// Passes each written line to standard error or to the live captures, then to the sinks. With no
// capture registered, write prints at once; otherwise the captures share one HeldLine, whose
// destructor prints it if none of them marked it checked. s_mutex guards the sink and capture
// lists and stays locked while sinks run, so a sink must not call write, addSink or removeSink,
// nor create or end a capture. Where both locks are needed, s_mutex is taken before a capture's
// own mutex.
struct SinkEntry {
    int id;
    Log::Sink sink;
};

std::mutex s_mutex;
std::vector<SinkEntry> s_sinks;
int s_nextSinkId = 1;
std::atomic<LogLevel> s_consoleLevel{LogLevel::INFO};
std::vector<LogCapture*> s_captures;  // under s_mutex

const char* levelTag(LogLevel level) {
    switch (level) {
        case LogLevel::DEBUG:
            return "debug";
        case LogLevel::INFO:
            return "info";
        case LogLevel::WARNING:
            return "warning";
        case LogLevel::ERROR:
            return "error";
    }
    return "?";
}

void printLine(LogLevel level, std::string_view line) {
    // The level is tested at printing time, so a held line is judged by the console level in force
    // when it is released.
    if (level >= s_consoleLevel.load()) {
        // The precision argument bounds the read, since a string_view need not end in a null
        // character.
        std::fprintf(stderr, "[%s] %.*s\n", levelTag(level), static_cast<int>(line.size()),
                     line.data());
    }
}

/// A line heard by at least one capture: printed, if nobody checked it, once the last capture
/// holding it lets go.
struct HeldLine {
    HeldLine(LogLevel lineLevel, std::string lineText)
        : level(lineLevel), text(std::move(lineText)) {}
    ~HeldLine() {
        if (!checked) {
            printLine(level, text);
        }
    }
    HeldLine(const HeldLine&) = delete;
    HeldLine& operator=(const HeldLine&) = delete;

    LogLevel level;
    std::string text;
    // Atomic because captures that share the line set it under their own, separate mutexes.
    std::atomic<bool> checked{false};
};

}  // namespace

struct LogCapture::State {
    mutable std::mutex mutex;
    std::vector<std::shared_ptr<HeldLine>> lines;

    void hear(std::shared_ptr<HeldLine> line) {
        std::lock_guard lock(mutex);
        lines.push_back(std::move(line));
    }
    /// Counts the lines `matches` accepts and marks them checked.
    template <class Matches>
    int check(Matches matches) const {
        std::lock_guard lock(mutex);
        int n = 0;
        for (const std::shared_ptr<HeldLine>& line : lines) {
            if (matches(line->text)) {
                // The mark is on the shared line: if two captures heard a warning and one matches
                // it here, neither prints it.
                line->checked = true;
                ++n;
            }
        }
        return n;
    }
};

void Log::write(LogLevel level, std::string_view line) {
    std::lock_guard lock(s_mutex);
    if (s_captures.empty()) {
        printLine(level, line);
    } else {
        // Copies the text, because the line may outlive the caller's view.
        const auto held = std::make_shared<HeldLine>(level, std::string(line));
        for (LogCapture* capture : s_captures) {
            capture->m_state->hear(held);
        }
    }
    for (const SinkEntry& entry : s_sinks) {
        entry.sink(level, line);
    }
}

void Log::setConsoleLevel(LogLevel level) {
    s_consoleLevel.store(level);
}

LogLevel Log::consoleLevel() {
    return s_consoleLevel.load();
}

int Log::addSink(Sink sink) {
    std::lock_guard lock(s_mutex);
    const int id = s_nextSinkId++;
    s_sinks.push_back({id, std::move(sink)});
    return id;
}

void Log::removeSink(int id) {
    std::lock_guard lock(s_mutex);
    std::erase_if(s_sinks, [id](const SinkEntry& e) { return e.id == id; });
}

LogCapture::LogCapture() : m_state(std::make_unique<State>()) {
    std::lock_guard lock(s_mutex);
    // Registered once m_state exists, since write may call hear on it as soon as the lock is free.
    s_captures.push_back(this);
}

LogCapture::~LogCapture() {
    {
        std::lock_guard lock(s_mutex);
        // Unregistering comes first, so that no writer can reach m_state while it is being freed.
        std::erase(s_captures, this);
    }
    m_state.reset();  // outside the lock: a line no other capture holds prints now
}

int LogCapture::count(std::string_view text) const {
    return m_state->check([text](const std::string& line) { return line == text; });
}

int LogCapture::countContaining(std::string_view fragment) const {
    return m_state->check(
        [fragment](const std::string& line) { return line.find(fragment) != std::string::npos; });
}

std::vector<LogCapture::Line> LogCapture::lines() const {
    std::lock_guard lock(m_state->mutex);
    std::vector<Line> out;
    out.reserve(m_state->lines.size());
    for (const std::shared_ptr<HeldLine>& line : m_state->lines) {
        line->checked = true;
        out.push_back({line->level, line->text});
    }
    return out;
}

void LogCapture::clear() {
    std::lock_guard lock(m_state->mutex);
    for (const std::shared_ptr<HeldLine>& line : m_state->lines) {
        // Marked before the list is dropped, because releasing the last reference to an unchecked
        // line prints it.
        line->checked = true;
    }
    m_state->lines.clear();
}

}  // namespace engine
