/*
 * Imitates a card flip by scaling two views horizontally, in two halves of equal length. The first
 * half narrows view 1, and view 2 behind it, to nothing; at the middle the listener is told and
 * view 1 is hidden, and the second half widens view 2 to full size. Both views and the duration
 * must be set before the launch.
 */
#include "framework/src/ui/QVTransitionAnimation.h"

#include "engine/src/actions/Actions.h"
#include "engine/src/core/Log.h"

namespace qv {

QVTransitionAnimation* QVTransitionAnimation::create(QVTransitionAnimationProtocol* delegate, float duration,
                                                     engine::Node* view1, engine::Node* view2) {
    QVTransitionAnimation* animation = create();
    animation->setDelegate(delegate);
    animation->setDuration(duration);
    animation->setView1(view1);
    animation->setView2(view2);
    return animation;
}

void QVTransitionAnimation::launchAnimation(std::string name) {
    // With a view missing nothing starts, so the listener hears neither the middle nor the end.
    if (!engine::expect(m_view1 && m_view2)) return;
    setName(std::move(name));
    m_view2->setVisible(true);
    m_view2->setScaleX(-1);

    // View 2 goes one step behind view 1. From order 0, view 1 moves to 1 and view 2 to 0, and the
    // middle swaps them.
    if (m_view1->getZOrder() < 1) m_view1->setZOrder(m_view1->getZOrder() + 1);
    m_view2->setZOrder(m_view1->getZOrder() - 1);
    playHalf(0, 0, &QVTransitionAnimation::launchSecondPart);
}

void QVTransitionAnimation::launchSecondPart() {
    if (m_delegate) m_delegate->onTransitionAnimationMiddle(this, m_name);
    if (const int z = m_view1->getZOrder(); z > 0) {
        m_view1->setZOrder(z - 1);
        m_view2->setZOrder(z);
    }
    // View 1 still runs on to scale -1 while hidden, so it ends mirrored.
    m_view1->setVisible(false);
    playHalf(-1, 1, &QVTransitionAnimation::animationFinished);
}

void QVTransitionAnimation::animationFinished() {
    if (m_delegate) m_delegate->onTransitionAnimationEnd(this, m_name);
}

void QVTransitionAnimation::playHalf(float scale1, float scale2, void (QVTransitionAnimation::*next)()) {
    const float half = m_duration / 2;
    m_view1->runAction(engine::scaleTo(half, scale1, m_view1->getScaleY()));
    // Only view 2's sequence carries `next`, so each half leads on once.
    m_view2->runAction(engine::sequence({engine::scaleTo(half, scale2, m_view2->getScaleY()),
                                         engine::call([self = engine::Ref(this), next] { (*self.*next)(); })}));
}

}  // namespace qv
