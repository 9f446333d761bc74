#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "engine/src/input/Touch.h"
#include "engine/src/render/Picture.h"

struct SDL_Renderer;
struct SDL_Window;
union SDL_Event;

namespace engine {

/// A resizable window that shows a fixed view, letterboxed. While it lives, `Renderer::shared` draws into it.
class Window {
public:
    enum class Mode { Windowed, Fullscreen, Offscreen };

    enum class Change { Minimized, Restored, Closed };
    /// The mouse, as a finger.
    struct TouchEvent {
        TouchPhase phase;
        Touch touch;
    };
    using Event = std::variant<Change, TouchEvent>;

    /// Throws `std::runtime_error` when there is no display to open it on.
    Window(const std::string& title, Size viewSize, Mode mode);
    ~Window();

    /// The next event, waiting up to `seconds` for one.
    std::optional<Event> nextEvent(double seconds = 0);

    /// What was drawn since the last `present`, in the window's pixels.
    Picture capture() const;
    /// Returns once every pixel asked for so far has been drawn; `present` alone does not wait.
    void finishDrawing();
    void present();

private:
    struct VideoSystem {
        explicit VideoSystem(Mode mode);
        ~VideoSystem();
    };

    std::optional<Event> translate(const SDL_Event& event);
    Point toView(int x, int y) const;

    VideoSystem m_video;
    Size m_viewSize;
    std::shared_ptr<SDL_Window> m_window;
    std::shared_ptr<SDL_Renderer> m_device;
};

}  // namespace engine
