#include "framework/src/ui/QVPopup.h"

namespace qv {

QVPopup::QVPopup() {
    setTouchMode(engine::TouchMode::Swallowing);
    setTouchPriority(kTouchPriority);
    bindMenuSelector("closePopup", [this](engine::Node*) { closePopup(); });
}

void QVPopup::closePopup() {
    if (m_delegate) {
        m_delegate->onPopupClose(this);
    } else {
        removeFromParent();
    }
}

void QVPopup::onEnter() {
    Layer::onEnter();
    setTouchEnabled(true);

    // Among equal priorities the last to listen is served first. So our own widgets, the close button among them, come
    // ahead of us, and still behind a popup that opens later.
    forEachInTree([](engine::Node& node) {
        auto* layer = dynamic_cast<engine::Layer*>(&node);
        if (!layer || !layer->isTouchEnabled()) return;
        layer->setTouchEnabled(false);
        layer->setTouchPriority(kTouchPriority);
        layer->setTouchEnabled(true);
    });
}

bool QVPopup::onTouchBegan(const engine::Touch& touch) {
    return engine::Rect{{}, getContentSize()}.contains(toNodeSpace(touch.location));
}

}  // namespace qv
