/*
 * Moves a target and checks how far the camera shifts its planes in answer. Planes keep the shift
 * between updates, so the order of the follow calls is part of each test.
 */
#include "engine/tests/support/EngineTest.h"
#include "game/src/gameplay/camera/CameraManager.h"

namespace plumeo {
namespace {

using engine::Node;
using engine::Point;

class CameraTest : public engine::EngineTest {
protected:
    CameraTest() {
        // A start away from zero shows that the shift is added to it and that x is left alone.
        m_sky->setPosition({7, 30});
        m_camera.loadTarget(m_target);
        m_camera.addPlan(m_front, 5, /*isForeground=*/true);
        m_camera.addPlan(m_back, 2, /*isForeground=*/false);
        m_camera.addFixedPlanX(m_sky, 4);
    }

    void follow(Point target) {
        m_target->setPosition(target);
        m_camera.update();
    }

    engine::Ref<Node> m_target = engine::makeRef<Node>();
    engine::Ref<Node> m_front = engine::makeRef<Node>();
    engine::Ref<Node> m_back = engine::makeRef<Node>();
    engine::Ref<Node> m_sky = engine::makeRef<Node>();
    CameraManager m_camera;
};

TEST_F(CameraTest, DeeperPlanesMoveLessAndNoneRisesAboveItsStart) {
    follow({100, 320});
    follow({510, 100});
    EXPECT_EQ(m_front->getPosition(), Point{});

    // The front plane's -100 puts the target at 530 in the view. Back at 490 it settles at -60,
    // which puts it at 430. Between those two the planes rest, as at 510. Upwards, 520 - 320 gives
    // 200, of which the sky takes a quarter: 30 - 50 = -20.
    follow({630, 520});
    EXPECT_EQ(m_front->getPosition(), (Point{-100, -200}));
    EXPECT_EQ(m_back->getPosition(), (Point{-50, -100}));
    EXPECT_EQ(m_sky->getPosition(), (Point{7, -20}));

    follow({490, 100});
    EXPECT_EQ(m_front->getPosition(), (Point{-60, 0}));
    EXPECT_EQ(m_sky->getPosition(), (Point{7, 30}));

    m_camera.reset();
    follow({100, 100});
    EXPECT_EQ(m_front->getPosition(), Point{});
}

TEST_F(CameraTest, ARemovedPlaneIsLetGo) {
    follow({630, 100});
    m_camera.removePlan(m_front);
    // Only the fixture's own reference is left.
    EXPECT_EQ(m_front->getReferenceCount(), 1);

    follow({630, 100});
    EXPECT_EQ(m_front->getPositionX(), -100);
    // With the front plane present, 630 moves this plane by -50; without it, by the full -100.
    EXPECT_EQ(m_back->getPositionX(), -100);
}

}  // namespace
}  // namespace plumeo
