#pragma once

#include <map>
#include <string>

#include "engine/src/core/SourceLocation.h"
#include "engine/src/widgets/Pressable.h"

namespace engine {

/// Takes the nodes that a layout file marks with `member`.
class LayoutMemberAssigner {
public:
    /// Answers whether the name was dealt with.
    virtual bool onAssignLayoutMember(Object* target, const std::string& name, Node* node) = 0;

protected:
    ~LayoutMemberAssigner() = default;
};

/// Gives the operations that a layout file names with `selector`; an empty handler for a name it does not know.
class LayoutSelectorResolver {
public:
    virtual Pressable::Handler onResolveMenuSelector(Object* target, const std::string& name) = 0;
    virtual Pressable::Handler onResolveControlSelector(Object* target, const std::string& name) = 0;

protected:
    ~LayoutSelectorResolver() = default;
};

/// Both interfaces, answered from tables that a view fills in its constructor. Only the view itself counts as target.
class LayoutBinding : public LayoutMemberAssigner, public LayoutSelectorResolver {
public:
    bool onAssignLayoutMember(Object* target, const std::string& name, Node* node) override;
    Pressable::Handler onResolveMenuSelector(Object* target, const std::string& name) override;
    Pressable::Handler onResolveControlSelector(Object* target, const std::string& name) override;

protected:
    ~LayoutBinding() = default;

    /// A node of another class leaves `member` null and logs an error that points at the caller.
    template <class T>
    void bindMember(std::string name, Ref<T>& member, SourceLocation where = SourceLocation::current()) {
        const auto assign = [&member](Node* node) { return (member = dynamic_cast<T*>(node)) != nullptr; };
        m_members.emplace(std::move(name), Member{assign, where});
    }
    void bindMenuSelector(std::string name, Pressable::Handler handler);
    void bindControlSelector(std::string name, Pressable::Handler handler);

private:
    struct Member {
        std::function<bool(Node*)> assign;
        SourceLocation where;
    };
    using Selectors = std::map<std::string, Pressable::Handler>;

    bool isSelf(Object* target) const;
    Pressable::Handler resolve(const Selectors& selectors, Object* target, const std::string& name) const;

    std::map<std::string, Member> m_members;
    Selectors m_menuSelectors;
    Selectors m_controlSelectors;
};

}  // namespace engine
