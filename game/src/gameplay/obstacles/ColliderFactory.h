#pragma once

#include "game/src/gameplay/World.h"
#include "game/src/utils/Singleton.h"

namespace plumeo {

class ConeCollider;
class SewerCollider;
class SignalCollider;
class TrashCollider;

/// Builds the four common obstacles with the pictures, outlines, animations and sounds of one world, whose atlas and
/// animations must be loaded.
class ColliderFactory {
public:
    struct Designs;

    static const ColliderFactory* of(World world);

    ConeCollider* createCone() const;
    SewerCollider* createSewer() const;
    SignalCollider* createSignal() const;
    TrashCollider* createTrash() const;

protected:
    explicit ColliderFactory(const Designs& designs) : m_designs(designs) {}

private:
    const Designs& m_designs;
};

class ColliderEarthFactory : public ColliderFactory, public Singleton<ColliderEarthFactory> {
public:
    ColliderEarthFactory();
};

class ColliderMarsFactory : public ColliderFactory, public Singleton<ColliderMarsFactory> {
public:
    ColliderMarsFactory();
};

class Collider1900Factory : public ColliderFactory, public Singleton<Collider1900Factory> {
public:
    Collider1900Factory();
};

}  // namespace plumeo
