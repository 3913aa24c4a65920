/* scripts/swap-clock.c
 * Preloaded into the game by scripts/bench_figures.py: notes the wall-clock time at which each
 * frame reached the window (the end of every SDL_GL_SwapWindow) in the file SWAP_CLOCK_FILE
 * names, one line of seconds since the epoch per frame. It needs nothing from the game, so the
 * same figures can be taken of any commit. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

typedef void (*SwapFunction)(void*);

void SDL_GL_SwapWindow(void* window) {
    static SwapFunction swap;
    static FILE* out;
    if (!swap) {
        swap = (SwapFunction)dlsym(RTLD_NEXT, "SDL_GL_SwapWindow");
        const char* path = getenv("SWAP_CLOCK_FILE");
        out = path ? fopen(path, "w") : NULL;
    }
    swap(window);
    if (out) {
        struct timespec now;
        clock_gettime(CLOCK_REALTIME, &now);
        fprintf(out, "%lld.%09ld\n", (long long)now.tv_sec, now.tv_nsec);
        fflush(out);
    }
}
