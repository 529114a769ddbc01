/*
 * Stacks picture layers into a character and gives its parts looping motions. Each layer fills the
 * same rectangle and takes its pivot from its sprite, so a rotation turns the part about its own
 * joint.
 */
#include "Game/Theme/Puppet.h"

#include "Engine/Animation/Tweens.h"
#include "Game/Tessarin/Core/Art.h"
#include "Game/Theme/Motion.h"

namespace Orvak::Velmora {
namespace {

using namespace Engine;
using Tessarin::Art::Picture;

std::function<void()> Swap(Ui::ImageWidget& image, Sprite from, Sprite to) {
    // The image changes only while it still shows the expected sprite, so a picture set by other
    // code survives the blink. The sprites are copied, but the image is held by reference and must
    // outlive the callback.
    return [&image, from, to] {
        if (image.Sprite() == from) image.SetSprite(to);
    };
}

void Wave(Object& arm) {
    // Keys are seconds and degrees. The arm reaches 80 three times between 0.9 and 1.7 s, is down
    // at 2.1 s and rests until 5 s. The first and last keys are equal, so the loop restarts
    // without a jump.
    Tweens::Keyframes(arm,
        {{0, 0}, {0.6f, 0}, {0.9f, 80}, {1.1f, 55}, {1.3f, 80}, {1.5f, 55}, {1.7f, 80}, {2.1f, 0}, {5, 0}},
        [&arm](float degrees) { arm.SetRotation(degrees); })
        .SetLoops(Tween::Forever);
}

} // namespace

Ui::Node Puppet::Layer(std::string_view picture, Ui::ImageRef* ref) {
    const Sprite sprite = Picture(picture);
    return Ui::Image{.ref = ref, .sprite = sprite}.Fill().Pivot(sprite.Pivot());
}

Ui::Node Puppet::BlinkingLayer(std::string_view picture, Ui::ImageRef* ref) {
    const Sprite open = Picture(picture);
    const Sprite closed = Picture(std::string(picture) + "Blink");
    // The length of the name keeps two characters from blinking in step, without drawing on the game's random numbers.
    const float pause = 2 + 0.2f * static_cast<float>(picture.size());
    return Layer(picture, ref).Then([=](Object& object) {
        auto& image = *object.Get<Ui::ImageWidget>();
        Sequence(object)
            .AppendInterval(pause)
            .AppendCallback(Swap(image, open, closed))
            .AppendInterval(0.14f)
            .AppendCallback(Swap(image, closed, open))
            .AppendInterval(0.5f)
            .SetLoops(Tween::Forever);
    });
}

Ui::Node Puppet::WavingFox(float width) {
    // The head carries two loops that do not clash, since blinking swaps the sprite and swaying
    // turns the object. Children are listed from back to front.
    return Ui::Box{
        .children =
            {
                Layer("Fox/Tail").Then(Motion::Sway(7, 1.3f)),
                Layer("Fox/Body"),
                Layer("Fox/ArmLeft").Then(Motion::Sway(4, 2.6f)),
                Layer("Fox/ArmRight").Then(&Wave),
                BlinkingLayer("Fox/Head").Then(Motion::Sway(3, 3.4f)),
            },
    }
        .Size(width, width * 1.1f);
}

} // namespace Orvak::Velmora
