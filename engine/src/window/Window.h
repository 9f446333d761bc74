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

/// The desktop's pixels that a window's frame takes on each side.
struct WindowFrame {
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
};

/// A resizable window that shows a fixed view, letterboxed. While it lives, `Renderer::shared` draws into it.
/// Escape leaves fullscreen and F11 goes in or out of it; the view stays as it is.
class Window {
public:
    enum class Mode { Windowed, Fullscreen, Offscreen };

    enum class Change { Minimized, Restored, Closed };
    /// The mouse, as a finger.
    struct TouchEvent {
        TouchPhase phase;
        Touch touch;
    };
    /// A turn of the mouse wheel over `location`, in view points; `notches` as `Layer::onWheel` has them.
    struct WheelEvent {
        Point location;
        Point notches;
    };
    using Event = std::variant<Change, TouchEvent, WheelEvent>;

    /// Throws `std::runtime_error` when there is no display to open it on. A window that with its frame is larger than
    /// the desktop's usable area opens within it, whole, and shows the view scaled down; as the frame is known only
    /// once the window manager has framed the shown window, the fit is judged again then, as events are read.
    Window(const std::string& title, Size viewSize, Mode mode);
    ~Window();

    bool isFullscreen() const;
    /// The window's area without its frame, in the desktop's pixels.
    Rect getPlacement() const;
    /// Nothing while the window manager has not told it.
    std::optional<WindowFrame> getFrame() const;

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
    void setFullscreen(bool fullscreen);
    /// Answers whether the window had to be made smaller than the view.
    bool fitIntoDesktop();
    /// Waits up to half a second for the window manager to frame the window, as a desktop without one never does,
    /// then fits it again.
    void refitOnceFramed();

    VideoSystem m_video;
    Size m_viewSize;
    /// Whether the window is yet to be fitted with its frame.
    bool m_awaitsFrame = false;
    std::shared_ptr<SDL_Window> m_window;
    std::shared_ptr<SDL_Renderer> m_device;
};

/// Where a window of `size` stands so that it and its frame fit whole in `usable`: as large as it is when it fits,
/// else shrunk in proportion, and centred.
Rect fitWindow(Size size, Rect usable, WindowFrame frame);

}  // namespace engine
