// platform/net/HttpGet.h
// One HTTP(S) GET with a time-out, sent on a worker thread and read on the main thread: the
// caller polls done() (a routine waits until it holds) and then reads result(). Only http and
// https, redirects included, are followed; the body is read and dropped. No shell, no proxy
// settings of ours: the address comes from the game's settings alone.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>

namespace platform {

struct HttpResult {
    enum class Kind { SUCCESS, NETWORK_ERROR, HTTP_ERROR };
    Kind kind = Kind::NETWORK_ERROR;
    std::int64_t status = 0;  ///< the HTTP status; 0 when no answer came
    std::string error;        ///< why it failed ("" on success)
};

class HttpGet final {
public:
    /// Starts the request at once. `timeoutSeconds` bounds the whole exchange.
    HttpGet(std::string url, std::int32_t timeoutSeconds);
    /// Waits for the worker (at most the time-out).
    ~HttpGet();
    HttpGet(const HttpGet&) = delete;
    HttpGet& operator=(const HttpGet&) = delete;

    /// Any thread.
    bool done() const { return m_done.load(std::memory_order_acquire); }
    /// Valid once done().
    const HttpResult& result() const { return m_result; }

private:
    void run(std::string url, std::int32_t timeoutSeconds);

    HttpResult m_result;
    std::atomic<bool> m_done{false};
    std::thread m_worker;
};

}  // namespace platform
