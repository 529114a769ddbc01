/*
 * Places colliders in an Application, advances it by fixed steps and compares the Entered events,
 * logged as "self>other", with the expected order. The queries are tested apart from the events,
 * mostly without any step, since they must see a change of position or scale at once.
 */
#include "Engine/Physics/Physics.h"

#include "Engine/Scene/Application.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Time.h"
#include "support/RunFixture.h"

#include <gmock/gmock.h>

namespace Orvak::Engine {
namespace {

using testing::ElementsAre;

class PhysicsTest : public Testing::RunFixture {
protected:
    template <class Shape, class Size>
    Collider& Place(const std::string& name, Vec2 position, Size size) {
        Object& object = Object::Create(name);
        object.SetPosition(position);
        auto& collider = object.Add<Shape>(size);
        // The name is captured by value, as the handler runs long after the caller's temporary
        // string is gone.
        collider.Entered.Add([this, name](Collider& other) { _reports.push_back(name + '>' + other.Owner().Name()); });
        return collider;
    }

    void Step(int count = 1) {
        while (count-- > 0) _application.Step(Time::FixedDelta);
    }

    // Stands before the application and so outlives it, because the handlers write to this list.
    std::vector<std::string> _reports;
    Application _application;
};

// The shot, 0.2 in radius, climbs along x = 0. The neighbour's edge and the corner's side both lie
// at x = 0.4, so it misses them. It overlaps the ball from y = 1.3 to 2.7, which takes several
// steps but gives one report per side.
TEST_F(PhysicsTest, AFlyingColliderMeetsEachOtherOnceAndBothHearOfIt) {
    Place<CircleCollider>("ball", {0, 2}, 0.5f);
    Place<CircleCollider>("neighbour", {0.9f, 2}, 0.5f);
    Place<BoxCollider>("top", {0, 4}, Vec2{10, 1});
    Place<BoxCollider>("corner", {0.9f, 6}, Vec2{1, 1});
    Collider& shot = Place<CircleCollider>("shot", {}, 0.2f);
    shot.SetMoving(true);
    shot.Owner().Add<Body>().SetVelocity({0, 10});

    Step(50);
    EXPECT_THAT(_reports, ElementsAre("shot>ball", "ball>shot", "shot>top", "top>shot"));
    // Ten units in 50 steps make 0.2 a step, so the tolerance is about one step.
    EXPECT_NEAR(shot.Owner().Position().y, 10, 0.21f);
}

// The overlap with "near" is 1 - 0.6 = 0.4, with "far" 0.1, so depth beats order of creation.
// Switching the shot off drops the pair with "far", but "near" still hears of its own.
TEST_F(PhysicsTest, TheDeepestOverlapComesFirstAndMayCallOffTheRest) {
    Place<CircleCollider>("far", {0.9f, 0}, 0.5f);
    Place<CircleCollider>("near", {-0.6f, 0}, 0.5f);
    Collider& shot = Place<CircleCollider>("shot", {}, 0.5f);
    shot.SetMoving(true);
    shot.Entered.Add([&](Collider&) { shot.Owner().SetActive(false); });

    Step(3);
    EXPECT_THAT(_reports, ElementsAre("shot>near", "near>shot"));
}

TEST_F(PhysicsTest, QueriesSeeRunningCollidersWhereTheyAreNow) {
    Collider& ball = Place<CircleCollider>("ball", {0, 5}, 0.5f);
    Collider& wall = Place<BoxCollider>("wall", {3.5f, 0}, Vec2{1, 20});
    ball.Owner().SetScale(2);

    // Scaled by 2, the ball has radius 1 and its lowest point at y = 4. Directions need not have
    // unit length: {3, 4} meets the wall's face x = 3 at (3, 4), a distance of 5. A ray that
    // starts inside a collider hits at its origin, and one without direction hits nothing.
    EXPECT_EQ(Physics::Raycast({}, {0, 3}).value().point, (Vec2{0, 4}));
    EXPECT_NEAR(Physics::Raycast({}, {3, 4}).value().distance, 5, 1e-4f);
    EXPECT_EQ(Physics::Raycast({0, 5.5f}, {1, 0}).value().point, (Vec2{0, 5.5f}));
    EXPECT_FALSE(Physics::Raycast({}, {0, 1}, 3.9f));
    EXPECT_FALSE(Physics::Raycast({}, {-1, -1}));
    EXPECT_FALSE(Physics::Raycast({}, {}));
    EXPECT_EQ(Physics::OverlapPoint({3.1f, -9}), &wall);

    ball.SetEnabled(false);
    wall.Owner().Destroy();
    // Destroy takes effect at the end of a frame, so the wall needs this step to be gone.
    Step();
    EXPECT_EQ(Physics::OverlapPoint({0, 5}), nullptr);
    EXPECT_FALSE(Physics::Raycast({}, {1, 0}));
}

} // namespace
} // namespace Orvak::Engine
