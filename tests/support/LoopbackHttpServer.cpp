// tests/support/LoopbackHttpServer.cpp
#include "tests/support/LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace test {

namespace {

// Both waits in serve() go through readable(), so each one returns to the m_stopping check after
// about this long even when no data comes.
constexpr int kPollMs = 20;  // how soon the server notices it is asked to stop

// Content-Length is taken from the body itself: 200 gives "ok" and a length of 2, 404 gives
// "error" and a length of 5.
std::string reply(int status) {
    const std::string body = status < 400 ? "ok" : "error";
    return "HTTP/1.1 " + std::to_string(status) +
           " Test\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

// False covers both a time-out and a failed poll. True can also mean that the peer hung up, which
// the read that follows reports as 0 or an error.
bool readable(int fd) {
    pollfd p{fd, POLLIN, 0};
    return ::poll(&p, 1, kPollMs) > 0;
}

}  // namespace

LoopbackHttpServer::LoopbackHttpServer(Answer answer, int status)
    : m_answer(answer), m_status(status) {
    m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;  // any free port
    socklen_t length = sizeof(address);
    if (m_listener < 0 ||
        ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        ::listen(m_listener, 8) != 0 ||
        ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        throw std::runtime_error("the loopback test server could not listen");
    }
    // The bind asked for port 0, so the real port is known only from getsockname, in network byte
    // order.
    m_port = ntohs(address.sin_port);
    // The thread starts last because serve() uses the listener at once. The socket is already
    // listening by then, so a client may connect as soon as the constructor returns.
    m_thread = std::thread([this] { serve(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
    // The order matters: the flag ends the loop, the join waits for it, and only then is the
    // listener closed, as the thread polls it until the end.
    m_stopping = true;
    m_thread.join();
    ::close(m_listener);
}

std::string LoopbackHttpServer::url() const {
    return "http://127.0.0.1:" + std::to_string(m_port) + "/probe";
}

// One connection at a time, each read until its headers end; a silent server keeps every
// connection open until it stops.
void LoopbackHttpServer::serve() {
    std::vector<int> held;
    while (!m_stopping) {
        if (!readable(m_listener)) {
            continue;
        }
        const int client = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) {
            continue;
        }
        std::string request;
        char buffer[1024];
        // The search covers everything received so far, so a blank line split between two reads is
        // still found.
        while (!m_stopping && request.find("\r\n\r\n") == std::string::npos) {
            if (!readable(client)) {
                continue;
            }
            const ssize_t got = ::read(client, buffer, sizeof(buffer));
            if (got <= 0) {
                break;
            }
            request.append(buffer, static_cast<std::size_t>(got));
        }
        // Counted before the answer is written, so a client that has received its reply already
        // finds its request in requests().
        ++m_requests;
        if (m_answer == Answer::SILENCE) {
            held.push_back(client);
            continue;
        }
        const std::string answer = reply(m_status);
        (void)::write(client, answer.data(), answer.size());
        ::close(client);
    }
    // Runs on the server thread before the destructor's join returns, so no silent connection
    // outlives the server.
    for (const int client : held) {
        ::close(client);
    }
}

}  // namespace test
