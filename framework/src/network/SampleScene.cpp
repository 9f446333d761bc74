/*
 * Builds the simple nodes that demonstration scenes share: a scene round one layer, and a coloured
 * plate with a caption over it.
 */
#include "framework/src/network/SampleScene.h"

#include "engine/src/widgets/Label.h"

namespace qv {
namespace {

constexpr float kCaptionShare = 0.9f;

}  // namespace

engine::Scene* makeSampleScene(engine::Node* layer) {
    auto* scene = engine::make<engine::Scene>();
    scene->addChild(layer);
    return scene;
}

engine::ColorLayer* addSamplePlate(engine::Node* node, engine::Size size, engine::Color color,
                                   const std::string& caption, float fontSize) {
    auto* rectangle = engine::make<engine::ColorLayer>(engine::withAlpha(color), size);
    auto* label = engine::make<engine::Label>(caption, "Arial Rounded MT Bold", fontSize);
    // The text box is 0.9 of the plate, so a plate of 200 by 100 wraps its caption within 180 by
    // 90 and leaves an even border.
    label->setDimensions(size * kCaptionShare);
    label->setVerticalAlignment(engine::VerticalAlignment::Center);
    label->setPosition(size.center());

    node->setContentSize(size);
    node->addChild(rectangle);
    node->addChild(label);
    return rectangle;
}

}  // namespace qv
