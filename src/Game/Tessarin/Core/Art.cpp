/*
 * Turns the game's types into sprites: the Of overloads choose a name, and Picture adds the image
 * folder and loads it. Show puts a sprite on a new child object. The values of Layer serve
 * directly as sorting orders, so the order of that enum decides what covers what.
 */
#include "Game/Tessarin/Core/Art.h"

#include "Engine/Scene/Object.h"
#include "Engine/World/SpriteRenderer.h"
#include "Game/Tessarin/Core/Overloaded.h"

#include <fmt/format.h>

namespace Orvak::Tessarin {

using Engine::Sprite;

namespace {

/// A name in camel case, with its first letter raised.
std::string Capitalized(std::string_view name) {
    std::string text(name);
    if (!text.empty()) text[0] = static_cast<char>(std::toupper(text[0]));
    return text;
}

} // namespace

Sprite Art::Picture(std::string_view name) {
    return Sprite::Load(fmt::format("Images/Game/{}", name));
}

Sprite Art::Of(ColorBubbleType color, std::string_view face) {
    // The name "black" with the face "Blink" gives "Bubbles/BlackBlink"; without a face it is the
    // plain picture.
    return Picture(fmt::format("Bubbles/{}{}", Capitalized(NameOf(color)), face));
}

Sprite Art::Of(BlockerBubbleType type) {
    // The entries are matched to the types by position, so a new or moved enum value needs the
    // same change here.
    constexpr EnumMap<BlockerBubbleType, std::string_view> names{
        {"Bubbles/Stone", "Bubbles/IronBubble", "Bubbles/VoidBubble", "Bubbles/StickyBubble"}};
    return Picture(names[type]);
}

Sprite Art::Of(BoosterBubbleType type) {
    constexpr EnumMap<BoosterBubbleType, std::string_view> names{
        {"Bubbles/Bomb", "Bubbles/HorizontalBomb", "Bubbles/ColorBomb"}};
    return Picture(names[type]);
}

Sprite Art::Of(CollectableBubbleType) {
    return Picture("Bubbles/Fish");
}

Sprite Art::Of(CoverType type) {
    // No cover gives an empty sprite and loads nothing. Below, whatever is not ice gets the cloud.
    if (type == CoverType::None) return {};
    return Picture(type == CoverType::Ice ? "Bubbles/Ice" : "Bubbles/Cloud");
}

Sprite Art::OfBooster(std::string_view type) {
    return Picture("Boosters/" + Capitalized(type));
}

Sprite Art::Of(const LevelGoal& goal, std::span<const ColorBubbleType> colors) {
    return Match(
        goal.kind, [](CollectLeavesGoal) { return Picture("Bubbles/Leaf"); },
        [](CollectTicketsGoal) { return Picture("Icons/Ticket"); },
        [colors](CollectRandomBubblesGoal random) {
            // Slots past the end wrap round: slot 4 with 3 colours takes index 1. The check for an
            // empty list has to come first, since a remainder by zero is undefined.
            const auto slot = static_cast<std::size_t>(random.Type);
            return Of(colors.empty() ? random.ConcreteType : colors[slot % colors.size()]);
        },
        [](const auto& typed) { return Of(typed.Type); });
}

Color Art::TintOf(ColorBubbleType color) {
    constexpr EnumMap<ColorBubbleType, std::uint32_t> tints{
        {0x4A4766, 0x2C8CF4, 0xA5653A, 0x4CC93A, 0xFF9021, 0xFF94CF, 0x9347E3, 0xF0343F, 0xF2F5FF, 0xFFDD2E}};
    return Color::Rgb(tints[color]);
}

Vec2 Art::TileSize() {
    // The black bubble's picture is the measure for all bubbles, so resizing that image changes
    // this result.
    return Of(ColorBubbleType::Black).Bounds().Size();
}

Engine::SpriteRenderer& Art::Show(Engine::Object& parent, Sprite sprite, Layer layer, Vec2 position) {
    // The name has to be read before the sprite is moved into the renderer below. An empty sprite
    // has the child called "Picture" instead.
    Engine::Object& object = parent.CreateChild(sprite ? sprite.Name() : "Picture");
    object.SetLocalPosition(position);
    return object.Add<Engine::SpriteRenderer>(std::move(sprite), static_cast<int>(layer));
}

Engine::SpriteRenderer& Art::Show(Engine::Object& parent, std::string_view picture, Layer layer, Vec2 position) {
    return Show(parent, Picture(picture), layer, position);
}

void Art::SetLayer(Engine::SpriteRenderer& renderer, Layer layer) {
    renderer.SetSortingOrder(static_cast<int>(layer));
}

} // namespace Orvak::Tessarin
