/*
 * Dresses an object as a one-shot burst by stacking two kinds of parts on it: pictures that swell
 * and fade, and clouds of particles. The Build functions pick shapes, tints and numbers for a kind
 * of thing, and the Add helpers turn those into components. A flash starts over whenever it is
 * enabled, so a finished object can be switched off and used again without being rebuilt. The
 * parts run side by side, and the slowest of them decides how long the whole effect lasts.
 */
#include "Game/Tessarin/Effects/EffectTemplates.h"

#include "Engine/Animation/Tweens.h"
#include "Engine/World/ParticleSystem.h"
#include "Engine/World/SpriteRenderer.h"
#include "Game/Tessarin/Core/Art.h"

namespace Orvak::Tessarin {
namespace {

using namespace Engine;

constexpr Color Sun = Color::Rgb(0xFFD035);
constexpr Color Flame = Color::Rgb(0xFF8A2B);
constexpr Color Sky = Color::Rgb(0x8FEBFF);
constexpr Color Dust = Color::Rgb(0xD9D2C8);
constexpr Color Violet = Color::Rgb(0x9B5CF0);
constexpr Color Honey = Color::Rgb(0xFFB92E);

/// A picture that grows and fades.
class Flash final : public Component {
public:
    Flash(SpriteRenderer& picture, Vec2 from, Vec2 to, float seconds)
        : _picture(picture), _from(from), _to(to), _seconds(seconds) {}

private:
    // Runs at each activation, not just the first. The last run left the picture at full size and
    // fully transparent, so Show(0) puts it back to the start before the tween takes its first
    // step.
    void OnEnabled() override {
        Show(0);
        // The tween stays linear because Show bends the progress itself, with one curve for the
        // size and another for the fade. Any other ease here would be applied on top of both.
        Tweens::Progress(*this, _seconds, [this](float t) { Show(t); }).SetEase(Ease::Linear);
    }

    // The tween's callback holds `this`, so it must not run on once the flash is switched off.
    // Killing it also means that the next activation has a single tween driving the picture.
    void OnDisabled() override { Tweens::Kill(*this); }

    // Size runs ahead of the fade. Halfway, at t = 0.5, the picture has covered 0.875 of its
    // growth but still has an alpha of 0.75; most of the fading falls into the second half.
    void Show(float t) {
        Owner().SetScale(Lerp(_from, _to, Evaluate(Ease::OutCubic, t)));
        // Replaces the alpha alone, so the tint that AddFlash set survives from run to run.
        _picture.SetColor(_picture.Color().WithAlpha(1 - t * t));
    }

    SpriteRenderer& _picture;
    Vec2 _from;
    Vec2 _to;
    float _seconds;
};

Sprite Shape(const std::string& name) {
    return Art::Picture("Effects/" + name);
}

// Here `from` and `to` are scale factors for each axis, not world units, which lets a shape
// stretch in one direction while it shrinks in the other.
void AddFlash(Object& effect, const std::string& shape, Color tint, Vec2 from, Vec2 to, float seconds) {
    SpriteRenderer& picture = Art::Show(effect, Shape(shape), Art::Layer::Effect);
    picture.SetColor(tint);
    // Flash scales its own owner, so it has to sit on the object that carries the picture rather
    // than on `effect`, whose other parts would otherwise be scaled too if the two differ.
    picture.Owner().Add<Flash>(picture, from, to, seconds);
}

/// A round flash that grows to `width` world units.
void AddFlash(Object& effect, const std::string& shape, Color tint, float width, float seconds) {
    // Turns the wanted width into a scale, so the art can change resolution without changing the
    // effect. A sprite 2 units wide and a width of 1.05 give 0.525, and the flash starts at 0.35
    // of that, about 0.18. The sprite must have a width above zero.
    const float scale = width / Shape(shape).Bounds().width;
    AddFlash(effect, shape, tint, Vec2{scale, scale} * 0.35f, {scale, scale}, seconds);
}

// Sets the two fields that all particle parts here share, overriding what the caller put there.
// The description is taken by value, so it can be changed and then moved into the component.
void AddParticles(Object& effect, ParticleEffect particles) {
    particles.followsObject = true;
    particles.sortingOrder = static_cast<int>(Art::Layer::Effect);
    effect.Add<ParticleSystem>(std::move(particles));
}

/// Pieces that are thrown out and fall.
void AddDebris(
    Object& effect, const std::string& shape, int count, Between size, std::vector<Color> colors = {Colors::White}) {
    // The strong downward gravity is what sets debris apart from sparks, which get none, and from
    // smoke, which drifts up.
    AddParticles(effect, {.sprite = Shape(shape),
                             .colors = std::move(colors),
                             .burst = count,
                             .radius = 0.15f,
                             .lifetime = {0.4f, 0.7f},
                             .speed = {1.6f, 3.4f},
                             .gravity = {0, -8},
                             .drag = 1.8f,
                             .size = size,
                             .endScale = 0.45f,
                             .rotation = {0, 360},
                             .spin = {-320, 320}});
}

/// Stars that shoot out to about `reach` and hang there.
void AddSparks(Object& effect, int count, float reach, std::vector<Color> colors) {
    // Drag and lifetime are fixed and just the launch speed follows `reach`: 0.5 gives speeds of
    // 1.5 to 3, and 2 gives 6 to 12. Changing the drag would therefore change how far all sparks
    // get, whatever reach they ask for.
    AddParticles(effect, {.sprite = Shape("Spark"),
                             .colors = std::move(colors),
                             .burst = count,
                             .radius = 0.12f,
                             .lifetime = {0.35f, 0.65f},
                             .speed = {3 * reach, 6 * reach},
                             .drag = 5,
                             .size = {0.16f, 0.34f},
                             .endScale = 0.3f,
                             .spin = {-200, 200}});
}

void AddSmoke(Object& effect, int count, float reach, Color color) {
    // The gravity points up and the end scale is above 1, so puffs rise and swell while they fade.
    // Their launch speed grows with `reach` as it does for sparks.
    AddParticles(effect, {.sprite = Shape("Puff"),
                             .colors = {color},
                             .burst = count,
                             .radius = 0.12f,
                             .lifetime = {0.4f, 0.7f},
                             .speed = {2 * reach, 4 * reach},
                             .gravity = {0, 0.8f},
                             .drag = 4,
                             .size = {0.28f, 0.45f},
                             .endScale = 1.5f,
                             .rotation = {0, 360},
                             .spin = {-60, 60},
                             .fadeOut = 0.7f});
}

// The braced pairs select the AddFlash that takes scales: both beams stretch from 1 to 7 along the
// row while their height shrinks, the yellow one staying thinner than the orange one.
void BuildRowSweep(Object& effect) {
    AddFlash(effect, "Beam", Flame, {1, 2.4f}, {7, 1.7f}, 0.7f);
    AddFlash(effect, "Beam", Sun, {1, 1.3f}, {7, 0.8f}, 0.7f);
    // One burst for each way along the row, since a burst covers a single range of angles: -4 to 4
    // degrees, then 176 to 184.
    for (const float direction : {0.0f, 180.0f}) {
        AddParticles(effect, {.sprite = Shape("Spark"),
                                 .colors = {Sun, Colors::White},
                                 .burst = 12,
                                 .lifetime = {0.45f, 0.8f},
                                 .direction = {direction - 4, direction + 4},
                                 .speed = {3, 14},
                                 .drag = 2,
                                 .size = {0.2f, 0.42f},
                                 .endScale = 0.4f,
                                 .spin = {-200, 200}});
    }
}

} // namespace

void EffectTemplates::Build(Object& effect, ColorBubbleType type) {
    const Color tint = Art::TintOf(type);
    const Color pale = Lerp(tint, Colors::White, 0.45f);
    AddFlash(effect, "Burst", tint, 1.05f, 0.26f);
    AddFlash(effect, "Ring", Colors::White, 1.0f, 0.3f);
    // The plain tint stands twice in the list so that it outweighs the pale one among the pieces.
    AddDebris(effect, "Dot", 8, {0.1f, 0.2f}, {tint, tint, pale});
    AddSparks(effect, 3, 0.5f, {Colors::White, pale});
}

void EffectTemplates::Build(Object& effect, BlockerBubbleType type) {
    // Each case leaves the function by returning a void call, so none runs into the next. There is
    // no default: a new kind gets no parts until it has a case here.
    switch (type) {
    case BlockerBubbleType::Stone:
        AddSmoke(effect, 5, 0.4f, Dust);
        return AddDebris(effect, "StoneChip", 8, {0.16f, 0.3f});
    case BlockerBubbleType::IronBubble: return AddSparks(effect, 8, 0.6f, {Colors::White, Dust});
    case BlockerBubbleType::VoidBubble:
        AddFlash(effect, "Glow", Violet, 1.5f, 0.45f);
        AddFlash(effect, "Ring", Colors::White, 1.1f, 0.4f);
        return AddSparks(effect, 8, 0.55f, {Violet, Colors::White});
    case BlockerBubbleType::StickyBubble:
        AddFlash(effect, "Burst", Honey, 1.1f, 0.3f);
        return AddDebris(effect, "HoneyDrop", 9, {0.14f, 0.26f});
    }
}

void EffectTemplates::Build(Object& effect, BoosterBubbleType type) {
    switch (type) {
    case BoosterBubbleType::Bomb:
        AddSmoke(effect, 10, 1, Dust);
        AddFlash(effect, "Blast", Colors::White, 2.1f, 0.4f);
        AddFlash(effect, "Ring", Sun, 2.8f, 0.45f);
        return AddSparks(effect, 14, 1.4f, {Sun, Flame, Colors::White});
    case BoosterBubbleType::HorizontalBomb: return BuildRowSweep(effect);
    // The ring takes its tint from Pink and the sparks take theirs from the other five colors
    // named here.
    case BoosterBubbleType::ColorBomb:
        using enum ColorBubbleType;
        AddFlash(effect, "Rays", Colors::White, 4, 0.6f);
        AddFlash(effect, "Ring", Art::TintOf(Pink), 3.4f, 0.55f);
        return AddSparks(effect, 30, 2,
            {Art::TintOf(Red), Art::TintOf(Yellow), Art::TintOf(Green), Art::TintOf(Blue), Art::TintOf(Purple)});
    }
}

// The parameter is unnamed because it merely selects this overload; all collectables share one
// look.
void EffectTemplates::Build(Object& effect, CollectableBubbleType) {
    AddFlash(effect, "Burst", Sky, 1.2f, 0.3f);
    AddDebris(effect, "Soap", 9, {0.14f, 0.3f});
}

void EffectTemplates::Build(Object& effect, CoverType type) {
    // Clouds are the special case. Any other cover type ends up with the ice look below.
    if (type == CoverType::Cloud) return AddSmoke(effect, 8, 0.5f, Colors::White);
    AddFlash(effect, "Ring", Sky, 1.0f, 0.25f);
    AddDebris(effect, "IceShard", 9, {0.15f, 0.3f});
}

void EffectTemplates::BuildLeaf(Object& effect) {
    AddDebris(effect, "LeafBit", 6, {0.15f, 0.26f});
    AddSparks(effect, 5, 0.5f, {Sun, Colors::White});
}

void EffectTemplates::BuildEnergy(Object& effect) {
    AddFlash(effect, "Glow", Color::Rgb(0x17B5F0), 4.2f, 0.55f);
    AddFlash(effect, "Rays", Sun, 3.6f, 0.45f);
    AddFlash(effect, "Ring", Sun, 3.4f, 0.5f);
    AddDebris(effect, "Bolt", 7, {0.3f, 0.5f});
    AddSparks(effect, 16, 1.6f, {Sky, Sun, Colors::White});
}

void EffectTemplates::BuildTicket(Object& effect) {
    AddSmoke(effect, 3, 0.3f, Colors::White);
    AddDebris(effect, "Confetti", 8, {0.1f, 0.16f}, {Sun, Flame});
}

} // namespace Orvak::Tessarin
