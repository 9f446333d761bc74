#pragma once

#include <string>

#include "engine/src/scene/Node.h"

namespace qv {

class QVProgressView;

class QVProgressViewProtocol {
public:
    virtual void onProgressViewFinished(QVProgressView* view, bool animated) = 0;

protected:
    ~QVProgressViewProtocol() = default;
};

/// A bar whose filling stretches over its background from the left edge. It starts empty.
class QVProgressView : public engine::Node {
public:
    /// Restores the default colours and duration.
    bool init();
    /// Draws two colour layers of the node's content size, which must be set first.
    bool initWithBackgroundAndFilling(float maxValue, engine::ColorA background, engine::ColorA filling);
    /// Draws two pictures.
    bool initWithBackgroundAndFilling(float maxValue, const std::string& backgroundPath,
                                      const std::string& fillingPath);

    /// An animated update takes the duration, and then tells the listener. Any update ends the animation under way;
    /// one at once tells the listener then, as not animated.
    void updateProgressionWitAnimation(float value, bool animated);
    /// Sets the duration, which goes back to a second once an animation finishes, and updates with animation. So an
    /// animated update that replaces this one before its end takes as long.
    void updateProgressionWithDuration(float value, float duration);
    /// From 0 to 1; 0 for a bar whose maximum is 0.
    float getScaleProgression(float value) const;

    engine::ColorA getBgColor() const { return m_bgColor; }
    void setBgColor(engine::ColorA color) { m_bgColor = color; }
    engine::ColorA getFillingColor() const { return m_fillingColor; }
    void setFillingColor(engine::ColorA color) { m_fillingColor = color; }
    /// Borrowed.
    QVProgressViewProtocol* getDelegate() const { return m_delegate; }
    void setDelegate(QVProgressViewProtocol* delegate) { m_delegate = delegate; }

private:
    static constexpr engine::ColorA kDefaultBgColor = {166, 166, 166, 255};
    static constexpr engine::ColorA kDefaultFillingColor = {255, 255, 255, 255};
    static constexpr float kDefaultSeconds = 1;

    void drawProgressionView(engine::Node* background, engine::Node* filling);
    void progressViewFinished();

    bool m_isAnimated = false;  ///< Whether the last update was.
    float m_maxValue = 0;
    float m_duration = kDefaultSeconds;  ///< Of the next animated update.
    engine::Ref<engine::Node> m_background;
    engine::Ref<engine::Node> m_filling;
    engine::ColorA m_bgColor = kDefaultBgColor;
    engine::ColorA m_fillingColor = kDefaultFillingColor;
    QVProgressViewProtocol* m_delegate = nullptr;
};

}  // namespace qv
