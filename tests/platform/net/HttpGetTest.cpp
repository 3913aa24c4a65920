// tests/platform/net/HttpGetTest.cpp
#include "platform/net/HttpGet.h"

#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "tests/support/Deadline.h"
#include "tests/support/LoopbackHttpServer.h"

namespace {

using platform::HttpGet;
using platform::HttpResult;
using test::LoopbackHttpServer;

// Sends requests to a loopback server and checks how each one ends: with an answer, an error
// status or no answer at all. A request starts when it is constructed, so waitFor only polls
// done() and then hands out the result, which must not be used after the request is gone. The
// polling loop has no limit of its own, which is why each test holds a Deadline.
const HttpResult& waitFor(const HttpGet& request) {
    while (!request.done()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return request.result();
}

struct AnswerCase {
    const char* why;
    int status;
    HttpResult::Kind kind;
};

// An error status is still an answer, so those rows expect the server's status to be kept along
// with the error kind.
const AnswerCase kAnswers[] = {
    {"a page: online", 200, HttpResult::Kind::SUCCESS},
    {"no content, as connectivity pages answer", 204, HttpResult::Kind::SUCCESS},
    {"a captive portal's error page", 511, HttpResult::Kind::HTTP_ERROR},
    {"not found", 404, HttpResult::Kind::HTTP_ERROR},
};

TEST(HttpGet, TellsAnAnswerFromAnErrorStatus) {
    const test::Deadline deadline(30);
    for (const AnswerCase& c : kAnswers) {
        SCOPED_TRACE(c.why);
        // Each case gets a new server, so a count of 1 below means this request was sent once and
        // not repeated.
        LoopbackHttpServer server(LoopbackHttpServer::Answer::STATUS, c.status);
        const HttpGet request(server.url(), 6);
        const HttpResult& result = waitFor(request);
        EXPECT_EQ(result.kind, c.kind);
        EXPECT_EQ(result.status, c.status);
        EXPECT_EQ(server.requests(), 1);
    }
}

TEST(HttpGet, GivesUpAtItsTimeOutWhenNothingAnswers) {
    const test::Deadline deadline(30);
    LoopbackHttpServer server(LoopbackHttpServer::Answer::SILENCE);
    const auto start = std::chrono::steady_clock::now();
    const HttpGet request(server.url(), 1);
    const HttpResult& result = waitFor(request);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(result.kind, HttpResult::Kind::NETWORK_ERROR);
    // No status line ever arrived, so the status stays 0.
    EXPECT_EQ(result.status, 0);
    // The time-out is one second. The lower bound shows that the request really waited, and the
    // upper one leaves room for a slow machine.
    EXPECT_GE(seconds, 0.9);
    EXPECT_LT(seconds, 5.0);
}

TEST(HttpGet, RefusesWhatIsNotHttp) {
    const test::Deadline deadline(30);
    // The file URL names a file that many Linux systems have, so a client that accepted the scheme
    // would succeed there.
    for (const char* url : {"file:///etc/hostname", "ftp://127.0.0.1/", "gopher://127.0.0.1/"}) {
        SCOPED_TRACE(url);
        const HttpGet request(url, 1);
        EXPECT_EQ(waitFor(request).kind, HttpResult::Kind::NETWORK_ERROR);
    }
}

TEST(HttpGet, NoServerIsANetworkError) {
    const test::Deadline deadline(30);
    std::string url;
    {
        // The inner scope stops the server before the request is made, leaving a well-formed URL
        // with nobody listening.
        const LoopbackHttpServer gone(LoopbackHttpServer::Answer::STATUS);
        url = gone.url();  // its port is free again once it has stopped
    }
    const HttpGet request(url, 2);
    EXPECT_EQ(waitFor(request).kind, HttpResult::Kind::NETWORK_ERROR);
}

}  // namespace
