#pragma once

#include <string>

#include "engine/src/core/Values.h"
#include "engine/src/widgets/ScrollView.h"
#include "framework/src/ui/OwnContainerLoader.h"

namespace qv {

/// A horizontal strip of pages with a row of indicators under it. A drag scrolls it freely, and turns no page.
class QVScrollView : public engine::ScrollView {
public:
    QVScrollView();

    static QVScrollView* create() { return engine::make<QVScrollView>(); }

    /// One page for each item: a string is shown as text, and a node as itself. Set the view size first, and add the
    /// view to its parent, where the indicators go.
    void loadWithItemsPage(engine::Array* items);
    /// After the last page comes the first.
    void goToNextPage();

    void drawPage();
    void drawIndicators();
    void refreshImgIndicators();

    engine::Array* getItemsPage() const { return m_itemsPage; }
    void setItemsPage(engine::Array* items) { m_itemsPage = items; }
    /// Sprites, in the order of the pages.
    engine::Array* getIndicators() const { return m_indicators; }
    void setIndicators(engine::Array* indicators) { m_indicators = indicators; }
    /// The picture files of the current page's indicator and of the others.
    const std::string& getImgIndicatorOn() const { return m_imgIndicatorOn; }
    void setImgIndicatorOn(std::string path) { m_imgIndicatorOn = std::move(path); }
    const std::string& getImgIndicatorOff() const { return m_imgIndicatorOff; }
    void setImgIndicatorOff(std::string path) { m_imgIndicatorOff = std::move(path); }

private:
    int getPageCount() const { return m_itemsPage ? static_cast<int>(m_itemsPage->size()) : 0; }
    engine::Node* makePage(int index) const;

    engine::Ref<engine::Array> m_itemsPage = engine::makeRef<engine::Array>();
    engine::Ref<engine::Array> m_indicators = engine::makeRef<engine::Array>();
    std::string m_imgIndicatorOn = "indicator_page_on.png";
    std::string m_imgIndicatorOff = "indicator_page_off.png";
    engine::Ref<engine::Node> m_indicatorNode;
    int m_currentPage = 0;
};

using QVScrollViewLoader = engine::LoaderOf<QVScrollView, OwnContainerLoader>;

}  // namespace qv
