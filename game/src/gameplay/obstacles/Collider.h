#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/src/data/ColliderType.h"
#include "game/src/gameplay/GameObject.h"

namespace plumeo {

class Player;
class SE;

/// An obstacle: a picture, an outline for the hit test, and what happens when it is hit or smashed.
class Collider : public GameObject {
public:
    explicit Collider(ColliderType type);
    ~Collider() override;

    ColliderType getType() const { return m_type; }
    /// Also remembers the frame, for `reset`.
    void addSprite(const std::string& frameName, float x, float y) override;

    /// Extends the outline by a point in design pixels from the obstacle's position, unless it has it already.
    void addPoint(float x, float y);
    /// An open line, in points.
    const std::vector<engine::Point>& getPoints() const { return m_points; }
    /// Whether `area`, in the parent's coordinates, meets the bounding box of one of the outline's segments.
    bool touches(const engine::Rect& area) const;

    void addEffect(std::unique_ptr<SE> effect);
    void addDestroyEffect(std::unique_ptr<SE> effect);
    /// What a hit does, in the order in which the effects were added.
    void applyEffects(Player* player);
    /// What happens when equipment smashes the obstacle. These effects get no bird.
    void applyDestroyEffects();

    /// The obstacle stays in sight but cannot be hit again.
    virtual void destroy() { m_isDestroyed = true; }
    bool isDestroy() const { return m_isDestroyed; }
    /// Makes it whole again, with its first picture.
    void reset();
    /// Adjusts the height once the obstacle has been stood on the road.
    virtual void placeY() {}

private:
    ColliderType m_type;
    bool m_isDestroyed = false;
    std::string m_frameName;
    std::vector<engine::Point> m_points;
    std::vector<std::unique_ptr<SE>> m_effects;
    std::vector<std::unique_ptr<SE>> m_destroyEffects;
};

}  // namespace plumeo
