#pragma once

#include <string>
#include <string_view>

namespace plumeo {

class SpecificCollider;

/// Builds the obstacles that shop items add to a run. Their pictures are in "specific_collider.plist".
class SpecificColliderFactory {
public:
    /// A new obstacle for the item of that name, or null.
    static SpecificCollider* createSpecificCollider(std::string_view name);
    /// The name of its picture; for any other item, a name that no frame has.
    static std::string getSpriteFrameOfSpecificCollider(std::string_view name);
};

}  // namespace plumeo
