#pragma once

namespace engine {
class Node;
}

namespace plumeo {

/// Brings sizes given in pixels of the 1920 by 1280 design to the chosen asset set and to the screen.
class Scaler {
public:
    /// The size of the chosen asset set against the design: 0.25, 0.375, 0.5 or 1. Set at launch.
    static inline float PixelScale = 1;
    /// What brings a sprite of that set to the width of the view. Set at launch.
    static inline float Scale = 1;

    /// Sets the node's scale to `Scale` times `factor`; a null node is ignored.
    static void scale(engine::Node* node, float factor);
    static float getPixelScale(float length) { return PixelScale * length; }
    static float getScaleForText(float fontSize) { return getPixelScale(fontSize); }
};

}  // namespace plumeo
