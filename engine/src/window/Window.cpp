#include "engine/src/window/Window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/src/files/MutedStderr.h"
#include "engine/src/render/SdlRenderer.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>

/// Keeps the graphics driver loaded: once it is gone, whatever its globals held would be reported as our leak.
extern "C" int dlclose(void*) noexcept {
    return 0;
}
#endif

namespace engine {
namespace {

/// Hertz. Waiting for a slower display would slow the game down.
constexpr int kSlowestRefreshToWaitFor = 59;

/// Covers the loading of the system's drivers, which chatter on stderr and never free what they allocate for
/// themselves.
struct DriverLoading {
    MutedStderr muted;
#ifdef __SANITIZE_ADDRESS__
    __lsan::ScopedDisabler leaksIgnored;
#endif
};

[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

Rect toRect(const SDL_Rect& area) {
    return {{static_cast<float>(area.x), static_cast<float>(area.y)},
            {static_cast<float>(area.w), static_cast<float>(area.h)}};
}

bool shouldWaitForDisplay(SDL_Window* window) {
    SDL_DisplayMode display;
    return SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &display) == 0 &&
           display.refresh_rate >= kSlowestRefreshToWaitFor;
}

}  // namespace

Window::VideoSystem::VideoSystem(Mode mode) {
    if (mode == Mode::Offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Nobody reads an offscreen window's events, so a signal turned into one would be lost.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else {
        // Left to itself, SDL would fall back on a driver that shows nothing. SDL_VIDEODRIVER still has the last word.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,wayland");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    }
    const DriverLoading loading;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("cannot open a display");
}

Window::VideoSystem::~VideoSystem() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // The offscreen driver is forced over any other choice; the next window of this process chooses again.
    for (const char* hint : {SDL_HINT_VIDEODRIVER, SDL_HINT_NO_SIGNAL_HANDLERS, SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH}) {
        SDL_ResetHint(hint);
    }
}

Rect fitWindow(Size size, Rect usable, WindowFrame frame) {
    const Size room = {usable.size.width - static_cast<float>(frame.left + frame.right),
                       usable.size.height - static_cast<float>(frame.top + frame.bottom)};
    const float share = std::min({1.f, room.width / size.width, room.height / size.height});
    const Size fitted = {std::round(size.width * share), std::round(size.height * share)};
    return {{usable.origin.x + static_cast<float>(frame.left) + std::floor((room.width - fitted.width) / 2),
             usable.origin.y + static_cast<float>(frame.top) + std::floor((room.height - fitted.height) / 2)},
            fitted};
}

Window::Window(const std::string& title, Size viewSize, Mode mode) : m_video(mode), m_viewSize(viewSize) {
    const int width = static_cast<int>(viewSize.width);
    const int height = static_cast<int>(viewSize.height);
    // A window is fitted before it shows, and again once its frame is known: at once if that first fit shrank it, else
    // as events are read.
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (mode == Mode::Fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) |
                         (mode == Mode::Windowed ? SDL_WINDOW_HIDDEN : 0);
    {
        const DriverLoading loading;
        m_window.reset(
            SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags),
            SDL_DestroyWindow);
        if (!m_window) fail("cannot open a window");
        const bool waits = mode != Mode::Offscreen && shouldWaitForDisplay(m_window.get());
        m_device.reset(SDL_CreateRenderer(m_window.get(), -1, waits ? SDL_RENDERER_PRESENTVSYNC : 0),
                       SDL_DestroyRenderer);
        if (!m_device) fail("cannot draw into the window");
    }
    // From here on SDL letterboxes what is drawn, and reports the mouse in view points.
    SDL_RenderSetLogicalSize(m_device.get(), width, height);
    Renderer::install(std::make_unique<SdlRenderer>(m_device));
    if (mode == Mode::Windowed) {
        m_awaitsFrame = true;
        const bool isShrunk = fitIntoDesktop();
        SDL_ShowWindow(m_window.get());
        if (isShrunk) refitOnceFramed();
    }
}

Window::~Window() {
    Renderer::install(nullptr);
}

std::optional<Window::Event> Window::nextEvent(double seconds) {
    if (m_awaitsFrame && !isFullscreen() && getFrame()) {
        m_awaitsFrame = false;
        fitIntoDesktop();
    }
    for (SDL_Event event; SDL_WaitEventTimeout(&event, static_cast<int>(seconds * 1000));) {
        if (const auto translated = translate(event)) return translated;
    }
    return std::nullopt;
}

std::optional<Window::Event> Window::translate(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            return Change::Closed;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) return Change::Minimized;
            if (event.window.event == SDL_WINDOWEVENT_RESTORED) return Change::Restored;
            if (event.window.event == SDL_WINDOWEVENT_MAXIMIZED) return Change::Restored;
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            return TouchEvent{event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::Began : TouchPhase::Ended,
                              {.location = toView(event.button.x, event.button.y)}};
        case SDL_MOUSEMOTION:
            return TouchEvent{TouchPhase::Moved, {.location = toView(event.motion.x, event.motion.y)}};
        case SDL_MOUSEWHEEL: {
            // Unlike the buttons' and the motion's, the wheel's position is in the window's pixels.
            float x = 0;
            float y = 0;
            SDL_RenderWindowToLogical(m_device.get(), event.wheel.mouseX, event.wheel.mouseY, &x, &y);
            const float sign = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
            return WheelEvent{{x, m_viewSize.height - y}, {sign * event.wheel.preciseX, sign * event.wheel.preciseY}};
        }
        case SDL_KEYDOWN:
            if (event.key.repeat) break;
            if (event.key.keysym.sym == SDLK_F11) setFullscreen(!isFullscreen());
            if (event.key.keysym.sym == SDLK_ESCAPE && isFullscreen()) setFullscreen(false);
            break;
    }
    return std::nullopt;
}

bool Window::isFullscreen() const {
    return (SDL_GetWindowFlags(m_window.get()) & SDL_WINDOW_FULLSCREEN) != 0;
}

void Window::setFullscreen(bool fullscreen) {
    SDL_SetWindowFullscreen(m_window.get(), fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    // A window that opened in fullscreen has the view's size to come back to.
    if (!fullscreen && fitIntoDesktop()) refitOnceFramed();
}

bool Window::fitIntoDesktop() {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(m_window.get()), &usable) != 0) return false;
    const Rect placement = fitWindow(m_viewSize, toRect(usable), getFrame().value_or(WindowFrame{}));
    if (placement.size == m_viewSize) return false;

    SDL_SetWindowSize(m_window.get(), static_cast<int>(placement.size.width), static_cast<int>(placement.size.height));
    SDL_SetWindowPosition(m_window.get(), static_cast<int>(placement.origin.x), static_cast<int>(placement.origin.y));
    return true;
}

std::optional<WindowFrame> Window::getFrame() const {
    WindowFrame frame;
    const bool isKnown =
        SDL_GetWindowBordersSize(m_window.get(), &frame.top, &frame.left, &frame.bottom, &frame.right) == 0 &&
        frame.top + frame.left + frame.bottom + frame.right > 0;
    return isKnown ? std::optional(frame) : std::nullopt;
}

void Window::refitOnceFramed() {
    // Milliseconds of real time.
    constexpr Uint64 kLongestWait = 500;
    constexpr Uint32 kPollInterval = 10;
    for (const Uint64 start = SDL_GetTicks64(); !getFrame() && SDL_GetTicks64() - start < kLongestWait;) {
        SDL_PumpEvents();
        SDL_Delay(kPollInterval);
    }
    if (getFrame()) m_awaitsFrame = false;
    fitIntoDesktop();
}

Rect Window::getPlacement() const {
    SDL_Rect area;
    SDL_GetWindowPosition(m_window.get(), &area.x, &area.y);
    SDL_GetWindowSize(m_window.get(), &area.w, &area.h);
    return toRect(area);
}

Point Window::toView(int x, int y) const {
    return {static_cast<float>(x), m_viewSize.height - static_cast<float>(y)};
}

Picture Window::capture() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(m_device.get(), &width, &height);
    Picture picture(width, height);
    SDL_RenderReadPixels(m_device.get(), nullptr, SDL_PIXELFORMAT_RGBA32, picture.getPixels().data(),
                         width * sizeof(ColorA));
    for (ColorA& pixel : picture.getPixels()) pixel.a = 255;
    return picture;
}

void Window::finishDrawing() {
    constexpr SDL_Rect kOnePixel = {0, 0, 1, 1};
    ColorA pixel;
    SDL_RenderReadPixels(m_device.get(), &kOnePixel, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}

void Window::present() {
    SDL_RenderPresent(m_device.get());
}

}  // namespace engine
