// app/main.cpp
// The carpark executable: command line, then the game window or a headless run.
#include <cstdio>

int main() {
    std::fputs("carpark: not available yet\n", stderr);
    return 1;
}
