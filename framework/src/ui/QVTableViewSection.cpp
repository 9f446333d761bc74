/*
 * Builds a section header from a coloured band and a title centred on it.
 */
#include "framework/src/ui/QVTableViewSection.h"

#include "engine/src/scene/ColorLayer.h"
#include "engine/src/widgets/Label.h"

namespace qv {
namespace {

constexpr engine::ColorA kBandColor = {255, 0, 0, 255};
constexpr float kTitleFontSize = 14;

}  // namespace

bool QVTableViewSection::initWithParentWithTitleSectionAndHeight(const engine::TableView& parent,
                                                                 const std::string& title, float height) {
    // The width is read once, so a later change of the table's content size does not reach this
    // header, which then has to be built again.
    const engine::Size size = {parent.getContentSize().width, height};
    setContentSize(size);
    addChild(engine::make<engine::ColorLayer>(kBandColor, size));

    auto* label = engine::make<engine::Label>(title, "Arial", kTitleFontSize);
    label->setPosition(size.center());
    addChild(label);
    return true;
}

}  // namespace qv
