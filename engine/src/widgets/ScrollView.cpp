/*
 * Moves a container node inside a clipped window. A drag shifts it directly, a lifted finger hands
 * over to the deceleration task, and the wheel or an animated offset uses the glide task. All of
 * them reach moveContainer(), which sets the position and tells the delegate. Offsets are the
 * container's position, so for content larger than the view they run from a negative minimum up to
 * 0.
 */
#include "engine/src/widgets/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/src/core/Clock.h"

namespace engine {
namespace {

const std::string kDecelerationTask = "decelerate";
const std::string kGlideTask = "glide";

/// Points that a finger must travel before its touch is a drag.
constexpr float kDragThreshold = 7;
/// How far a fling may overshoot, as a share of the view.
constexpr float kBounceShare = 0.2f;
constexpr float kGlideSeconds = 0.15f;
/// A finger that rests this long before lifting flings nothing.
constexpr double kRestSeconds = 0.1;

}  // namespace

ScrollView::ScrollView(Size viewSize) {
    setViewSize(viewSize);
    setContainer(make<Layer>());
    setTouchMode(TouchMode::Targeted);
    setTouchEnabled(true);
}

Size ScrollView::getContentSize() const {
    return m_container->getContentSize();
}

void ScrollView::setContentSize(Size size) {
    m_container->setContentSize(size);
}

void ScrollView::setContainer(Node* container) {
    // Ignoring null means that m_container is set for good once the constructor has run; the other
    // methods use it without a check.
    if (!container) return;

    removeChild(m_container);
    m_container = container;
    m_container->setIgnoresAnchorForPosition(false);
    m_container->setAnchorPoint({});
    addChild(m_container);
}

Point ScrollView::getContentOffset() const {
    return m_container->getPosition();
}

void ScrollView::setContentOffset(Point offset, bool animated) {
    m_wheelTarget.reset();
    if (animated) return glide(offset, {});

    unschedule(kGlideTask);
    moveContainer(offset);
}

// Starts from the present offset, and a glide already running is dropped along with its onArrival.
// Progress is linear: after 0.05 of the 0.15 seconds, a third of the way is done.
void ScrollView::glide(Point offset, std::function<void()> onArrival) {
    unschedule(kGlideTask);
    schedule(kGlideTask, [this, from = getContentOffset(), offset, onArrival = std::move(onArrival),
                          elapsed = 0.f](float dt) mutable {
        elapsed += dt;
        if (elapsed < kGlideSeconds) return moveContainer(from + (offset - from) * (elapsed / kGlideSeconds));

        // Called last, with this glide unscheduled and the container in place, because the
        // callback may start another glide under the same key.
        const std::function<void()> then = std::move(onArrival);
        unschedule(kGlideTask);
        moveContainer(offset);
        if (then) then();
    });
}

void ScrollView::moveContainer(Point offset) {
    m_container->setPosition(m_isBounceable ? offset : clampOffset(offset, getMinInset(), getMaxInset()));
    if (m_scrollDelegate) m_scrollDelegate->scrollViewDidScroll(this);
}

Point ScrollView::getMinContainerOffset() const {
    // A view 200 high with content 500 high gives -300; with the container scaled by 2 it gives
    // -800.
    const Size content = getContentSize();
    return {getViewSize().width - content.width * m_container->getScaleX(),
            getViewSize().height - content.height * m_container->getScaleY()};
}

Point ScrollView::getBounceMargin() const {
    return m_isBounceable ? getViewSize().at(kBounceShare, kBounceShare) : Point{};
}

Point ScrollView::getMinInset() const {
    return getMinContainerOffset() - getBounceMargin();
}

Point ScrollView::getMaxInset() const {
    return getMaxContainerOffset() + getBounceMargin();
}

// An axis that the direction leaves out passes through unclamped. The nesting differs between the
// axes: for a view of 200 and content of 150 the minimum is 50 and the maximum 0, so any x comes
// out as 0 and any y as 50.
Point ScrollView::clampOffset(Point offset, Point min, Point max) const {
    // Content smaller than the view has its minimum above its maximum, and rests at the top left.
    if (m_direction != ScrollDirection::Vertical) offset.x = std::min(std::max(offset.x, min.x), max.x);
    if (m_direction != ScrollDirection::Horizontal) offset.y = std::max(std::min(offset.y, max.y), min.y);
    return offset;
}

bool ScrollView::onTouchBegan(const Touch& touch) {
    if (!isTouchedAt(touch.location)) return false;

    m_touchIds.push_back(touch.id);
    if (m_touchIds.size() == 1) {
        // Catches a list in motion. The glide is stopped here, while a fling unschedules itself on
        // its next frame when it sees m_isDragging.
        unschedule(kGlideTask);
        m_wheelTarget.reset();
        m_touchPoint = toNodeSpace(touch.location);
        m_scrollDistance = {};
        m_isDragging = true;
        m_isTouchMoved = false;
    }
    return true;
}

void ScrollView::onTouchMoved(const Touch& touch) {
    // A second finger pauses the drag. As soon as either lifts, forgetTouch() ends the drag, and
    // the remaining finger does not take it up again.
    if (m_touchIds.size() != 1 || !m_isDragging) return;

    const Point point = toNodeSpace(touch.location);
    Point distance = point - m_touchPoint;
    if (m_direction == ScrollDirection::Vertical) distance.x = 0;
    if (m_direction == ScrollDirection::Horizontal) distance.y = 0;
    // m_touchPoint stays put until the threshold is passed, so small moves add up: after three
    // moves of 3 points the distance is 9, and the container catches up by all 9 at once.
    if (!m_isTouchMoved && distance.length() < kDragThreshold) return;

    // A mouse may report several moves in a frame; together they are the frame's distance.
    constexpr double kSameFrameSeconds = 0.004;
    const double now = monotonicTime();
    m_scrollDistance = now - m_lastMoveTime < kSameFrameSeconds ? m_scrollDistance + distance : distance;
    m_lastMoveTime = now;
    m_touchPoint = point;
    m_isTouchMoved = true;
    setContentOffset(getContentOffset() + distance);
}

void ScrollView::onTouchEnded(const Touch& touch) {
    // Read first, because forgetTouch() clears the flag when the last finger lifts.
    const bool wasDrag = m_isTouchMoved;
    if (!forgetTouch(touch)) return;
    if (!wasDrag) return returnIntoRange();

    if (monotonicTime() - m_lastMoveTime > kRestSeconds) m_scrollDistance = {};
    schedule(kDecelerationTask, [this](float dt) { decelerate(dt); });
}

bool ScrollView::onWheel(Point location, Point notches) {
    if (!isTouchedAt(location)) return false;
    // A finger on the list holds it.
    if (!m_touchIds.empty()) return true;

    // Away from the player shows what is above, as a finger pulling down would.
    const Point pace = getWheelStep();
    Point step = {-notches.x * pace.x, -notches.y * pace.y};
    // A list that runs sideways turns with the wheel's usual direction too.
    if (m_direction == ScrollDirection::Horizontal) step = {(notches.y - notches.x) * pace.x, 0};
    if (m_direction == ScrollDirection::Vertical) step.x = 0;

    // A fling has to stop first: each of its frames calls setContentOffset(), which would cancel
    // the glide and forget the wheel's target.
    unschedule(kDecelerationTask);
    // Counts from the target of a glide still under way, not from where the container has got to,
    // so quick notches add up in full: two of 34 points aim 68 away.
    const Point target = clampOffset(m_wheelTarget.value_or(getContentOffset()) + step, getMinInset(), getMaxInset());
    m_wheelTarget = target;
    glide(target, [this] {
        m_wheelTarget.reset();
        returnIntoRange();
    });
    return true;
}

Point ScrollView::getWheelStep() const {
    constexpr float kExponent = 2.f / 3;
    return {std::pow(getViewSize().width, kExponent), std::pow(getViewSize().height, kExponent)};
}

void ScrollView::onTouchCancelled(const Touch& touch) {
    if (forgetTouch(touch)) returnIntoRange();
}

bool ScrollView::forgetTouch(const Touch& touch) {
    std::erase(m_touchIds, touch.id);
    m_isDragging = false;
    if (!m_touchIds.empty()) return false;

    m_isTouchMoved = false;
    return true;
}

void ScrollView::decelerate(float) {
    if (m_isDragging) return unschedule(kDecelerationTask);

    const Point target = getContentOffset() + m_scrollDistance;
    // Judged before the move, which still carries the container past the bound; the glide below
    // brings it back. Without a bound, a fling of 20 points a frame covers 20, 19, 18.05 and so
    // on, and ends after 59 frames and about 380 points.
    const bool hitsBound = clampOffset(target, getMinInset(), getMaxInset()) != target;
    m_scrollDistance *= kDeceleration;
    setContentOffset(target);
    if (hitsBound || (std::abs(m_scrollDistance.x) <= 1 && std::abs(m_scrollDistance.y) <= 1)) {
        unschedule(kDecelerationTask);
        // Even when already in range: the glide ends on an offset that the delegate has been told of.
        setContentOffset(clampOffset(getContentOffset(), getMinContainerOffset(), getMaxContainerOffset()), true);
    }
}

void ScrollView::returnIntoRange() {
    const Point inRange = clampOffset(getContentOffset(), getMinContainerOffset(), getMaxContainerOffset());
    // Unlike the end of a fling, this starts no glide when the offset is already in range.
    if (inRange != getContentOffset()) setContentOffset(inRange, true);
}

}  // namespace engine
