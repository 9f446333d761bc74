#pragma once

#include "engine/src/scene/Layer.h"
#include "engine/src/widgets/MenuItem.h"

namespace engine {

/// A layer that lets its `MenuItem` children be pressed. A new menu stands at the centre of the view and listens.
class Menu : public Layer {
public:
    static constexpr int kTouchPriority = -128;

    explicit Menu(MenuItem* item = nullptr);

    bool isEnabled() const { return m_isEnabled; }
    void setEnabled(bool enabled) { m_isEnabled = enabled; }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

private:
    /// The table that the menu stands in is being dragged, or has had its touches switched off.
    bool isOverruledByTable() const;
    MenuItem* findItemAt(Point inView) const;
    void select(MenuItem* item);

    Ref<MenuItem> m_selectedItem;
    bool m_isEnabled = true;
    bool m_isTracking = false;
};

}  // namespace engine
