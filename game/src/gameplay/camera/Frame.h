#pragma once

namespace plumeo {

/// Where in the view the camera keeps its target: at (width, height), give or take the offsets.
class Frame {
public:
    Frame(float width, float height) : m_width(width), m_height(height) {}

    /// Replaces both offsets.
    void addOffset(float x, float y) {
        m_offsetX = x;
        m_offsetY = y;
    }

    float getWidth() const { return m_width; }
    float getHeight() const { return m_height; }
    float getOffsetX() const { return m_offsetX; }
    float getOffsetY() const { return m_offsetY; }

private:
    float m_width;
    float m_height;
    float m_offsetX = 0;
    float m_offsetY = 0;
};

}  // namespace plumeo
