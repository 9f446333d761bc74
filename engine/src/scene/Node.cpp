/*
 * Implements the scene graph: placement, the ordered tree, entering and leaving the stage, timed
 * work and drawing. Transforms and opacity flow from parent to child during `visit`, while stage
 * events pass down through `onEnter` and `onExit`. Handlers, actions and tasks may change the tree
 * or the lists being walked, so those walks use copies and check each element again, and a `Ref`
 * holds a node that could otherwise die midway.
 */
#include "engine/src/scene/Node.h"

#include <algorithm>
#include <cmath>

#include "engine/src/actions/Action.h"
#include "engine/src/render/Renderer.h"
#include "engine/src/scene/Stage.h"

namespace engine {
namespace {

// Shares the names of `schedule`, so a task scheduled as "update" replaces the frame update, and
// the reverse.
const std::string kUpdateTask = "update";

}  // namespace

struct Node::RunningAction {
    Ref<Action> action;
    Action::Step step;
    int stopCountAtStart;
    bool isStopped = false;

    // A run also ends when its action's stop count has moved since the start, even if this node
    // was not told.
    bool isOver() const { return isStopped || action->getStopCount() != stopCountAtStart; }
};

Node::Node() = default;

Node::~Node() {
    // Children that someone else still holds outlive the node and must not point back to it.
    for (Node* child : m_children) child->m_parent = nullptr;
}

Transform Node::getTransformToParent() const {
    Transform transform = {{m_scale.x, 0}, {0, m_scale.y}, {}};
    if (m_rotation != 0) {
        const float sine = std::sin(toRadians(m_rotation));
        const float cosine = std::cos(toRadians(m_rotation));
        transform = {Point{cosine, -sine} * m_scale.x, Point{sine, cosine} * m_scale.y, {}};
    }
    const Point pivot = m_contentSize.at(m_anchorPoint.x, m_anchorPoint.y);
    // Puts the pivot on the position, or on position plus pivot when the anchor is ignored. For a
    // size of 100 by 50, a centred anchor and scale 2, the pivot (50, 25) scales to (100, 50), so
    // the origin is the position minus (100, 50), or minus (50, 25) when ignored.
    transform.origin = m_position + ((m_ignoresAnchor ? pivot : Point{}) - transform.apply(pivot));
    return transform;
}

Transform Node::getTransformToView() const {
    return m_parent ? m_parent->getTransformToView() * getTransformToParent() : getTransformToParent();
}

Rect Node::getBoundingBox() const {
    return getTransformToParent().apply(Rect{{}, m_contentSize});
}

Rect Node::getBoundsInView() const {
    return getTransformToView().apply(Rect{{}, m_contentSize});
}

bool Node::isShown() const {
    return m_isVisible && (!m_parent || m_parent->isShown());
}

bool Node::isShownAt(Point inView) const {
    const auto clip = getClipRect();
    return m_isVisible && (!clip || clip->contains(inView)) && (!m_parent || m_parent->isShownAt(inView));
}

bool Node::isTouchedAt(Point inView) const {
    return Rect{{}, m_contentSize}.contains(toNodeSpace(inView)) && isShownAt(inView);
}

void Node::addChild(Node* child) {
    if (!child) return;

    // Without clean-up, so actions and tasks survive the move. It must precede the new parent
    // link, which it would clear.
    child->removeFromParent(false);
    child->m_parent = this;
    insertInOrder(child);
    if (m_isOnStage) {
        const Ref<Node> entering = child;
        entering->onEnter();
        // `onEnter` may have taken the node off the stage again.
        if (entering->m_isOnStage) entering->onEnterFinished();
    }
}

void Node::addChild(Node* child, int zOrder) {
    if (child) child->setZOrder(zOrder);
    addChild(child);
}

void Node::addChild(Node* child, int zOrder, int tag) {
    if (child) child->setTag(tag);
    addChild(child, zOrder);
}

void Node::insertInOrder(Ref<Node> child) {
    // The upper bound places the child after its equals: a new 0 among 0, 0, 1 goes third. The
    // list must already be sorted.
    const auto place = std::ranges::upper_bound(m_children, child->m_zOrder, {}, &Node::getZOrder);
    m_children.insert(place, std::move(child));
}

void Node::removeChild(Node* child, bool cleanUp) {
    if (!child || child->m_parent != this) return;

    // The child may be in the middle of one of its own operations.
    child->retain();
    child->releaseLater();

    std::erase(m_children, child);
    if (child->m_isOnStage) child->onExit();
    // `onExit` may have given the child to another parent, whose link must stay.
    if (child->m_parent == this) child->m_parent = nullptr;
    if (cleanUp) child->forEachInTree(&Node::stopAllWork);
}

void Node::removeAllChildren(bool cleanUp) {
    for (Node* child : std::vector(m_children)) removeChild(child, cleanUp);
}

void Node::removeFromParent(bool cleanUp) {
    if (m_parent) m_parent->removeChild(this, cleanUp);
}

Node* Node::getChildByTag(int tag) const {
    const auto child = std::ranges::find(m_children, tag, &Node::getTag);
    return child == m_children.end() ? nullptr : child->get();
}

void Node::forEachInTree(const std::function<void(Node&)>& visitor) {
    auto child = m_children.begin();
    for (; child != m_children.end() && (*child)->m_zOrder < 0; ++child) (*child)->forEachInTree(visitor);
    visitor(*this);
    for (; child != m_children.end(); ++child) (*child)->forEachInTree(visitor);
}

void Node::setZOrder(int zOrder) {
    m_zOrder = zOrder;
    if (!m_parent) return;

    // The parent's list may hold the last reference, which the erasing drops.
    const Ref<Node> self = this;
    // Nothing is erased while `removeChild` is running the child's `onExit`, and then the child
    // must not be put back. Otherwise it lands after its equals, even if its z is unchanged.
    if (std::erase(m_parent->m_children, this) > 0) m_parent->insertInOrder(self);
}

void Node::onEnter() {
    m_isOnStage = true;
    for (Node* child : std::vector(m_children)) {
        // Skips children that a sibling's handler removed or that have entered already, and stops
        // once this node has left the stage.
        if (m_isOnStage && child->m_parent == this && !child->m_isOnStage) child->onEnter();
    }
}

void Node::onEnterFinished() {
    for (Node* child : std::vector(m_children)) {
        if (child->m_parent == this && child->m_isOnStage) child->onEnterFinished();
    }
}

void Node::onExit() {
    m_isOnStage = false;
    for (Node* child : std::vector(m_children)) {
        if (child->m_parent == this && child->m_isOnStage) child->onExit();
    }
}

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;

    // Braces evaluate in order, so the stop count is read after `start`, and a change made by
    // `start` itself does not end the run.
    m_actions.push_back(
        std::make_shared<RunningAction>(RunningAction{action, action->start(*this), action->getStopCount()}));
    if (!m_actionTick.isActive()) {
        m_actionTick = Stage::shared().getActionScheduler().schedule([this](float dt) { stepActions(dt); });
    }
    return action;
}

void Node::stopAction(const Action* action) {
    // The flag matters besides the erasing: `stepActions` may be walking a copy that still holds
    // this run.
    std::erase_if(m_actions, [action](const auto& running) { return running->isStopped |= running->action == action; });
}

void Node::stopAllActions() {
    for (const auto& running : std::exchange(m_actions, {})) running->isStopped = true;
}

int Node::getNumberOfRunningActions() const {
    return static_cast<int>(std::ranges::count_if(m_actions, [](const auto& running) { return !running->isOver(); }));
}

void Node::stepActions(float dt) {
    const Ref<Node> self = this;
    // Actions started by a step are not in the copy and wait for the next tick.
    for (const auto& running : std::vector(m_actions)) {
        if (m_isOnStage && !running->isOver() && running->step(dt, running->isStopped)) running->isStopped = true;
    }
    std::erase_if(m_actions, [](const auto& running) { return running->isOver(); });
    // One tick serves all the node's actions; `runAction` schedules it again when needed.
    if (m_actions.empty()) m_actionTick.cancel();
}

void Node::schedule(const std::string& name, std::function<void(float)> task, float interval) {
    // The node keeps the time itself, so that it stands still off stage.
    m_tasks[name] =
        Scheduler::shared().schedule([this, task = std::move(task), interval, elapsed = 0.f](float dt) mutable {
            // Off stage the test stops before adding time. With an interval of 0.5 and frames of
            // 0.2, the task runs on the third frame and receives 0.6; the excess is not carried
            // over.
            if (!m_isOnStage || (elapsed += dt) < interval) return;
            const Ref<Node> self = this;
            task(std::exchange(elapsed, 0.f));
        });
}

void Node::scheduleOnce(const std::string& name, std::function<void()> task, float delay) {
    const auto once = [this, name, task = std::move(task)](float) {
        // Comes before the task, which may then schedule the same name again without losing it.
        unschedule(name);
        task();
    };
    schedule(name, once, delay);
}

void Node::unschedule(const std::string& name) {
    m_tasks.erase(name);
}

void Node::scheduleUpdate() {
    schedule(kUpdateTask, [this](float dt) { update(dt); });
}

void Node::unscheduleUpdate() {
    unschedule(kUpdateTask);
}

void Node::stopAllWork() {
    stopAllActions();
    m_tasks.clear();
}

void Node::visit(const DrawState& parent) {
    if (!m_isVisible) return;

    // Opacities multiply: 51 of 255 under a parent at 0.5 gives 0.1.
    const DrawState own = {parent.toView * getTransformToParent(), parent.opacity * m_opacity / 255};
    // Children always follow the node's transform, but skip its opacity unless it is set to carry.
    const DrawState inherited = {own.toView, m_opacityCarriesChildren ? own.opacity : parent.opacity};
    const auto clip = getClipRect();
    if (clip) Renderer::shared().pushClip(*clip);

    auto child = m_children.begin();
    for (; child != m_children.end() && (*child)->m_zOrder < 0; ++child) (*child)->visit(inherited);
    // At zero opacity only the node's own drawing is skipped; its children may still show.
    if (own.opacity > 0) draw(own);
    for (; child != m_children.end(); ++child) (*child)->visit(inherited);

    if (clip) Renderer::shared().popClip();
}

ColorA Node::getTint(const DrawState& state) const {
    return withAlpha(m_color, static_cast<std::uint8_t>(std::lround(state.opacity * 255)));
}

}  // namespace engine
