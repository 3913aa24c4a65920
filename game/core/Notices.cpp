// game/core/Notices.cpp
#include "game/core/Notices.h"

#include <algorithm>
#include <deque>

#include "engine/core/Log.h"

namespace game {

namespace {

// Keeps one process-wide queue of texts and a timer for its front entry. show() appends, current()
// looks at the front and advance() removes it, so a text leaves the screen only while something
// keeps calling advance().
struct Queue {
    std::deque<std::string> texts;  ///< the front one is on screen
    float shownSeconds = 0.0f;      ///< s of real time the front one has been up
};

Queue& queue() {
    static Queue q;
    return q;
}

}  // namespace

void Notices::show(std::string text) {
    Queue& q = queue();
    if (std::find(q.texts.begin(), q.texts.end(), text) != q.texts.end()) {
        return;
    }
    engine::Log::info("Notice: " + text);
    // Checked after logging, so a text dropped at the limit is still in the log, while a repeated
    // one is not.
    if (q.texts.size() >= kMostWaiting) {
        return;
    }
    if (q.texts.empty()) {
        q.shownSeconds = 0.0f;
    }
    q.texts.push_back(std::move(text));
}

const std::string* Notices::current() {
    const Queue& q = queue();
    return q.texts.empty() ? nullptr : &q.texts.front();
}

void Notices::advance(float seconds) {
    Queue& q = queue();
    if (q.texts.empty()) {
        return;
    }
    q.shownSeconds += seconds;
    if (q.shownSeconds >= kSeconds) {
        q.texts.pop_front();
        // Time beyond the limit is not carried over: advance(10) removes one notice, not two.
        q.shownSeconds = 0.0f;
    }
}

std::size_t Notices::count() {
    return queue().texts.size();
}

void Notices::clear() {
    queue() = Queue{};
}

}  // namespace game
