#include "framework/src/ui/QVScrollBar.h"

#include <algorithm>
#include <cmath>

namespace qv {
namespace {

using engine::Point;
using engine::Size;
using enum engine::ScrollDirection;

constexpr float kThickness = 10;

/// A whole fraction of the bar, and all of it for content that hardly needs scrolling.
float thumbLength(float bar, float content) {
    return bar > 0 ? bar / std::max(std::round(content / bar), 1.f) : 0;
}

float thumbPosition(float bar, float thumb, float offset, float view, float content) {
    if (offset < 0 || content <= 0) return 0;
    return std::max(std::min(bar * (offset + view) / content, bar) - thumb, 0.f);
}

}  // namespace

bool QVScrollBar::init() {
    m_backgroundColor = kTrackColor;
    m_scrollerColor = kThumbColor;
    m_isDrawn = false;
    return true;
}

bool QVScrollBar::initWithScrollView(engine::ScrollView* view) {
    m_scrollView = view;
    return init();
}

void QVScrollBar::drawScrollBar() {
    if (!m_scrollView) return;
    const Size view = m_scrollView->getViewSize();
    m_barSize =
        configuredSizeOr({follows(Horizontal) ? view.width : kThickness, follows(Vertical) ? view.height : kThickness});
    m_background = engine::make<engine::ColorLayer>(m_backgroundColor, m_barSize);
    addChild(m_background, 0);

    const Size thumb = getSizeForScroller();
    m_scroller = engine::make<engine::ColorLayer>(m_scrollerColor, thumb);
    m_scroller->setPosition({follows(Horizontal) ? m_barSize.width - thumb.width : 0,
                             follows(Vertical) ? m_barSize.height - thumb.height : 0});
    addChild(m_scroller, 1);

    if (getPosition() == Point{})
        setPosition(m_scrollView->getPosition() + Point{follows(Horizontal) ? 0 : view.width, 0});
    if (!getParent() && m_scrollView->getParent()) {
        m_scrollView->getParent()->addChild(this, m_scrollView->getZOrder() + 1);
    }
    m_isDrawn = true;
}

void QVScrollBar::reinitScroll() {
    if (m_background && m_scroller) {
        std::exchange(m_background, nullptr)->removeFromParent();
        std::exchange(m_scroller, nullptr)->removeFromParent();
        m_isDrawn = false;
    }
    drawScrollBar();
}

void QVScrollBar::updateScroll(Point offset) {
    if (m_isDrawn && m_scroller) m_scroller->setPosition(getPositionForScroller(offset));
}

Size QVScrollBar::getSizeForScroller() const {
    Size thumb = configuredSizeOr({kThickness, kThickness});
    if (!m_scrollView) return thumb;
    const Size content = m_scrollView->getContentSize();
    if (!follows(Horizontal)) thumb.height = thumbLength(m_barSize.height, content.height);
    if (!follows(Vertical)) thumb.width = thumbLength(m_barSize.width, content.width);
    return thumb;
}

Point QVScrollBar::getPositionForScroller(Point offset) const {
    if (!m_scrollView) return {};
    const Size thumb = getSizeForScroller();
    const Size view = m_scrollView->getViewSize();
    const Size content = m_scrollView->getContentSize();
    return {
        follows(Horizontal) ? thumbPosition(m_barSize.width, thumb.width, offset.x, view.width, content.width) : 0,
        follows(Vertical) ? thumbPosition(m_barSize.height, thumb.height, offset.y, view.height, content.height) : 0};
}

bool QVScrollBar::follows(engine::ScrollDirection direction) const {
    return m_scrollView->getDirection() == direction;
}

Size QVScrollBar::configuredSizeOr(Size fallback) const {
    return {m_scrollBarSize.width > 0 ? m_scrollBarSize.width : fallback.width,
            m_scrollBarSize.height > 0 ? m_scrollBarSize.height : fallback.height};
}

}  // namespace qv
