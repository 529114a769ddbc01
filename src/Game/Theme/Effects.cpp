/*
 * Describes particle effects as plain data and wraps each in a node centred on its parent. The
 * three bursts do not play when enabled, so the caller needs the handle to start them. `Twinkle`
 * emits at a steady rate instead and hands out no handle.
 */
#include "Game/Theme/Effects.h"

#include "Game/Tessarin/Core/Art.h"
#include "Game/Theme/Theme.h"

namespace Orvak::Velmora {
namespace {

using Tessarin::Art::Picture;

Ui::Node Emitter(const Engine::ParticleEffect& effect, Effects::Ref* ref) {
    return Ui::Embed<Engine::ParticleSystem>(ref, effect).Anchor(Ui::At::Center);
}

} // namespace

Ui::Node Effects::Fountain(std::string_view picture, Ref* ref) {
    // The directions span 40 degrees to either side of straight up. Leaving drag aside, a piece
    // launched upwards at 360 peaks after 0.45 s, 81 units up, and is back at its starting height
    // after 0.9 s.
    const Engine::ParticleEffect effect{
        .sprite = Picture(picture),
        .burst = 16,
        .lifetime = {0.7f, 1.1f},
        .direction = {50, 130},
        .speed = {180, 360},
        .gravity = {0, -800},
        .size = {16, 28},
        .spin = {-240, 240},
        .playsWhenEnabled = false,
    };
    return Emitter(effect, ref);
}

Ui::Node Effects::StarBurst(Ref* ref) {
    // Strong drag against light gravity lets the stars shoot out, slow down and sink a little
    // while they shrink to 0.4 of their size.
    const Engine::ParticleEffect effect{
        .sprite = Picture("Effects/Star"),
        .colors = {Theme::Sun, Colors::White, Color::Rgb(0xFFA51F)},
        .burst = 16,
        .radius = 14,
        .lifetime = {0.5f, 0.9f},
        .speed = {110, 260},
        .gravity = {0, -120},
        .drag = 3,
        .size = {9, 20},
        .endScale = 0.4f,
        .spin = {-300, 300},
        .playsWhenEnabled = false,
    };
    return Emitter(effect, ref);
}

Ui::Node Effects::Confetti(Ref* ref) {
    // The pieces start across a wide, flat area at random angles, and the broad range of speeds
    // pulls them apart so that the burst does not move as one clump.
    const Engine::ParticleEffect effect{
        .sprite = Picture("Effects/Confetti"),
        .colors = {Theme::Sun, Theme::Coral, Color::Rgb(0x17B5D6), Color::Rgb(0x58C93F), Color::Rgb(0xFF94CF)},
        .burst = 80,
        .area = {160, 20},
        .lifetime = {1.8f, 3},
        .direction = {35, 145},
        .speed = {250, 750},
        .gravity = {0, -380},
        .drag = 2,
        .size = {8, 14},
        .rotation = {0, 360},
        .spin = {-420, 420},
        .playsWhenEnabled = false,
    };
    return Emitter(effect, ref);
}

Ui::Node Effects::Twinkle(Vec2 area, float perSecond) {
    // With the default of 4 per second and a mean life of 0.95 s, about four sparks are alive at
    // once; that number grows in proportion to `perSecond`.
    const Engine::ParticleEffect effect{
        .sprite = Picture("Effects/Spark"),
        .rate = perSecond,
        .area = area,
        .lifetime = {0.7f, 1.2f},
        .speed = {0, 6},
        .size = {8, 18},
        .spin = {-60, 60},
        .fadeIn = 0.4f,
        .fadeOut = 0.5f,
        .followsObject = true,
    };
    return Emitter(effect, nullptr);
}

} // namespace Orvak::Velmora
