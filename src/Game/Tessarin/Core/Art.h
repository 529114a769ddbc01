#pragma once

#include "Base/Color.h"
#include "Engine/Graphics/Sprite.h"
#include "Game/Tessarin/Levels/LevelGoal.h"

#include <span>

namespace Orvak::Engine {
class Object;
class SpriteRenderer;
} // namespace Orvak::Engine

/// The pictures of the game scene, by what they show.
namespace Orvak::Tessarin::Art {

/// What is drawn over what in the world.
enum class Layer {
    Backdrop,
    Stand,
    AimLine,
    Pointer,
    Bubble,
    Aura,
    BoosterBubble,
    Cover,
    TopLine,
    Leaf,
    Ticket,
    Character,
    Launcher,
    Falling,
    Effect,
    Text,
};

inline constexpr Color Ink = Color::Rgb(0x3B2252);

/// A picture below assets/Images/Game, such as "Launcher/Stand".
Engine::Sprite Picture(std::string_view name);

/// `face` is empty, "Blink", "Pop" or "Fall".
Engine::Sprite Of(ColorBubbleType color, std::string_view face = {});
Engine::Sprite Of(BlockerBubbleType type);
Engine::Sprite Of(BoosterBubbleType type);
Engine::Sprite Of(CollectableBubbleType type);
Engine::Sprite Of(CoverType type);
/// Takes the id of a booster that can be bought.
Engine::Sprite OfBooster(std::string_view type);
/// A random goal shows its slot's colour among `colors`, or its concrete colour if none are given.
Engine::Sprite Of(const LevelGoal& goal, std::span<const ColorBubbleType> colors = {});

Color TintOf(ColorBubbleType color);

/// The size of a bubble in world units.
Vec2 TileSize();

/// Shows `sprite` in the world on a new child of `parent`, named after the sprite.
Engine::SpriteRenderer& Show(Engine::Object& parent, Engine::Sprite sprite, Layer layer, Vec2 position = {});
Engine::SpriteRenderer& Show(Engine::Object& parent, std::string_view picture, Layer layer, Vec2 position = {});
void SetLayer(Engine::SpriteRenderer& renderer, Layer layer);

} // namespace Orvak::Tessarin::Art
