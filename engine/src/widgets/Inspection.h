#pragma once

#include <functional>
#include <string>
#include <vector>

// What a player sees of the running scene, for scripts and tests.

namespace engine {

class Node;

/// Visits, in drawing order, the nodes whose centre is shown inside the view.
void forEachVisibleNode(const std::function<void(Node&)>& visitor);
/// The topmost visible menu item or button that has this selector name or picture name, or null.
Node* findVisibleButton(const std::string& name);
/// The texts of the visible labels, in drawing order.
std::vector<std::string> getVisibleTexts();

}  // namespace engine
