/*
 * Hides a scene change behind a coloured cover on a canvas that outlives the scene. LoadLevel
 * starts the routine; Run fades the cover in, loads the scene while its clock is held, waits for
 * the pictures, then releases the clock and fades out.
 */
#include "Game/Tessarin/Screens/Transition.h"

#include "Engine/Scene/Application.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/Time.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Ui.h"

namespace Orvak::Tessarin {

void Transition::LoadLevel(std::string scene, float duration, Color color) {
    // The flag is true from creation until just before the load, so a transition that is already
    // fading out does not block the next one.
    if (std::ranges::any_of(Engine::Scene::Current().FindAll<Transition>(), &Transition::_leaving)) return;
    Engine::Object& canvas = Ui::Canvas::Create("TransitionCanvas", SortingOrder).Owner();
    canvas.KeepAcrossScenes();
    const Ui::Node cover = Ui::Shape{.style = {.color = color}}.Fill().Opacity(0).BlocksTouches().Named("Transition");
    auto& transition = Ui::Append(canvas, cover).Add<Transition>();
    transition.StartRoutine(transition.Run(std::move(scene), duration));
}

Task<> Transition::Run(std::string scene, float duration) {
    co_await Fade(0, 1, duration / 2);
    _leaving = false;
    // The new scene's clock stands still until the player can see it.
    Engine::Application::Current().HoldScene(LongestHold);
    Engine::Scene::Current().Load(scene);
    co_await HoldWhilePreparing();
    Engine::Application::Current().ReleaseScene();
    co_await Fade(1, 0, duration / 2);
    Owner().Parent()->Destroy();
}

Task<> Transition::HoldWhilePreparing() {
    Engine::Application& app = Engine::Application::Current();
    // At least one Prepare and one frame come before the test, and the end of the hold stops the
    // wait even if pictures are still being made.
    do {
        app.Prepare();
        co_await NextFrame();
    } while (app.IsPreparing() && app.IsSceneHeld());
}

Task<> Transition::Fade(float from, float to, float seconds) {
    float elapsed = 0;
    while (elapsed < seconds) {
        Owner().Element()->SetOpacity(Lerp(from, to, elapsed / seconds));
        co_await NextFrame();
        elapsed += Engine::Time::Delta();
    }
    // The loop stops short of the target: over 0.5 seconds at 0.25 a frame it sets only 0 and the
    // halfway value. This sets the exact end, also for a duration of 0.
    Owner().Element()->SetOpacity(to);
    co_await EndOfFrame();
}

void SetFps::Start() {
    Engine::Application::Current().SetTargetFrameRate(_fps);
}

} // namespace Orvak::Tessarin
