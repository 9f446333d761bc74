#pragma once

#include <vector>

#include "engine/src/scene/Node.h"

namespace plumeo {

/// Colour channels go from 0 to 1.
struct DebugLine {
    engine::Point from;
    engine::Point to;
    float red = 1;
    float green = 1;
    float blue = 1;
};

/// An overlay of coloured lines, for looking at outlines and paths while developing.
class DebugDraw : public engine::Node {
public:
    void appendLine(engine::Point from, engine::Point to, float red = 1, float green = 1, float blue = 1) {
        m_lines.push_back({from, to, red, green, blue});
    }
    void clear() { m_lines.clear(); }

protected:
    void draw(const engine::DrawState& state) override;

private:
    std::vector<DebugLine> m_lines;
};

}  // namespace plumeo
