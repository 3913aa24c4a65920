// tests/game/core/NoticesTest.cpp
// The game's one notice queue: first come, first shown, each for its own time; a text already
// up or waiting is not queued twice; a flood stops at the limit.
#include "game/core/Notices.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace {

using game::Notices;

class NoticeQueue : public ::testing::Test {
protected:
    NoticeQueue() { Notices::clear(); }
    ~NoticeQueue() override { Notices::clear(); }

    static std::string shown() { return Notices::current() ? *Notices::current() : "<none>"; }
    engine::LogCapture log;
};

TEST_F(NoticeQueue, EachNoticeStaysItsTimeThenTheNextShowsWithAFullTime) {
    EXPECT_EQ(shown(), "<none>");
    Notices::show("first");
    Notices::advance(Notices::kSeconds - 1.0f);
    Notices::show("second");  // waits: the first is still up
    EXPECT_EQ(shown(), "first");
    Notices::advance(1.0f);
    EXPECT_EQ(shown(), "second");
    Notices::advance(Notices::kSeconds - 0.01f);
    EXPECT_EQ(shown(), "second") << "the time waited does not count against it";
    Notices::advance(0.02f);
    EXPECT_EQ(shown(), "<none>");
    EXPECT_EQ(log.count("Notice: first"), 1);
    EXPECT_EQ(log.count("Notice: second"), 1);
}

TEST_F(NoticeQueue, ATextAlreadyUpOrWaitingIsNotQueuedAgainButComesBackOnceGone) {
    Notices::show("could not save");
    Notices::show("page not opened");
    Notices::show("could not save");
    Notices::show("page not opened");
    EXPECT_EQ(Notices::count(), 2u);
    Notices::advance(2 * Notices::kSeconds);  // one notice per call at most
    Notices::advance(2 * Notices::kSeconds);
    EXPECT_EQ(Notices::count(), 0u);
    Notices::show("could not save");
    EXPECT_EQ(shown(), "could not save") << "a fault met again later is told again";
    EXPECT_EQ(log.count("Notice: could not save"), 2);
    log.clear();
}

TEST_F(NoticeQueue, AFloodKeepsTheFirstNoticesUpToTheLimit) {
    for (std::size_t i = 0; i < Notices::kMostWaiting + 3; ++i) {
        Notices::show("notice " + std::to_string(i));
    }
    EXPECT_EQ(Notices::count(), Notices::kMostWaiting);
    EXPECT_EQ(shown(), "notice 0");
    for (std::size_t i = 1; i < Notices::kMostWaiting; ++i) {
        Notices::advance(Notices::kSeconds);
    }
    EXPECT_EQ(shown(), "notice " + std::to_string(Notices::kMostWaiting - 1));
    log.clear();
}

}  // namespace
