#include "framework/src/ui/QVScrollView.h"

#include "engine/src/scene/Sprite.h"
#include "engine/src/widgets/Label.h"
#include "framework/src/utils/Log.h"

namespace qv {
namespace {

constexpr engine::Point kCentered = {0.5f, 0.5f};
constexpr float kPageFontSize = 12;

// Points.
constexpr float kTextMargins = 40;
constexpr float kIndicatorRowDrop = 10;
constexpr float kIndicatorRowHeight = 32;
constexpr float kIndicatorY = 30;
constexpr float kIndicatorGap = 10;

}  // namespace

QVScrollView::QVScrollView() {
    setDirection(engine::ScrollDirection::Horizontal);
}

void QVScrollView::loadWithItemsPage(engine::Array* items) {
    setItemsPage(items);
    m_currentPage = 0;
    drawPage();
    drawIndicators();
    refreshImgIndicators();
}

void QVScrollView::goToNextPage() {
    m_currentPage = m_currentPage < getPageCount() - 1 ? m_currentPage + 1 : 0;
    log("currentPage: %d", m_currentPage);
    setContentOffset({-m_currentPage * getViewSize().width, getContentOffset().y}, true);
    refreshImgIndicators();
}

engine::Node* QVScrollView::makePage(int index) const {
    const auto* text = m_itemsPage->get<engine::String>(index);
    if (!text) return m_itemsPage->get<engine::Node>(index);

    auto* label = engine::make<engine::Label>(text->getValue(), "Arial", kPageFontSize);
    label->setDimensions({getViewSize().width - kTextMargins, getViewSize().height - kTextMargins});
    return label;
}

void QVScrollView::drawPage() {
    const engine::Size view = getViewSize();
    auto* pages = engine::make<engine::Node>();
    pages->setContentSize({getPageCount() * view.width, view.height});
    for (int index = 0; index < getPageCount(); ++index) {
        engine::Node* page = makePage(index);
        if (!page) continue;
        page->setAnchorPoint(kCentered);
        page->setPosition(view.at(index + 0.5f, 0.5f));
        pages->addChild(page);
    }
    setContainer(pages);
}

void QVScrollView::drawIndicators() {
    if (m_indicatorNode) m_indicatorNode->removeFromParent();
    m_indicators = engine::makeRef<engine::Array>();
    m_indicatorNode = engine::makeRef<engine::Node>();
    m_indicatorNode->setAnchorPoint(kCentered);
    m_indicatorNode->setPosition(getPosition() + engine::Point{getViewSize().width / 2, -kIndicatorRowDrop});

    float pitch = 0;
    for (int index = 0; index < getPageCount(); ++index) {
        auto* indicator = engine::Sprite::fromFile(m_imgIndicatorOff);
        pitch = indicator->getContentSize().width / 2 + kIndicatorGap;
        indicator->setPosition({index * pitch, kIndicatorY});
        m_indicatorNode->addChild(indicator);
        m_indicators->add(indicator);
    }
    m_indicatorNode->setContentSize({getPageCount() * pitch, kIndicatorRowHeight});
    if (getParent()) getParent()->addChild(m_indicatorNode);
}

void QVScrollView::refreshImgIndicators() {
    for (int index = 0; m_indicators && index < std::ssize(*m_indicators); ++index) {
        if (auto* indicator = m_indicators->get<engine::Sprite>(index)) {
            indicator->setFile(index == m_currentPage ? m_imgIndicatorOn : m_imgIndicatorOff);
        }
    }
}

}  // namespace qv
