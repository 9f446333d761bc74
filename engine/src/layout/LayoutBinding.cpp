/*
 * Answers a layout's names from maps of members and selectors, provided that the target is this
 * very object.
 */
#include "engine/src/layout/LayoutBinding.h"

#include "engine/src/core/Log.h"

namespace engine {

bool LayoutBinding::onAssignLayoutMember(Object* target, const std::string& name, Node* node) {
    const auto entry = m_members.find(name);
    if (!isSelf(target) || entry == m_members.end()) return false;

    const auto& [assign, where] = entry->second;
    // A node of the wrong class is logged here, yet the name still counts as dealt with, so the
    // reader does not report it a second time.
    if (!assign(node)) logFailedAssertion(where.file, __func__, where.line);
    return true;
}

Pressable::Handler LayoutBinding::onResolveMenuSelector(Object* target, const std::string& name) {
    return resolve(m_menuSelectors, target, name);
}

Pressable::Handler LayoutBinding::onResolveControlSelector(Object* target, const std::string& name) {
    return resolve(m_controlSelectors, target, name);
}

void LayoutBinding::bindMenuSelector(std::string name, Pressable::Handler handler) {
    // emplace keeps the first handler if a name is bound twice.
    m_menuSelectors.emplace(std::move(name), std::move(handler));
}

void LayoutBinding::bindControlSelector(std::string name, Pressable::Handler handler) {
    m_controlSelectors.emplace(std::move(name), std::move(handler));
}

bool LayoutBinding::isSelf(Object* target) const {
    // LayoutBinding does not derive from Object, so the pointers can only be compared after a cast
    // across the hierarchy. A null target casts to null and never matches.
    return dynamic_cast<LayoutBinding*>(target) == this;
}

Pressable::Handler LayoutBinding::resolve(const Selectors& selectors, Object* target, const std::string& name) const {
    const auto entry = selectors.find(name);
    return isSelf(target) && entry != selectors.end() ? entry->second : nullptr;
}

}  // namespace engine
