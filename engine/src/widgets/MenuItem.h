#pragma once

#include "engine/src/widgets/Pressable.h"

namespace engine {

/// An entry of a `Menu`, anchored at its centre and as large as its normal image. Any node serves as an image.
/// Without a pressed image of its own, the item darkens while it is held.
class MenuItem : public Node, public Pressable {
public:
    explicit MenuItem(Node* normalImage = nullptr, Node* selectedImage = nullptr, Handler handler = {});

    static MenuItem* fromFrame(const std::string& frameName, Handler handler = {});
    static MenuItem* fromFiles(const std::string& normalPath, const std::string& selectedPath, Handler handler = {});

    Node* getNormalImage() const { return m_normalImage; }
    void setNormalImage(Node* image);
    Node* getSelectedImage() const { return m_selectedImage; }
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);
    std::string getPictureName() const override;

    void setEnabled(bool enabled) override;
    bool isSelected() const { return m_isSelected; }
    void setSelected(bool selected);
    /// Runs the action, as a press does.
    void activate();

private:
    void replaceImage(Ref<Node>& slot, Node* image);
    void showImage();

    Ref<Node> m_normalImage;
    Ref<Node> m_selectedImage;
    Ref<Node> m_disabledImage;
    bool m_isSelected = false;
    /// While the item is darkened, the image concerned and its own colour.
    Ref<Node> m_darkenedImage;
    Color m_undarkenedColor;
};

}  // namespace engine
