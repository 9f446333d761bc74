#include "framework/src/ui/QVProgressView.h"

#include <algorithm>

#include "engine/src/actions/Actions.h"
#include "engine/src/scene/ColorLayer.h"
#include "engine/src/scene/Sprite.h"

namespace qv {

bool QVProgressView::init() {
    m_bgColor = kDefaultBgColor;
    m_fillingColor = kDefaultFillingColor;
    m_duration = kDefaultSeconds;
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
    m_isAnimated = animated;
    if (!m_filling) return;
    // The animation under way would otherwise overwrite this newer value as it went on.
    const bool cutsAnAnimation = m_filling->getNumberOfRunningActions() > 0;
    m_filling->stopAllActions();
    if (animated) {
        m_filling->runAction(engine::sequence({engine::scaleTo(m_duration, getScaleProgression(value), 1),
                                               engine::call([this] { progressViewFinished(); })}));
        return;
    }
    m_filling->setScaleX(getScaleProgression(value));
    if (cutsAnAnimation) progressViewFinished();
}

void QVProgressView::updateProgressionWithDuration(float value, float duration) {
    m_duration = duration;
    updateProgressionWitAnimation(value, true);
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
    m_duration = kDefaultSeconds;
    if (m_delegate) m_delegate->onProgressViewFinished(this, m_isAnimated);
}

}  // namespace qv
