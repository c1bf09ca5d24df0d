/* Preloaded into the live game by measure_live.sh: notes the wall-clock time of the first
 * pictures the window presents, so the time from process start to the first frame can be
 * measured from outside the game. Prints "present N at MS ms" for the first three. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

static int presents;

static void note(void) {
    if (presents >= 3) return;
    ++presents;
    struct timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    const char* start = getenv("NL_PROBE_START_NS");
    const double startNs = start ? atof(start) : 0.0;
    const double nowNs = (double)now.tv_sec * 1e9 + (double)now.tv_nsec;
    fprintf(stderr, "present %d at %.1f ms\n", presents, (nowNs - startNs) / 1e6);
}

int SDL_UpdateWindowSurface(void* window) {
    static int (*real)(void*);
    if (!real) real = (int (*)(void*))dlsym(RTLD_NEXT, "SDL_UpdateWindowSurface");
    const int result = real(window);
    note();
    return result;
}

void SDL_RenderPresent(void* renderer) {
    static void (*real)(void*);
    if (!real) real = (void (*)(void*))dlsym(RTLD_NEXT, "SDL_RenderPresent");
    real(renderer);
    note();
}
