#pragma once

namespace engine {
class Node;
}

namespace plumeo {

/// Puts one of each screen component in the layer repository.
void registerComponents();
/// Gives the screen manager one of each screen. They look their components up, so those must be registered first.
void registerScreens(engine::Node* scene);

}  // namespace plumeo
