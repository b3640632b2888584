// The floor of a launch: a program that opens an OpenGL ES window, shows one black frame and says so.
// It stays until its input ends.

#include <SDL.h>

#include <cstdio>
#include <cstdlib>

int main() {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    SDL_Init(SDL_INIT_VIDEO);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_Renderer* renderer =
        SDL_CreateRenderer(SDL_CreateWindow("", 0, 0, 640, 1136, SDL_WINDOW_OPENGL), -1, 0);
    if (!renderer) {
        return EXIT_FAILURE;
    }
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    std::puts("drawn");
    std::fflush(stdout);
    while (std::getchar() != EOF) {
    }
    SDL_Quit();
    return EXIT_SUCCESS;
}
