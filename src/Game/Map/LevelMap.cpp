/*
 * Lays out one map: a repeated background tile, a path of stones and a button for each level.
 * Positions are kept in map units, and `_scale` turns them into canvas units. The buttons and the
 * avatar get this from the scaled `_space` object, whereas Draw multiplies by it itself.
 * ShowAvatar relies on the buttons that OnCreated makes, and takes its target and its starting
 * point from the save.
 */
#include "Game/Map/LevelMap.h"

#include "Engine/Graphics/Painter.h"
#include "Engine/Ui/Canvas.h"
#include "Game/Map/Chapters.h"
#include "Game/Map/LevelButton.h"
#include "Game/Save/GameDataControl.h"
#include "Game/Tessarin/Core/Art.h"

#include <fmt/format.h>

namespace Orvak::Velmora {
namespace {

constexpr int StonesPerLevel = 4;
constexpr Vec2 StoneSize{46, 37};

} // namespace

// The levels are copied, so the caller's list may go away after construction.
LevelMap::LevelMap(std::string_view picture, std::span<const ChapterLevel> levels)
    : _tile(Tessarin::Art::Picture(fmt::format("Map/{}Tile", picture))),
      _stone(Tessarin::Art::Picture("Map/PathDot")),
      _levels(levels.begin(), levels.end()),
      _height(MapLayout::HeightFor(static_cast<int>(levels.size()))) {}

void LevelMap::OnCreated() {
    Widget::OnCreated();
    _scale = Owner().FindInParents<Ui::Canvas>()->Size().x / MapLayout::Width;
    Element().Place().height = _height * _scale;
    Element().Place().pivot = Ui::At::Bottom;
    _space = &Ui::Append(Owner(), Ui::Node().Size(0).Anchor(Ui::At::Bottom).Named("Levels"));
    _space->SetScale(_scale);

    for (const ChapterLevel& level : _levels) {
        const Ui::Node place = Ui::Node().Anchor(Ui::At::Center, level.localPosition);
        // The name counts from 0 on each map, while the button gets the level's number in the
        // whole game. The first button of a chapter that starts at level 21 is "level_0".
        Engine::Object& object = Ui::Append(*_space, place.Named(fmt::format("level_{}", _levelButtons.size())));
        _levelButtons.push_back(&object.Add<LevelButton>(level.levelIndex + 1));
    }
}

void LevelMap::Draw(Engine::Painter& painter) {
    const auto draw = [&](const Engine::Sprite& sprite, Vec2 center, Vec2 size) {
        const Rect rect = Rect::Around(center * _scale, size * _scale);
        if (painter.IsVisible(rect)) painter.DrawSprite(sprite, rect);
    };
    // The tiles overlap by a hair, so that no seam shows, and run past both ends for when the map is overpulled.
    const float tileHeight = _tile.Size().y;
    // `y` is the centre of a tile. For a height of 2500 and tiles of 1000 the centres are -500,
    // 500, 1500 and 2500, which covers -1000 to 3000. The tile's height must be above 0, or the
    // loop would not advance.
    for (float y = -tileHeight / 2; y < _height + tileHeight;) {
        draw(_tile, {0, y}, _tile.Size() + Vec2{0, 2});
        y += tileHeight;
    }
    // The path starts two levels before the first button. With 3 levels it runs from -2 to 2.75 in
    // steps of a quarter. `std::ssize` is signed; an unsigned size would turn the negative start
    // into a huge number and end the loop at once.
    for (int stone = -2 * StonesPerLevel; stone < std::ssize(_levels) * StonesPerLevel; ++stone)
        draw(_stone, MapLayout::PathPoint(static_cast<float>(stone) / StonesPerLevel), StoneSize);
}

void LevelMap::ShowAvatar(Ui::ScrollWidget& scrollRect, std::function<void()> onTravelled) const {
    auto& avatar = Ui::Create<LevelAvatar>(Space());
    const Vec2 targetPos = TargetButton().Owner().LocalPosition() + LevelAvatar::AboveButton;
    const LevelButton* played = PlayedButton();
    // Without a played button nothing travels, and `onTravelled` is not called.
    if (!played) return avatar.MoveAvatarToLastLevel(targetPos);
    scrollRect.SetInteractable(false);
    // `scrollRect` is captured by reference and has to outlive the journey; `onTravelled` is
    // copied.
    avatar.MoveAvatarToNewLevel(targetPos, played->Owner().LocalPosition(), [&scrollRect, onTravelled] {
        scrollRect.SetInteractable(true);
        if (onTravelled) onTravelled();
    });
}

LevelButton* LevelMap::ButtonOf(int level) const {
    const auto found = std::ranges::find(_levelButtons, level, &LevelButton::NumLevel);
    return found == _levelButtons.end() ? nullptr : *found;
}

LevelButton& LevelMap::TargetButton() const {
    LevelButton* current = ButtonOf(LevelButton::CurrentLevel());
    return current ? *current : LastButton();
}

LevelButton* LevelMap::PlayedButton() const {
    const GameDataControl& save = GameDataControl::Instance();
    // The flag is saved but the last selected level is not. After a restart that level is 0, which
    // no button carries, so the result is null and the avatar does not travel again.
    return save.UnlockedNextLevel() ? ButtonOf(save.LastSelectedLevel()) : nullptr;
}

} // namespace Orvak::Velmora
