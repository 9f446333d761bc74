#pragma once

#include <vector>

#include "game/src/components/AtlasComponent.h"

namespace plumeo {

class ButtonItemJauge;

/// The column along the left edge of the game screen: a button and a gauge for each item worked by hand.
class ButtonsItems : public AtlasComponent {
public:
    ButtonsItems();

    engine::Layer* create() override;
    void updateScreen(float dt) override;

private:
    struct Row {
        ButtonItemJauge* gauge;
        int itemId;
    };

    /// `index` counts the equipped items, and so do the rows: that of an item without a button stays empty.
    void addButton(int index, engine::Layer* layer);
    static void placeButton(engine::Layer* gauge, int index);

    std::vector<Row> m_rows;
};

}  // namespace plumeo
