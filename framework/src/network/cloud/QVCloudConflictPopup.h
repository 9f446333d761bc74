#pragma once

#include "engine/src/layout/LayoutBinding.h"
#include "engine/src/layout/NodeLoader.h"
#include "engine/src/widgets/ControlButton.h"
#include "engine/src/widgets/Label.h"
#include "engine/src/widgets/Menu.h"

/// The root node of the popup's layout file.
class QVCloudConflictPopupLayoutContainer : public engine::Layer {
public:
    static QVCloudConflictPopupLayoutContainer* create() { return engine::make<QVCloudConflictPopupLayoutContainer>(); }
};

using QVCloudConflictPopupLoader = engine::LoaderOf<QVCloudConflictPopupLayoutContainer, engine::LayerLoader>;

/// Asks the player which save wins, over everything else on screen. It posts the answer and removes itself.
/// Without its layout file it shows nothing, blocks nothing, and its getters answer null.
class QVCloudConflictPopup : public engine::Layer, public engine::LayoutBinding {
public:
    static constexpr const char* kUseLocalDataNotification = "QVCloudConflictPopup::kUseLocalDataNotification";
    static constexpr const char* kUseDistantDataNotification = "QVCloudConflictPopup::kUseDistantDataNotification";
    static constexpr const char* kCloseNotification = "QVCloudConflictPopup::kCloseNotification";

    static QVCloudConflictPopup* create() { return engine::make<QVCloudConflictPopup>(); }
    QVCloudConflictPopup();

    engine::Label* getLocalDateLabel() const { return m_localDateLabel; }
    engine::Label* getDistantDateLabel() const { return m_distantDateLabel; }
    /// What each copy holds, as its owner describes it.
    engine::Label* getLocalSummaryLabel() const { return m_localSummaryLabel; }
    engine::Label* getDistantSummaryLabel() const { return m_distantSummaryLabel; }
    engine::Menu* getCloseMenu() const { return m_closeMenu; }
    engine::ControlButton* getUseLocalButton() const { return m_useLocalButton; }
    engine::ControlButton* getUseDistantButton() const { return m_useDistantButton; }

    void useLocal();
    void useDistant();
    void closePopup();

    bool onAssignLayoutMember(Object* target, const std::string& name, Node* node) override;
    bool onTouchBegan(const engine::Touch& touch) override;
    /// Over the popup, the wheel scrolls nothing beneath it.
    bool onWheel(engine::Point location, engine::Point) override { return onTouchBegan({.location = location}); }

private:
    Node* readLayout();
    void answer(const char* notification);

    engine::Ref<engine::Label> m_localDateLabel;
    engine::Ref<engine::Label> m_distantDateLabel;
    engine::Ref<engine::Label> m_localSummaryLabel;
    engine::Ref<engine::Label> m_distantSummaryLabel;
    engine::Ref<engine::Menu> m_closeMenu;
    engine::Ref<engine::ControlButton> m_useLocalButton;
    engine::Ref<engine::ControlButton> m_useDistantButton;
};
