/*
 * Checks where the particles of a burst are before it starts and after it ends, by moving its
 * animation by hand. Positions in the layout are offsets from the centre of the area, here (200,
 * 400), so {100, -40} ends at (300, 360) and {-60, 80} at (140, 480).
 */
#include "Pelto/UI/Particles/ParticleEngine.h"

#include "Pelto/UI/Animation/AnimationController.h"
#include "support/SceneFixture.h"

namespace Orvak::Pelto::UI {
namespace {

using ParticleEngineTest = Testing::SceneFixture;

TEST_F(ParticleEngineTest, ParticlesWaitAtTheCentreAndThenBurstToTheirPlaces) {
    const ParticlePositions layout{
        {.Position = {100, -40}, .Angle = 30, .Scale = 2, .Alpha = 0.5f, .AllowRandomInterval = false},
        {.Position = {-60, 80}},
    };
    AnimationController animation(0, 1, 1);
    ParticleEngineController controller(animation);
    Engine::Handle<ParticleEngine> engine;
    Show(Ui::Embed(&engine, layout).Fill());
    // The second set replaces the first.
    engine->Setup(controller, {});
    engine->Setup(controller, {});
    Step();
    const auto particles = engine->Owner().Children();
    ASSERT_EQ(particles.size(), 2u);

    animation.Forward();
    // At this point the particle is still invisible at the centre. Only the first one is checked,
    // as it has its random interval switched off.
    animation.Update(0.69f);
    EXPECT_EQ(particles[0]->Position(), (Vec2{200, 400}));
    EXPECT_EQ(particles[0]->Element()->Opacity(), 0);

    animation.Update(1);
    EXPECT_LT(Distance(particles[0]->Position(), {300, 360}), 0.01f);
    EXPECT_LT(Distance(particles[1]->Position(), {140, 480}), 0.01f);
    EXPECT_NEAR(particles[0]->Rotation(), 30, 0.01);
    EXPECT_NEAR(particles[0]->Scale().x, 2, 0.01);
    EXPECT_NEAR(particles[0]->Element()->Opacity(), 0.5, 0.01);
}

} // namespace
} // namespace Orvak::Pelto::UI
