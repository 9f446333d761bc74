#pragma once

#include "engine/src/scene/ColorLayer.h"
#include "engine/src/widgets/ScrollView.h"

namespace qv {

/// A track beside a scroll view, and a thumb that follows its scrolling. An offset here is the view's content offset
/// times -1. Changes of size and colour show at the next drawing.
class QVScrollBar : public engine::Node {
public:
    /// Restores the default colours, and marks the bar as not drawn.
    bool init();
    bool initWithScrollView(engine::ScrollView* view);

    /// Builds both layers. A bar that has no place or no parent yet goes beside the view.
    void drawScrollBar();
    /// Draws the bar anew.
    void reinitScroll();
    void updateScroll(engine::Point offset);
    engine::Size getSizeForScroller() const;
    engine::Point getPositionForScroller(engine::Point offset) const;

    /// A side that is not above 0 takes its default.
    engine::Size getScrollBarSize() const { return m_scrollBarSize; }
    void setScrollBarSize(engine::Size size) { m_scrollBarSize = size; }
    void setBackgroundColor(engine::ColorA color) { m_backgroundColor = color; }
    void setScrollerColor(engine::ColorA color) { m_scrollerColor = color; }

    /// Borrowed.
    engine::ScrollView* getScrollView() const { return m_scrollView; }
    void setScrollView(engine::ScrollView* view) { m_scrollView = view; }
    engine::ColorLayer* getBackground() const { return m_background; }
    void setBackground(engine::ColorLayer* layer) { m_background = layer; }
    engine::ColorLayer* getScroller() const { return m_scroller; }
    void setScroller(engine::ColorLayer* layer) { m_scroller = layer; }

private:
    static constexpr engine::ColorA kTrackColor = {166, 166, 166, 255};
    static constexpr engine::ColorA kThumbColor = {255, 255, 255, 255};

    bool follows(engine::ScrollDirection direction) const;
    engine::Size configuredSizeOr(engine::Size fallback) const;

    engine::ColorA m_backgroundColor = kTrackColor;
    engine::ColorA m_scrollerColor = kThumbColor;
    engine::Size m_scrollBarSize;
    engine::Size m_barSize;  ///< As drawn.
    engine::ScrollView* m_scrollView = nullptr;
    engine::Ref<engine::ColorLayer> m_background;
    engine::Ref<engine::ColorLayer> m_scroller;
    bool m_isDrawn = false;
};

}  // namespace qv
