#pragma once

#include <array>
#include <map>

#include "engine/src/core/Geometry.h"

namespace engine {
class Node;
class Sprite;
class SpriteFrame;
}  // namespace engine

namespace plumeo {

/// The four body slots, numbered as the item types are, and then the wing.
constexpr int kWingContainer = 4;
constexpr int kItemContainerCount = 5;
using ItemContainers = std::array<engine::Sprite*, kItemContainerCount>;

/// Gives a bird its four empty containers and its wing, as children.
ItemContainers createItemContainers(engine::Node* bird);

struct ItemContainerTransform {
    engine::Point position;
    float rotation = 0;  ///< degrees
};

/// Remembers where the containers sit in each frame of a bird.
class ItemPlumeoPositioner {
public:
    /// `point` is in design pixels from the picture's bottom left.
    void addPositionForFrame(engine::SpriteFrame* frame, int itemIndex, engine::Point point, float rotation);
    /// An unknown frame leaves the containers where they are.
    void updateContainers(const ItemContainers& containers, engine::SpriteFrame* frame) const;

private:
    std::map<const engine::SpriteFrame*, std::array<ItemContainerTransform, kItemContainerCount>> m_transforms;
};

}  // namespace plumeo
