/*
 * Checks how a pool hands out, takes back and resets its copies. The fixture builds one pool under
 * a root object, and two tests add a second pool beside it. The timed test moves the clock itself
 * by stepping the application.
 */
#include "Game/Tessarin/Core/ObjectPool.h"

#include "Engine/Scene/Application.h"
#include "support/RunFixture.h"

namespace Orvak::Tessarin {
namespace {

using Engine::Object;

class ObjectPoolTest : public Testing::RunFixture {
protected:
    Engine::Application application;
    Object& root = Object::Create("Pools");
    ObjectPool& pool = ObjectPool::Create(root, "Thing", [](Object&) {});
};

TEST_F(ObjectPoolTest, HandsOutTheLongestIdleCopyAndEachOnlyOnce) {
    Object& first = pool.GetObject();
    Object& second = pool.GetObject();
    // `second` comes back twice but must queue once, or the third GetObject below would give it
    // out while it is in use.
    for (Object* returned : {&second, &first, &second}) pool.ReturnObject(*returned);

    EXPECT_EQ(&pool.GetObject(), &second);
    EXPECT_EQ(&pool.GetObject(), &first);
    EXPECT_NE(&pool.GetObject(), &second);
}

TEST_F(ObjectPoolTest, AResetAlsoSendsBackWhatRidesOnACopy) {
    ObjectPool& riders = ObjectPool::Create(root, "Rider", [](Object&) {});
    Object& carrier = pool.GetObject();
    Object& rider = riders.GetObject();
    carrier.SetParent(&root);
    // The rider belongs to the other pool, so resetting the carrier's pool has to return it to
    // `riders`.
    rider.SetParent(&carrier);

    pool.Reset();
    EXPECT_FALSE(carrier.IsActive());
    EXPECT_TRUE(carrier.Children().empty());
    EXPECT_EQ(&riders.GetObject(), &rider);
}

TEST_F(ObjectPoolTest, AnAutoKillCopyReturnsAfterEachActivation) {
    ObjectPool& timed = ObjectPool::Create(root, "Effect", [](Object& copy) { copy.Add<AutoKillPooled>(0.5f); });
    for (int round = 0; round < 2; ++round) {
        const Object& copy = timed.GetObject();
        // 0.3 s is short of the 0.5 s limit and 0.6 s is past it; the second round shows that the
        // time counts afresh.
        application.Step(0.3f);
        EXPECT_TRUE(copy.IsActive());
        application.Step(0.3f);
        EXPECT_FALSE(copy.IsActive());
    }
}

} // namespace
} // namespace Orvak::Tessarin
