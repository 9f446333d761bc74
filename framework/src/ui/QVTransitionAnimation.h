#pragma once

#include <string>

#include "engine/src/scene/Node.h"

namespace qv {

class QVTransitionAnimation;

class QVTransitionAnimationProtocol {
public:
    virtual void onTransitionAnimationMiddle(QVTransitionAnimation* animation, const std::string& name) = 0;
    virtual void onTransitionAnimationEnd(QVTransitionAnimation* animation, const std::string& name) = 0;

protected:
    ~QVTransitionAnimationProtocol() = default;
};

/// Turns view 1 into view 2 like a card turned over. While it runs, it keeps itself alive.
class QVTransitionAnimation : public engine::Object {
public:
    static QVTransitionAnimation* create() { return engine::make<QVTransitionAnimation>(); }
    static QVTransitionAnimation* create(QVTransitionAnimationProtocol* delegate, float duration, engine::Node* view1,
                                         engine::Node* view2);

    /// The two views must be children of one parent. The listener is given `name` at the middle and at the end.
    void launchAnimation(std::string name);

    /// Seconds, for the whole flip.
    float getDuration() const { return m_duration; }
    void setDuration(float duration) { m_duration = duration; }
    /// Borrowed.
    QVTransitionAnimationProtocol* getDelegate() const { return m_delegate; }
    void setDelegate(QVTransitionAnimationProtocol* delegate) { m_delegate = delegate; }
    engine::Node* getView1() const { return m_view1; }
    void setView1(engine::Node* view) { m_view1 = view; }
    engine::Node* getView2() const { return m_view2; }
    void setView2(engine::Node* view) { m_view2 = view; }
    const std::string& getName() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }

private:
    /// Takes both views to these horizontal scales in half the duration, and then calls `next`.
    void playHalf(float scale1, float scale2, void (QVTransitionAnimation::*next)());
    void launchSecondPart();
    void animationFinished();

    float m_duration = 0;
    QVTransitionAnimationProtocol* m_delegate = nullptr;
    engine::Ref<engine::Node> m_view1;
    engine::Ref<engine::Node> m_view2;
    std::string m_name;
};

}  // namespace qv
