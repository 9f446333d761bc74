/*
 * Forks a child that draws a fixed scene with SDL and times itself. The two talk over a socket
 * pair: one byte asks for a frame, and a Reading comes back. Sequenced packets keep each message
 * whole. Closing the parent's end is what stops the child.
 */
#include "tools/bench/src/Reference.h"

#include <SDL.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <vector>

#include "engine/src/files/MutedStderr.h"
#include "tools/bench/src/Usage.h"

namespace bench {
namespace {

constexpr int kWidth = 960;
constexpr int kHeight = 640;
constexpr int kSpriteCount = 150;
constexpr int kSpriteSide = 48;
constexpr int kWarmUpFrames = 20;

// Fills the texture with half-transparent pixels that differ from one another: pixel 5 becomes
// 0x80000005. The largest texture has 614,400 pixels, which fits into the lower 24 bits and leaves
// the alpha byte alone.
SDL_Texture* makeTexture(SDL_Renderer* renderer, int width, int height) {
    constexpr Uint32 kHalfClear = 0x80000000;
    std::vector<Uint32> pixels(width * height);
    for (Uint32 index = 0; Uint32 & pixel : pixels) pixel = kHalfClear | index++;
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, width, height);
    SDL_UpdateTexture(texture, nullptr, pixels.data(), width * sizeof(Uint32));
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

/// Draws a frame for each byte received, until the socket closes. The end of the process frees what it made.
void serve(int socket) {
    const engine::MutedStderr driversChatter;
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return;
    SDL_Renderer* renderer = SDL_CreateRenderer(SDL_CreateWindow("Reference", 0, 0, kWidth, kHeight, 0), -1, 0);
    if (!renderer) return;
    SDL_Texture* const layers[] = {makeTexture(renderer, kWidth, kHeight), makeTexture(renderer, kWidth, kHeight),
                                   makeTexture(renderer, kWidth, kHeight)};
    SDL_Texture* const sprite = makeTexture(renderer, kSpriteSide, kSpriteSide);

    char request;
    for (int frame = 0; read(socket, &request, 1) == 1; ++frame) {
        const double start = readMilliseconds();
        SDL_RenderClear(renderer);
        for (SDL_Texture* layer : layers) SDL_RenderCopy(renderer, layer, nullptr, nullptr);
        for (int index = 0; index < kSpriteCount; ++index) {
            // The remainders keep sprites wholly in view, and the frame number shifts them by a
            // pixel each time. Sprite 20 in frame 0 is at x 1220 % 912 = 308 and y 740 % 592 =
            // 148.
            const SDL_Rect place = {(index * 61 + frame) % (kWidth - kSpriteSide), index * 37 % (kHeight - kSpriteSide),
                                    kSpriteSide, kSpriteSide};
            SDL_RenderCopy(renderer, sprite, nullptr, &place);
        }
        // Reading a pixel back makes the rasteriser finish.
        constexpr SDL_Rect kOnePixel = {0, 0, 1, 1};
        Uint32 pixel;
        SDL_RenderReadPixels(renderer, &kOnePixel, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
        SDL_RenderPresent(renderer);
        const Reference::Reading reading = {readMilliseconds() - start, readPeakMebibytes()};
        send(socket, &reading, sizeof reading, MSG_NOSIGNAL);
    }
}

}  // namespace

Reference::Reference() {
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_SEQPACKET, 0, ends) != 0 || (m_process = fork()) < 0) {
        throw std::runtime_error("cannot start the reference loop");
    }
    if (m_process == 0) {
        // Were this copy left open, the child would never see the parent's end close, and the
        // destructor would wait forever.
        close(ends[0]);
        serve(ends[1]);
        // Skips the exit handlers and static destructors inherited from the parent.
        _exit(0);
    }
    // With the child as sole holder of its end, its death ends the parent's read, and drawFrame
    // throws.
    close(ends[1]);
    m_socket = ends[0];
    // The first readings are thrown away.
    for (int frame = 0; frame < kWarmUpFrames; ++frame) drawFrame();
}

Reference::~Reference() {
    // Closing ends the child's loop, so this must come before the wait.
    close(m_socket);
    waitpid(m_process, nullptr, 0);
}

Reference::Reading Reference::drawFrame() {
    Reading reading;
    if (send(m_socket, "", 1, MSG_NOSIGNAL) != 1 || read(m_socket, &reading, sizeof reading) != sizeof reading) {
        throw std::runtime_error("the reference loop cannot draw");
    }
    return reading;
}

}  // namespace bench
