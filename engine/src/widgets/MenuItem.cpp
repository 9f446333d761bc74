/*
 * Shows one of up to three image nodes, for the normal, pressed and disabled states, and runs an
 * action when activated. Changes of image, selection or enabled state end in showImage(), which
 * works out afresh what is visible and what is darkened.
 */
#include "engine/src/widgets/MenuItem.h"

#include "engine/src/scene/Sprite.h"

namespace engine {
namespace {

/// Below whatever the owner puts on the item.
constexpr int kImageZOrder = -1;

std::string pictureNameOf(const Node* image) {
    const auto* sprite = dynamic_cast<const Sprite*>(image);
    return sprite ? sprite->getPictureName() : "";
}

// Takes a fifth off each channel, rounding down: 255 becomes 204 and 128 becomes 102.
Color darken(Color color) {
    const auto channel = [](int value) { return static_cast<std::uint8_t>(value * 4 / 5); };
    return {channel(color.r), channel(color.g), channel(color.b)};
}

}  // namespace

MenuItem::MenuItem(Node* normalImage, Node* selectedImage, Handler handler) {
    setAnchorPoint({0.5f, 0.5f});
    setOpacityCarriesChildren(true);
    setAction(std::move(handler));
    setNormalImage(normalImage);
    setSelectedImage(selectedImage);
}

MenuItem* MenuItem::fromFrame(const std::string& frameName, Handler handler) {
    return make<MenuItem>(Sprite::fromFrame(frameName), nullptr, std::move(handler));
}

MenuItem* MenuItem::fromFiles(const std::string& normalPath, const std::string& selectedPath, Handler handler) {
    return make<MenuItem>(Sprite::fromFile(normalPath), Sprite::fromFile(selectedPath), std::move(handler));
}

void MenuItem::setNormalImage(Node* image) {
    replaceImage(m_normalImage, image);
    // A null image empties the slot but leaves the item at its former size.
    if (image) setContentSize(image->getContentSize());
}

void MenuItem::setSelectedImage(Node* image) {
    replaceImage(m_selectedImage, image);
}

void MenuItem::setDisabledImage(Node* image) {
    replaceImage(m_disabledImage, image);
}

std::string MenuItem::getPictureName() const {
    return pictureNameOf(m_normalImage);
}

void MenuItem::setEnabled(bool enabled) {
    Pressable::setEnabled(enabled);
    showImage();
}

void MenuItem::setSelected(bool selected) {
    m_isSelected = selected;
    showImage();
}

void MenuItem::activate() {
    // Keeps the item alive until fire() returns, even if the handler drops the last other
    // reference to it.
    const Ref<MenuItem> self = this;
    fire(this);
}

void MenuItem::replaceImage(Ref<Node>& slot, Node* image) {
    // One node may serve as several images.
    const Ref<Node> previous = std::exchange(slot, image);
    // The slot already holds the new image here, so a node that any slot still uses stays a child.
    if (previous != m_normalImage && previous != m_selectedImage && previous != m_disabledImage) removeChild(previous);
    if (image) {
        image->setAnchorPoint({});
        addChild(image, kImageZOrder);
    }
    showImage();
}

void MenuItem::showImage() {
    Node* shown = m_normalImage;
    if (m_isSelected && m_selectedImage) shown = m_selectedImage;
    // Tested last, so a disabled image wins over a pressed one.
    if (!isEnabled() && m_disabledImage) shown = m_disabledImage;
    for (Node* image : {m_normalImage.get(), m_selectedImage.get(), m_disabledImage.get()}) {
        if (image) image->setVisible(image == shown);
    }

    // The old colour comes back first. Otherwise a second call during one press would store the
    // darkened colour as the node's own and take a channel from 204 down to 163.
    if (const auto darkened = std::exchange(m_darkenedImage, nullptr)) darkened->setColor(m_undarkenedColor);
    if (m_isSelected && shown && pictureNameOf(shown) == getPictureName()) {
        m_darkenedImage = shown;
        m_undarkenedColor = shown->getColor();
        shown->setColor(darken(m_undarkenedColor));
    }
}

}  // namespace engine
