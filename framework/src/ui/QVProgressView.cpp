#include "framework/src/ui/QVProgressView.h"

#include <algorithm>

#include "engine/src/actions/Actions.h"
#include "engine/src/scene/ColorLayer.h"
#include "engine/src/scene/Sprite.h"

namespace qv {
namespace {

constexpr float kDefaultSeconds = 1;

}  // namespace

bool QVProgressView::init() {
    m_bgColor = kDefaultBgColor;
    m_fillingColor = kDefaultFillingColor;
    return true;
}

bool QVProgressView::initWithBackgroundAndFilling(float maxValue, engine::ColorA background, engine::ColorA filling) {
    m_maxValue = maxValue;
    m_bgColor = background;
    m_fillingColor = filling;
    drawProgressionView(engine::make<engine::ColorLayer>(background, getContentSize()),
                        engine::make<engine::ColorLayer>(filling, getContentSize()));
    return true;
}

bool QVProgressView::initWithBackgroundAndFilling(float maxValue, const std::string& backgroundPath,
                                                  const std::string& fillingPath) {
    m_maxValue = maxValue;
    drawProgressionView(engine::Sprite::fromFile(backgroundPath), engine::Sprite::fromFile(fillingPath));
    return true;
}

void QVProgressView::updateProgressionWitAnimation(float value, bool animated) {
    if (animated) {
        updateProgressionWithDuration(value, kDefaultSeconds);
    } else if (m_filling) {
        m_filling->stopAllActions();
        m_filling->setScaleX(getScaleProgression(value));
    }
}

void QVProgressView::updateProgressionWithDuration(float value, float duration) {
    if (!m_filling) return;
    m_filling->stopAllActions();
    m_filling->runAction(engine::sequence(
        {engine::scaleTo(duration, getScaleProgression(value), 1), engine::call([this] { progressViewFinished(); })}));
}

float QVProgressView::getScaleProgression(float value) const {
    return m_maxValue == 0 ? 0 : std::clamp(value / m_maxValue, 0.f, 1.f);
}

void QVProgressView::drawProgressionView(engine::Node* background, engine::Node* filling) {
    if (m_background) m_background->removeFromParent();
    if (m_filling) m_filling->removeFromParent();
    m_background = background;
    m_filling = filling;

    background->setAnchorPoint({});
    filling->setAnchorPoint({});
    filling->setScaleX(0);
    addChild(background, 0);
    addChild(filling, 1);
}

void QVProgressView::progressViewFinished() {
    if (m_delegate) m_delegate->onProgressViewFinished(this, true);
}

}  // namespace qv
