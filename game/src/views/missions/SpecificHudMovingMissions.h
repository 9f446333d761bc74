#pragma once

#include <vector>

#include "engine/src/scene/Layer.h"

namespace plumeo {

class SpecificHudMission;

/// The drawer that slides down from under the header of the missions HUD, with a tab at its foot.
/// The tab's upper left corner is at the centre of this layer.
class SpecificHudMovingMissions : public engine::Layer {
public:
    /// How far the HUD stands from the view's left and upper edges, as a fraction of the view's size.
    static constexpr float kHudMargin = 0.01f;

    SpecificHudMovingMissions();
    static SpecificHudMovingMissions* create() { return engine::make<SpecificHudMovingMissions>(); }

    /// The vertical position when closed.
    void setInitialPosition(float y) { m_closedY = y; }
    /// Before scaling.
    void setHeaderHeight(float height) { m_headerHeight = height; }
    /// Shows the current missions.
    void prepare();

    /// Opens or closes, from wherever the drawer is.
    void clickMissions(engine::Node* sender);
    void openMissions();
    void closeMissions();
    void finishCloseMissions() { showRows(false); }
    void cleanActions() { stopAllActions(); }
    /// Closed or closing.
    bool isClosed() const { return m_isClosed; }

    /// The column under the header; it stays in place while the HUD slides.
    std::optional<engine::Rect> getClipRect() const override;

private:
    void createOrangeLabel();
    void createBackground();
    void createMissions();
    void turnArrows(float degrees);
    void showRows(bool visible);

    std::vector<SpecificHudMission*> m_rows;
    std::vector<engine::Node*> m_arrows;
    engine::Node* m_background = nullptr;
    bool m_isClosed = true;
    float m_closedY = 0;
    float m_tabWidth = 0;
    float m_headerHeight = 0;
};

}  // namespace plumeo
