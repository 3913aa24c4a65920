// engine/core/Log.cpp
#include "engine/core/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <utility>

namespace engine {

namespace {

struct SinkEntry {
    int id;
    Log::Sink sink;
};

std::mutex s_mutex;
std::vector<SinkEntry> s_sinks;
int s_nextSinkId = 1;
std::atomic<LogLevel> s_consoleLevel{LogLevel::INFO};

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

}  // namespace

void Log::write(LogLevel level, std::string_view line) {
    std::lock_guard lock(s_mutex);
    if (level >= s_consoleLevel.load()) {
        std::fprintf(stderr, "[%s] %.*s\n", levelTag(level), static_cast<int>(line.size()),
                     line.data());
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

struct LogCapture::State {
    mutable std::mutex mutex;
    std::vector<Line> lines;
};

LogCapture::LogCapture() : m_state(std::make_unique<State>()) {
    State* state = m_state.get();
    m_sinkId = Log::addSink([state](LogLevel level, std::string_view text) {
        std::lock_guard lock(state->mutex);
        state->lines.push_back({level, std::string(text)});
    });
}

LogCapture::~LogCapture() {
    Log::removeSink(m_sinkId);
}

int LogCapture::count(std::string_view text) const {
    std::lock_guard lock(m_state->mutex);
    int n = 0;
    for (const Line& line : m_state->lines) {
        n += line.text == text ? 1 : 0;
    }
    return n;
}

int LogCapture::countContaining(std::string_view fragment) const {
    std::lock_guard lock(m_state->mutex);
    int n = 0;
    for (const Line& line : m_state->lines) {
        n += line.text.find(fragment) != std::string::npos ? 1 : 0;
    }
    return n;
}

std::vector<LogCapture::Line> LogCapture::lines() const {
    std::lock_guard lock(m_state->mutex);
    return m_state->lines;
}

void LogCapture::clear() {
    std::lock_guard lock(m_state->mutex);
    m_state->lines.clear();
}

}  // namespace engine
