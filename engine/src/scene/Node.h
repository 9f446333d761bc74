#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/src/core/Ref.h"
#include "engine/src/core/Subscription.h"
#include "engine/src/core/Transform.h"

namespace engine {

class Action;

/// What a node inherits from its ancestors when it is drawn.
struct DrawState {
    Transform toView;
    float opacity = 1;
};

/// An element of the scene graph. It owns its children, and acts and updates only while it is on stage.
class Node : public Object {
public:
    static constexpr int kNoTag = -1;

    Node();
    ~Node() override;

    // Placement, in the parent's coordinates.

    Point getPosition() const { return m_position; }
    float getPositionX() const { return m_position.x; }
    float getPositionY() const { return m_position.y; }
    virtual void setPosition(Point position) { m_position = position; }
    void setPositionX(float x) { setPosition({x, m_position.y}); }
    void setPositionY(float y) { setPosition({m_position.x, y}); }
    /// The pivot of scaling and turning, and the point that the position places, as fractions of the content size.
    Point getAnchorPoint() const { return m_anchorPoint; }
    void setAnchorPoint(Point anchorPoint) { m_anchorPoint = anchorPoint; }
    /// When set, as it is for layers, the position places the lower left corner and the anchor is only a pivot.
    void setIgnoresAnchorForPosition(bool ignores) { m_ignoresAnchor = ignores; }
    /// Before scaling.
    virtual Size getContentSize() const { return m_contentSize; }
    virtual void setContentSize(Size size) { m_contentSize = size; }
    float getScale() const { return m_scale.x; }
    float getScaleX() const { return m_scale.x; }
    float getScaleY() const { return m_scale.y; }
    void setScale(float scale) { m_scale = {scale, scale}; }
    void setScaleX(float scale) { m_scale.x = scale; }
    void setScaleY(float scale) { m_scale.y = scale; }
    /// Degrees, clockwise.
    float getRotation() const { return m_rotation; }
    virtual void setRotation(float degrees) { m_rotation = degrees; }

    Transform getTransformToParent() const;
    Transform getTransformToView() const;
    Rect getBoundingBox() const;
    Rect getBoundsInView() const;
    Point toNodeSpace(Point inView) const { return getTransformToView().inverse().apply(inView); }
    Point toViewSpace(Point inNode) const { return getTransformToView().apply(inNode); }

    // Appearance.

    bool isVisible() const { return m_isVisible; }
    virtual void setVisible(bool visible) { m_isVisible = visible; }
    /// Visible, as are all its ancestors.
    bool isShown() const;
    /// Shown, and not cut off at this point of the view by its own clipping or an ancestor's.
    bool isShownAt(Point inView) const;
    /// Shown at this point of the view, which lies within its content size.
    bool isTouchedAt(Point inView) const;
    Color getColor() const { return m_color; }
    void setColor(Color color) { m_color = color; }
    std::uint8_t getOpacity() const { return m_opacity; }
    void setOpacity(std::uint8_t opacity) { m_opacity = opacity; }
    /// When set, the node's opacity also applies to everything below it, so that a group fades as one.
    void setOpacityCarriesChildren(bool carries) { m_opacityCarriesChildren = carries; }
    /// The part of the view, in view points, outside which neither the node nor its children are drawn.
    virtual std::optional<Rect> getClipRect() const { return std::nullopt; }

    // The tree. Children are kept in drawing order: by z, then by arrival; those of negative z lie behind the parent.

    /// Takes the child from its present parent, if it has one; a null child is ignored. The child keeps its z.
    void addChild(Node* child);
    void addChild(Node* child, int zOrder);
    void addChild(Node* child, int zOrder, int tag);
    /// Clean-up stops the actions and scheduled work of the child and its descendants.
    /// A removed node lives at least until the end of the frame, so a node may remove itself.
    void removeChild(Node* child, bool cleanUp = true);
    void removeAllChildren(bool cleanUp = true);
    void removeFromParent(bool cleanUp = true);
    Node* getParent() const { return m_parent; }
    const std::vector<Ref<Node>>& getChildren() const { return m_children; }
    Node* getChildByTag(int tag) const;
    /// Calls `visitor` on this node and all below it, in drawing order. The visitor must not change the tree.
    void forEachInTree(const std::function<void(Node&)>& visitor);
    int getZOrder() const { return m_zOrder; }
    void setZOrder(int zOrder);
    int getTag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

    // Life on stage. An override calls its base, which passes the news on to the children.

    bool isOnStage() const { return m_isOnStage; }
    virtual void onEnter();
    /// Follows `onEnter` once the whole scene has entered.
    virtual void onEnterFinished();
    virtual void onExit();

    // Work in time.

    /// Answers `action`; a null action is ignored.
    Action* runAction(Action* action);
    void stopAction(const Action* action);
    void stopAllActions();
    int getNumberOfRunningActions() const;

    /// Calls `task` every `interval` seconds (every frame for 0), replacing the task of the same name.
    void schedule(const std::string& name, std::function<void(float)> task, float interval = 0);
    void scheduleOnce(const std::string& name, std::function<void()> task, float delay);
    void unschedule(const std::string& name);
    bool isScheduled(const std::string& name) const { return m_tasks.contains(name); }
    /// Calls `update` every frame.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float /*dt*/) {}

    /// Draws the node and its children.
    void visit(const DrawState& parent);

protected:
    /// Draws the node alone; `state` is the node's own.
    virtual void draw(const DrawState& /*state*/) {}
    /// The node's colour with the opacity that it is drawn at.
    ColorA getTint(const DrawState& state) const;

private:
    struct RunningAction;

    void insertInOrder(Ref<Node> child);
    void stopAllWork();
    void stepActions(float dt);

    Point m_position;
    Point m_anchorPoint;
    Point m_scale = {1, 1};
    Size m_contentSize;
    float m_rotation = 0;
    int m_zOrder = 0;
    int m_tag = kNoTag;
    Color m_color;
    std::uint8_t m_opacity = 255;
    bool m_isVisible = true;
    bool m_ignoresAnchor = false;
    bool m_opacityCarriesChildren = false;
    bool m_isOnStage = false;

    Node* m_parent = nullptr;
    std::vector<Ref<Node>> m_children;
    std::vector<std::shared_ptr<RunningAction>> m_actions;
    Subscription m_actionTick;
    std::map<std::string, Subscription> m_tasks;
};

}  // namespace engine
