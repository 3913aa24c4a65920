// tests/support/LoopbackHttpServer.h
// A small HTTP server on 127.0.0.1 for the tests of what talks to the network: it answers every
// request with one status and a short body, or holds the connection open without a word (a
// request's time-out). It takes a free port, serves on its own thread, and stops when destroyed.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>

namespace test {

class LoopbackHttpServer final {
public:
    enum class Answer { STATUS, SILENCE };

    /// `status` for every request (Answer::STATUS), or none at all (Answer::SILENCE).
    explicit LoopbackHttpServer(Answer answer, int status = 200);
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    /// "http://127.0.0.1:<port>/probe".
    std::string url() const;
    /// Requests read so far.
    int requests() const { return m_requests.load(); }

private:
    void serve();

    Answer m_answer;
    int m_status;
    int m_listener = -1;
    std::uint16_t m_port = 0;
    std::atomic<int> m_requests{0};
    std::atomic<bool> m_stopping{false};
    std::thread m_thread;
};

}  // namespace test
