/*
 * Builds actions out of closures. Apart from plain callbacks, a maker stores its parameters in a
 * recipe, and the node is read only once a run starts; what changes during the run lives in the
 * step that the start gives back. Timed steps share one clock, which turns seconds into progress
 * and answers the time left over, and sequences hand that time to their next part. Some steps
 * refer back into their recipe, so the action must outlive its runs.
 */
#include "engine/src/actions/Actions.h"

#include <algorithm>

#include "engine/src/actions/FrameAnimation.h"
#include "engine/src/render/SpriteFrame.h"
#include "engine/src/scene/Sprite.h"

namespace engine {
namespace {

using Step = Action::Step;
using Leftover = std::optional<float>;
using ActionList = std::vector<Ref<Action>>;

/// Seconds. Frame times add up to a hair less than a round duration, which must not cost a whole frame.
constexpr double kTimeTolerance = 1e-5;

class Recipe : public Action {
public:
    explicit Recipe(std::function<Step(Node&)> start) : m_start(std::move(start)) {}

    Step start(Node& node) const override { return m_start(node); }

private:
    std::function<Step(Node&)> m_start;
};

/// A run that hands `apply` its progress from 0 to 1.
template <class Apply>
Step over(float duration, Apply apply) {
    return [duration, apply, elapsed = 0.0](float dt, const bool&) mutable -> Leftover {
        // With a duration of 0.5 and frames of 0.2, progress goes 0.4, 0.8, 1, and the last step
        // answers 0.1.
        elapsed += dt;
        const bool isOver = elapsed + kTimeTolerance >= duration;
        // The last call gets exactly 1, so changes land on their end value, and a duration of 0
        // never reaches the division.
        apply(isOver ? 1.f : static_cast<float>(elapsed / duration));
        // The tolerance can end a run a hair early, which must not give a negative leftover.
        return isOver ? Leftover(std::max(elapsed - duration, 0.0)) : std::nullopt;
    };
}

Step move(Node& node, float duration, Point end) {
    Point start = node.getPosition();
    return over(duration, [&node, start, end, last = start](float progress) mutable {
        // Whatever moved the node since the last step shifts the whole path. On the way from 0 to
        // 100, a node at 50 that is pushed to 60 continues from 10 to 110, and is at 85 when
        // progress is 0.75.
        const Point movedByOthers = node.getPosition() - last;
        start += movedByOthers;
        end += movedByOthers;
        node.setPosition({std::lerp(start.x, end.x, progress), std::lerp(start.y, end.y, progress)});
        last = node.getPosition();
    });
}

// The start is read once, so unlike in `move`, a scale set by others during the run is overwritten
// by the next step.
Step scale(Node& node, float duration, Point end) {
    return over(duration, [&node, start = Point{node.getScaleX(), node.getScaleY()}, end](float progress) {
        node.setScaleX(std::lerp(start.x, end.x, progress));
        node.setScaleY(std::lerp(start.y, end.y, progress));
    });
}

// Takes the turn rather than an end angle, so that it can go either way and past a full circle.
Step rotate(Node& node, float duration, float start, float turn) {
    return over(duration, [&node, start, turn](float progress) { node.setRotation(start + turn * progress); });
}

Step fade(Node& node, float duration, float start, float end) {
    return over(duration, [&node, start, end](float progress) {
        // The cast drops the fraction: halfway from 0 to 255 gives 127.
        node.setOpacity(static_cast<std::uint8_t>(std::lerp(start, end, progress)));
    });
}

/// Runs, one after another, the actions that `pick` gives for 0, 1, 2... until it gives null.
/// Time that one does not need goes to the next.
template <class Pick>
Step chain(Node& node, Pick pick) {
    return [&node, pick, index = std::size_t{0}, step = Step()](float dt, const bool& isStopped) mutable -> Leftover {
        // A callback may set `isStopped` during a step, so it is checked before each pick; nothing
        // further is started then.
        while (const Action* action = isStopped ? nullptr : pick(index)) {
            // Started only when its turn comes, so that it reads the node as the previous action
            // left it.
            if (!step) step = action->start(node);
            const Leftover leftover = step(dt, isStopped);
            if (!leftover) return std::nullopt;
            dt = *leftover;
            step = nullptr;
            ++index;
        }
        return dt;
    };
}

// Takes references, since a newly made action would otherwise die at the end of the frame. Nulls
// must go because `chain` takes a null for the end.
ActionList hold(const std::vector<Action*>& actions) {
    ActionList list(actions.begin(), actions.end());
    std::erase(list, nullptr);
    return list;
}

}  // namespace

Action* moveTo(float duration, Point position) {
    return make<Recipe>([=](Node& node) { return move(node, duration, position); });
}

Action* moveBy(float duration, Point offset) {
    // The end is worked out when the run starts, so each repetition moves on from where the node
    // then is.
    return make<Recipe>([=](Node& node) { return move(node, duration, node.getPosition() + offset); });
}

Action* scaleTo(float duration, float scale) {
    return scaleTo(duration, scale, scale);
}

Action* scaleTo(float duration, float scaleX, float scaleY) {
    return make<Recipe>([=](Node& node) { return scale(node, duration, {scaleX, scaleY}); });
}

Action* rotateTo(float duration, float degrees) {
    return make<Recipe>([=](Node& node) {
        const float start = std::fmod(node.getRotation(), 360.f);
        // The remainder lies between -180 and 180. From 350 to 10 the difference of -340 becomes a
        // turn of 20, and the node ends at 370, the same angle as 10.
        return rotate(node, duration, start, std::remainder(degrees - start, 360.f));
    });
}

Action* rotateBy(float duration, float degrees) {
    return make<Recipe>([=](Node& node) { return rotate(node, duration, node.getRotation(), degrees); });
}

Action* fadeTo(float duration, std::uint8_t opacity) {
    return make<Recipe>([=](Node& node) { return fade(node, duration, node.getOpacity(), opacity); });
}

Action* fadeIn(float duration) {
    return make<Recipe>([=](Node& node) { return fade(node, duration, 0, 255); });
}

Action* fadeOut(float duration) {
    return make<Recipe>([=](Node& node) { return fade(node, duration, 255, 0); });
}

Action* blink(float duration, int blinks) {
    return make<Recipe>([=](Node& node) {
        return over(duration, [&node, blinks, wasVisible = node.isVisible()](float progress) {
            // With 2 blinks, progress 0.2 gives 0.4 and hides, 0.3 gives 0.6 and shows. The end
            // brings back the visibility from before the run; a run stopped halfway does not.
            node.setVisible(progress < 1 ? std::fmod(progress * blinks, 1.f) > 0.5f : wasVisible);
        });
    });
}

Action* delay(float duration) {
    return make<Recipe>([=](Node&) { return over(duration, [](float) {}); });
}

Action* animate(FrameAnimation* animation) {
    return make<Recipe>([animation = Ref(animation)](Node& node) {
        auto* sprite = dynamic_cast<Sprite*>(&node);
        // Zero for a node that is no sprite, a null animation, no frames or no loops; the run then
        // ends at once and passes its time on.
        const std::size_t count = sprite && animation ? animation->getFrames().size() * animation->getLoops() : 0;
        if (count == 0) return over(0, [](float) {});

        const bool restores = animation->getRestoresOriginalFrame();
        const auto show = [=, original = Ref(sprite->getFrame())](float progress) {
            const auto& frames = animation->getFrames();
            // Four frames in two loops make a count of 8, so progress 0.7 gives index 5, the
            // second frame of the second loop. Progress 1 would give 8, hence the limit.
            const std::size_t index = std::min(static_cast<std::size_t>(progress * count), count - 1);
            SpriteFrame* frame = progress == 1 && restores ? original : frames[index % frames.size()];
            if (frame != sprite->getFrame()) sprite->setFrame(frame);
        };
        return over(count * animation->getDelayPerFrame(), show);
    });
}

Callback* call(std::function<void()> function) {
    return make<Callback>(std::move(function));
}

Action* sequence(const std::vector<Action*>& actions) {
    return make<Recipe>([list = hold(actions)](Node& node) {
        return chain(node, [&list](std::size_t index) { return index < list.size() ? list[index].get() : nullptr; });
    });
}

Action* together(const std::vector<Action*>& actions) {
    return make<Recipe>([list = hold(actions)](Node& node) -> Step {
        std::vector<Step> steps;
        for (const Action* action : list) steps.push_back(action->start(node));
        return [steps](float dt, const bool& isStopped) mutable -> Leftover {
            float leftover = dt;
            for (Step& step : steps) {
                if (!step || isStopped) continue;
                if (const Leftover own = step(dt, isStopped)) {
                    // The part that ends last has the least time left. Parts of 0.2 and 0.5
                    // seconds in a frame of 0.6 leave 0.4 and 0.1, so 0.1 is answered.
                    leftover = std::min(leftover, *own);
                    step = nullptr;
                }
            }
            // Ended steps are empty, so the run goes on while one is left. An empty list ends at
            // once with all its time.
            return std::ranges::any_of(steps, &Step::operator bool) ? std::nullopt : Leftover(leftover);
        };
    });
}

Action* repeat(Action* action, int times) {
    // The same action can stand in the list many times because each start makes a separate run.
    // Zero or negative times give an empty sequence.
    return sequence(std::vector(std::max(times, 0), action));
}

Action* repeatForever(Action* action) {
    return make<Recipe>([round = Ref(sequence({action}))](Node& node) -> Step {
        return [&node, &round, step = round->start(node)](float dt, const bool& isStopped) mutable -> Leftover {
            // At most one new round a frame, so that a round that takes no time cannot hang it.
            if (const Leftover leftover = step(dt, isStopped)) {
                step = round->start(node);
                // The new round gets the leftover only if the old one used some time. If it ends
                // within this frame too, the rest of the time is dropped and a fresh round waits
                // for the next frame.
                if (*leftover < dt && step(*leftover, isStopped)) step = round->start(node);
            }
            return std::nullopt;
        };
    });
}

}  // namespace engine
