#pragma once

#include <string>

#include "engine/src/scene/Sprite.h"

namespace plumeo {

class Animation;

/// A sprite that has a place in the world.
class GameObject : public engine::Sprite {
public:
    GameObject() = default;
    GameObject(const std::string& frameName, float x, float y);

    /// Shows a frame of a loaded atlas, at (x, y).
    virtual void addSprite(const std::string& frameName, float x, float y);
    void addSpriteWithFileName(const std::string& fileName, float x, float y);

    /// Does nothing while another action runs on the object, or for a null animation.
    void runAnimation(Animation* animation);
    void runForEverAnimation(Animation* animation);

    /// Compares the rectangles that have the objects' positions as corners and their content sizes as sizes.
    bool collidesWith(const GameObject* other) const;
    /// The position plus the parent's, one level only: for an object on a camera plane, its place in the view.
    float getPositionXConsideringParent() const { return getPositionConsideringParent().x; }
    float getPositionYConsideringParent() const { return getPositionConsideringParent().y; }
    float getWidth() const { return getContentSize().width; }
    float getHeight() const { return getContentSize().height; }

private:
    engine::Point getPositionConsideringParent() const;
};

/// A game object that moves by its velocity, in points a second, whenever its owner updates it.
class GameObjectWithVelocity : public GameObject {
public:
    explicit GameObjectWithVelocity(const std::string& frameName) : GameObject(frameName, 0, 0) {}

    void update(float dt) override { setPosition(getPosition() + m_velocity * dt); }

    engine::Point getVelocity() const { return m_velocity; }
    float getVelocityX() const { return m_velocity.x; }
    float getVelocityY() const { return m_velocity.y; }
    void setVelocity(engine::Point velocity) { m_velocity = velocity; }
    void setVelocityX(float velocity) { m_velocity.x = velocity; }
    void setVelocityY(float velocity) { m_velocity.y = velocity; }

private:
    engine::Point m_velocity;
};

}  // namespace plumeo
