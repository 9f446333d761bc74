#pragma once

#include <limits>

#include "engine/src/layout/LayoutBinding.h"
#include "engine/src/scene/Layer.h"

namespace qv {

class QVPopup;

class QVPopupProtocol {
public:
    /// The popup stays until the listener removes it.
    virtual void onPopupClose(QVPopup* popup) = 0;

protected:
    ~QVPopupProtocol() = default;
};

/// A modal layer for layout files: a touch that lands on it reaches its own widgets, and nothing else.
/// The menu selector "closePopup" closes it.
class QVPopup : public engine::Layer, public engine::LayoutBinding {
public:
    static constexpr int kTouchPriority = std::numeric_limits<int>::min() + 2;
    static constexpr int kZOrder = 100;

    QVPopup();

    void appearInView(engine::Node* parent) { parent->addChild(this, kZOrder); }
    /// Tells the listener; without one, removes the popup.
    virtual void closePopup();

    /// Borrowed.
    QVPopupProtocol* getDelegate() const { return m_delegate; }
    void setDelegate(QVPopupProtocol* delegate) { m_delegate = delegate; }

    void onEnter() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    /// Over the popup, the wheel scrolls nothing beneath it.
    bool onWheel(engine::Point location, engine::Point) override { return onTouchBegan({.location = location}); }

private:
    QVPopupProtocol* m_delegate = nullptr;
};

}  // namespace qv
