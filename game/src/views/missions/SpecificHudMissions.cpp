/*
 * Builds the corner with the level, the experience bar and the drawer, and slides it in and out.
 * The pieces sit in m_container, which does the sliding, while m_layer carries the margin and the
 * visibility, so hiding the HUD does not disturb a slide. In create, the background and the label
 * come before prepare, which fills the drawer and the level number that they make. Later refreshes
 * fill everything again only when the missions kept in m_missions are outdated.
 */
#include "game/src/views/missions/SpecificHudMissions.h"

#include "engine/src/actions/Actions.h"
#include "engine/src/widgets/Menu.h"
#include "game/src/components/Pieces.h"
#include "game/src/gameplay/Run.h"
#include "game/src/managers/GameManager.h"
#include "game/src/utils/ColorPalette.h"
#include "game/src/utils/Dictionaries.h"
#include "game/src/utils/Translation.h"
#include "game/src/views/missions/SpecificHudMovingMissions.h"

namespace plumeo {
namespace {

constexpr float kSlideSeconds = 0.35f;
constexpr float kHiddenColumn = -0.5f;   // of the view's width
constexpr float kLevelColumn = 0.0425f;  // of the view's width
constexpr float kBarLeft = 200;          // design pixels of the header
constexpr int kHeaderTag = 42;

// The experience bar, in stars of full size.
constexpr int kBarColumns = 8;
constexpr int kBarLines = 2;
constexpr float kLinePitch = 0.95f;

}  // namespace

SpecificHudMissions::SpecificHudMissions()
    : AtlasComponent({DictionaryComponents::NAME_PLIST, DictionaryMenu::NAME_PLIST, DictionaryMissions::NAME_PLIST}) {}

engine::Layer* SpecificHudMissions::create() {
    m_container = engine::make<engine::Layer>();
    m_experienceBar = engine::make<engine::Layer>();
    m_layer = layerOf({m_container});
    createBackground();
    createLabel();
    prepare();
    // Needed here for the visibility. The missions were copied a moment ago, so prepare runs a
    // second time only if there are none, which areOutdated counts as outdated.
    refresh();
    m_container->addChild(m_experienceBar);
    // The HUD starts half a view to the left, where animationLeave also sends it; animationEnter
    // brings it to 0.
    m_container->setPosition(inView(kHiddenColumn, 0));
    m_layer->setPosition(inView(SpecificHudMovingMissions::kHudMargin, -SpecificHudMovingMissions::kHudMargin));
    return m_layer;
}

// Calling refresh before create would dereference a null m_layer, hence the test for a layer.
void SpecificHudMissions::loadCache() {
    AtlasComponent::loadCache();
    // Beneath a popup the HUD hears of no cloud pull.
    if (getLayer()) refresh();
}

void SpecificHudMissions::refresh() {
    m_layer->setVisible(!GameManager::getInstance()->getRun().isLaunched());
    if (areOutdated(m_missions)) prepare();
}

void SpecificHudMissions::animationEnter() {
    m_container->runAction(engine::moveTo(kSlideSeconds, {0, 0}));
}

void SpecificHudMissions::animationLeave(std::function<void()> onLeft) {
    slideOut(m_container, inView(kHiddenColumn, 0), kSlideSeconds, std::move(onLeft));
}

void SpecificHudMissions::createBackground() {
    // Both the menu and the drawer have their origin at the centre of the view.
    const engine::Point corner = inView(-0.5f, 0.5f);
    auto* header = placed(scaled(engine::MenuItem::fromFrame(DictionaryMenu::MISSION_HUD)), corner, {0, 1});
    header->setAction([this](engine::Node* sender) { clickMissions(sender); }, "clickMissions");
    header->setTag(kHeaderTag);

    m_drawer = SpecificHudMovingMissions::create();
    // The height goes over unscaled because the drawer's getClipRect multiplies it by the scale.
    // The position below needs the scaled height, so it uses the bounding box.
    m_drawer->setHeaderHeight(header->getContentSize().height);
    m_drawer->setPosition({corner.x, corner.y - header->getBoundingBox().size.height});
    // Must follow setPosition, as it records the place to which the drawer returns when it closes.
    m_drawer->setInitialPosition(m_drawer->getPositionY());

    m_container->addChild(m_drawer);
    m_container->addChild(engine::make<engine::Menu>(header));
}

void SpecificHudMissions::createLabel() {
    auto* caption = makeLabel(translate("LABEL_LEVEL"), 30, ColorPalette::COLOR_ORANGE);
    m_levelNumber = makeLabel(formatLevel(), 72, ColorPalette::COLOR_ORANGE);
    m_container->addChild(placed(scaled(caption), inView(kLevelColumn, 0.97f)));
    m_container->addChild(placed(scaled(m_levelNumber), inView(kLevelColumn, 0.93f)));
}

void SpecificHudMissions::prepare() {
    // This copy is what refresh later compares with the current missions, so it is taken whenever
    // the HUD is filled.
    m_missions = GameManager::getInstance()->getCurrentMissions();
    prepareLabel();
    prepareStars();
    m_drawer->prepare();
}

void SpecificHudMissions::prepareLabel() {
    m_levelNumber->setText(formatLevel());
}

void SpecificHudMissions::prepareStars() {
    const int needed = GameManager::getInstance()->getExperienceNeeded();
    const int earned = GameManager::getInstance()->getExperienceEarned();

    // The stars shrink once they would fill more lines than the bar has.
    const int fullLines = needed / kBarColumns;
    // With 40 stars needed, 40 / 8 gives 5 full lines, the factor is 2 / 5 = 0.4 and a line takes
    // 20 stars, so two lines hold them all. With 23, the division gives 2 and the stars keep their
    // full size, 8 to a line, the last 7 on a third line.
    const float factor = fullLines > kBarLines ? static_cast<float>(kBarLines) / fullLines : 1;
    const float starsPerLine = 1 / factor * kBarColumns;
    const engine::Size step = measureFrame(DictionaryMenu::MISSION_STAR_ORANGE, factor);

    // The bar is filled again at every prepare, so the old stars must go first.
    m_experienceBar->removeAllChildren();
    engine::Point position;
    int line = 0;
    // The number of stars placed when the current line ends. At 20 to a line it is 20, then 40.
    int nextBreak = static_cast<int>(starsPerLine);
    for (int i = 0; i < needed; ++i) {
        const char* frame = i < earned ? DictionaryMenu::MISSION_STAR_ORANGE : DictionaryMenu::MISSION_STAR_GREY;
        m_experienceBar->addChild(placed(scaled(engine::Sprite::fromFrame(frame), factor), position), 0, i);
        position.x += step.width;
        if (i + 1 < nextBreak) continue;

        // Every other line is set in by half a star.
        position = {++line % 2 == 1 ? step.width / 2 : 0, position.y - kLinePitch * step.height};
        nextBreak = static_cast<int>(nextBreak + starsPerLine);
    }

    const engine::Size star = measureFrame(DictionaryMenu::MISSION_STAR_ORANGE);
    // Counted in stars of full size whatever the factor, so the bar's place on the header does not
    // depend on how many stars are needed.
    m_experienceBar->setContentSize({kBarColumns * star.width, kBarLines * star.height});
    m_experienceBar->setIgnoresAnchorForPosition(false);
    placed(m_experienceBar, {Scaler::getPixelScale(kBarLeft) * Scaler::Scale, inView(0, 0.985f).y}, {0, 0.5f});
}

void SpecificHudMissions::clickMissions(engine::Node* sender) {
    // The drawer alone keeps the open or closed state, so the header and the drawer's own tab can
    // both toggle it.
    m_drawer->clickMissions(sender);
}

}  // namespace plumeo
