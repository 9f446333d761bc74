#pragma once

#include "engine/src/scene/Layer.h"

namespace engine {

class ScrollView;

class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;

    virtual void scrollViewDidScroll(ScrollView*) {}
    virtual void scrollViewDidZoom(ScrollView*) {}
};

enum class ScrollDirection { Horizontal, Vertical, Both };

/// A clipped window onto a container that can be dragged and flung, or scrolled with the mouse wheel. Content goes
/// into `getContainer()`.
class ScrollView : public Layer {
public:
    /// What is left of the scroll distance after each frame of a fling.
    static constexpr float kDeceleration = 0.95f;

    explicit ScrollView(Size viewSize = {200, 200});

    Size getViewSize() const { return Layer::getContentSize(); }
    void setViewSize(Size size) { Layer::setContentSize(size); }
    /// The size of the container.
    Size getContentSize() const override;
    void setContentSize(Size size) override;
    Node* getContainer() const { return m_container; }
    void setContainer(Node* container);

    ScrollDirection getDirection() const { return m_direction; }
    void setDirection(ScrollDirection direction) { m_direction = direction; }
    bool isBounceable() const { return m_isBounceable; }
    void setBounceable(bool bounceable) { m_isBounceable = bounceable; }
    /// Borrowed.
    void setScrollDelegate(ScrollViewDelegate* delegate) { m_scrollDelegate = delegate; }

    /// The position of the container.
    Point getContentOffset() const;
    void setContentOffset(Point offset, bool animated = false);
    Point getMinContainerOffset() const;
    Point getMaxContainerOffset() const { return {}; }
    bool isDragging() const { return m_isDragging; }
    /// Whether the present touch has moved far enough to be a drag and no longer a tap.
    bool isTouchMoved() const { return m_isTouchMoved; }

    std::optional<Rect> getClipRect() const override { return getBoundsInView(); }
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    /// Glides the container a step a notch, as far past an end as a fling may go, and back into range when it stops.
    bool onWheel(Point location, Point notches) override;
    /// Points a notch: the visible extent to the power of two thirds, as toolkits on the desktop scroll.
    Point getWheelStep() const;

protected:
    /// One frame of a fling; scheduled when a drag ends, it unschedules itself.
    virtual void decelerate(float dt);
    /// How far a fling may carry the container: the offsets' range, and a little more when bouncing.
    Point getMinInset() const;
    Point getMaxInset() const;
    std::size_t getTouchCount() const { return m_touchIds.size(); }

    /// Points a frame.
    Point m_scrollDistance;

private:
    void moveContainer(Point offset);
    void glide(Point offset, std::function<void()> onArrival);
    /// Answers whether it was the last.
    bool forgetTouch(const Touch& touch);
    Point getBounceMargin() const;
    Point clampOffset(Point offset, Point min, Point max) const;
    void returnIntoRange();

    Ref<Node> m_container;
    ScrollViewDelegate* m_scrollDelegate = nullptr;
    ScrollDirection m_direction = ScrollDirection::Both;
    bool m_isBounceable = true;

    std::vector<int> m_touchIds;
    Point m_touchPoint;
    /// Monotonic seconds.
    double m_lastMoveTime = 0;
    bool m_isDragging = false;
    bool m_isTouchMoved = false;
    /// Where the wheel's glide ends, while it lasts.
    std::optional<Point> m_wheelTarget;
};

}  // namespace engine
