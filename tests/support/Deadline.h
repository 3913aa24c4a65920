// tests/support/Deadline.h
// Ends the test executable with SIGALRM when a test runs past its deadline, so a read that blocks
// (a named pipe with no writer) fails the run at once instead of stalling it.
#pragma once

#include <unistd.h>

namespace test {

class Deadline final {
public:
    explicit Deadline(unsigned seconds) { ::alarm(seconds); }
    ~Deadline() { ::alarm(0); }
    Deadline(const Deadline&) = delete;
    Deadline& operator=(const Deadline&) = delete;
};

}  // namespace test
