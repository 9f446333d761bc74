/*
 * Keeps the loaders by name and defines how the engine's own nodes take their content from an
 * element. Each load function applies the attributes of one node type and returns the node's base
 * scale, which the reader multiplies into the scale it sets and divides out of the children's
 * unit. Nodes shown at the natural scale must therefore have their sizes converted with ownSize,
 * while those that return 1 use the parent's points directly. ContentLoader connects the load
 * functions to the loader interface.
 */
#include "engine/src/layout/LoaderLibrary.h"

#include "engine/src/files/Catalogue.h"
#include "engine/src/layout/LayoutReader.h"
#include "engine/src/render/SpriteFrameCache.h"
#include "engine/src/scene/ColorLayer.h"
#include "engine/src/scene/Sprite.h"
#include "engine/src/widgets/BitmapLabel.h"
#include "engine/src/widgets/ControlButton.h"
#include "engine/src/widgets/Menu.h"
#include "engine/src/widgets/ParticleEmitter.h"
#include "engine/src/widgets/TableView.h"

namespace engine {
namespace {

/// The scale at which a picture of the asset set, or a text sized for it, has its design size.
float naturalScale(const LayoutElement& element) {
    // With a pixel scale of 2 and a resolution scale of 0.5, the root's unit is 1 and its natural
    // scale 0.5. A child of such a node has a unit of 2 and so a natural scale of 1, which keeps
    // nested pictures from shrinking twice.
    return element.getSpace().unit / LayoutReader::getPixelScale();
}

/// The `width` that the element asks for, as a scale; without one, the natural scale.
float pictureScale(const Node& node, const LayoutElement& element) {
    const auto width = element.getNumber("width");
    const float ownWidth = node.getContentSize().width;
    // A picture 400 wide with width="100" and a unit of 1 gets 0.25, for its height as well. A
    // node without a width falls back to the natural scale, which avoids dividing by zero.
    return width && ownWidth > 0 ? *width * element.getSpace().unit / ownWidth : naturalScale(element);
}

/// A size attribute in the coordinates of a node shown at its natural scale.
std::optional<Size> ownSize(const LayoutElement& element, const char* name) {
    const auto size = element.getSize(name);
    // At a natural scale of 0.5, a size of 100 is stored as 200 and shows as 100, so percentages
    // of the parent still come out right.
    return size ? std::optional(*size * (1 / naturalScale(element))) : std::nullopt;
}

void loadPicture(Sprite& sprite, const LayoutElement& element) {
    if (const auto frame = element.getText("frame")) sprite.setFrameNamed(*frame);
    // The file is applied last and so has the final word if both attributes are given.
    if (const auto file = element.getText("file")) sprite.setFile(*file);
}

void loadText(TextNode& label, const LayoutElement& element) {
    if (const auto alignment = element.getChoice("align", {"left", "center", "right"})) {
        // The cast relies on the choices standing in the order of the enum's values.
        label.setAlignment(static_cast<TextAlignment>(*alignment));
    }
    if (const auto text = element.getText("text")) label.setText(*text);
    // A key takes precedence over "text". One without a translation is logged and shown as it is,
    // so the gap is visible on screen.
    if (const auto key = element.getText("key")) {
        const char* translation = Catalogue::shared().translate(*key);
        if (!translation) element.reportError("no translation of " + *key);
        label.setText(translation ? translation : *key);
    }
}

void loadFont(Label& label, const LayoutElement& element) {
    if (const auto font = element.getText("font")) label.setFontName(*font);
    // The text is sized in picture pixels, and the natural scale brings it back: 20 at a pixel
    // scale of 2 is set as 40, then shown at half size if that scale is 0.5.
    if (const auto size = element.getNumber("fontSize")) label.setFontSize(*size * LayoutReader::getPixelScale());
}

float load(Sprite& sprite, const LayoutElement& element) {
    loadPicture(sprite, element);
    sprite.setFlippedX(element.getFlag("flipX").value_or(false));
    return pictureScale(sprite, element);
}

// Overload resolution prefers this to the Sprite version, from whose type StretchSprite derives. A
// panel's size stretches the picture rather than scaling the node.
float load(StretchSprite& panel, const LayoutElement& element) {
    loadPicture(panel, element);
    if (const auto size = ownSize(element, "size")) panel.setContentSize(*size);
    return naturalScale(element);
}

float load(Label& label, const LayoutElement& element) {
    loadFont(label, element);
    if (const auto dimensions = ownSize(element, "dimensions")) label.setDimensions(*dimensions);
    const auto alignment = element.getChoice("valign", {"top", "center", "bottom"});
    // Text is centred vertically unless the element says otherwise, also when the value is
    // malformed.
    label.setVerticalAlignment(alignment ? static_cast<VerticalAlignment>(*alignment) : VerticalAlignment::Center);
    loadText(label, element);
    return naturalScale(element);
}

float load(BitmapLabel& label, const LayoutElement& element) {
    if (const auto font = element.getText("font")) label.setFontPath(*font);
    loadText(label, element);
    return naturalScale(element);
}

float load(MenuItem& item, const LayoutElement& element) {
    const auto size = ownSize(element, "size");
    // Only an item with a "size" needs a picture that stretches; without one, the picture keeps
    // its own size and "width" may scale it.
    Sprite* image = size ? make<StretchSprite>() : make<Sprite>();
    loadPicture(*image, element);
    if (size) image->setContentSize(*size);
    item.setNormalImage(image);
    if (const auto frame = element.getText("selectedFrame")) item.setSelectedImage(Sprite::fromFrame(*frame));
    if (const auto frame = element.getText("disabledFrame")) item.setDisabledImage(Sprite::fromFrame(*frame));
    // This measures the item itself, so the images have to be in place by now.
    return pictureScale(item, element);
}

float load(ControlButton& button, const LayoutElement& element) {
    loadPicture(*button.getBackground(), element);
    // The background's own size is the default, so its picture must be loaded first.
    button.setContentSize(ownSize(element, "size").value_or(button.getBackground()->getContentSize()));
    loadFont(*button.getTitleLabel(), element);
    loadText(*button.getTitleLabel(), element);
    if (const auto color = element.getColor("titleColor")) button.getTitleLabel()->setColor(color->rgb());
    return naturalScale(element);
}

float load(GradientLayer& layer, const LayoutElement& element) {
    // Colours fill the area directly, with no picture to fit, so the size stays in the parent's
    // points and the scale is 1. Without a "size" the layer fills its parent.
    layer.setContentSize(element.getSize("size").value_or(element.getSpace().parentSize));
    if (const auto color = element.getColor("startColor")) layer.setStartColor(*color);
    if (const auto color = element.getColor("endColor")) layer.setEndColor(*color);
    if (const auto direction = element.getPair("direction")) layer.setDirection(*direction);
    return 1;
}

float load(ParticleEmitter& emitter, const LayoutElement& element) {
    const ParticleSettings presets[] = {ParticleSettings::smoke(), ParticleSettings::fire(),
                                        ParticleSettings::explosion(), ParticleSettings::firework()};
    // The names must keep the order of the array above. A missing or unknown preset gives smoke.
    emitter.settings() = presets[element.getChoice("preset", {"smoke", "fire", "explosion", "firework"}).value_or(0)];
    if (const auto frame = element.getText("frame")) emitter.setFrame(SpriteFrameCache::shared().getFrame(*frame));
    return naturalScale(element);
}

/// The loader of a node that has a `load` of its own above.
template <class T>
class ContentLoader : public LoaderOf<T> {
public:
    float loadContent(Node& node, const LayoutElement& element) override {
        // The overload is chosen at compile time from T. The cast is unchecked, so the node must
        // be one that this loader made.
        return load(static_cast<T&>(node), element);
    }
};

}  // namespace

// The names are matched with their case. Entries without ContentLoader are the types that have no
// load function above.
LoaderLibrary::LoaderLibrary()
    : m_loaders{
          {"Node", makeRef<NodeLoader>()},
          {"Layer", makeRef<LayerLoader>()},
          {"ColorLayer", makeRef<LoaderOf<ColorLayer>>()},
          {"GradientLayer", makeRef<ContentLoader<GradientLayer>>()},
          {"Sprite", makeRef<ContentLoader<Sprite>>()},
          {"Panel", makeRef<ContentLoader<StretchSprite>>()},
          {"Label", makeRef<ContentLoader<Label>>()},
          {"BitmapLabel", makeRef<ContentLoader<BitmapLabel>>()},
          {"Menu", makeRef<LoaderOf<Menu>>()},
          {"MenuItem", makeRef<ContentLoader<MenuItem>>()},
          {"Button", makeRef<ContentLoader<ControlButton>>()},
          {"ScrollView", makeRef<ScrollViewLoader>()},
          {"TableView", makeRef<LoaderOf<TableView, ScrollViewLoader>>()},
          {"Particles", makeRef<ContentLoader<ParticleEmitter>>()},
      } {}

LoaderLibrary& LoaderLibrary::shared() {
    // Never destroyed, so it stays usable while other static objects are torn down.
    static auto& instance = *new LoaderLibrary;
    return instance;
}

NodeLoader* LoaderLibrary::findLoader(const std::string& name) const {
    const auto entry = m_loaders.find(name);
    // The library keeps its reference; the pointer is only borrowed, and registering another
    // loader under the name may end its life.
    return entry == m_loaders.end() ? nullptr : entry->second.get();
}

}  // namespace engine
