#pragma once

#include "Engine/Ui/Ui.h"
#include "Game/Map/Chapters.h"

#include <span>

namespace Orvak::Velmora {

class LevelButton;

/// A tall picture with a path of level buttons, as wide as its canvas. It is the content of a scroll view.
class LevelMap final : public Ui::Widget {
public:
    /// `levels` must not be empty.
    LevelMap(std::string_view picture, std::span<const ChapterLevel> levels);

    /// Its children are placed in map units, as by `Anchor(Ui::At::Center, position)`.
    [[nodiscard]] Engine::Object& Space() const { return *_space; }

    /// Null if the level is not on this map.
    [[nodiscard]] LevelButton* ButtonOf(int level) const;
    [[nodiscard]] LevelButton& LastButton() const { return *_levelButtons.back(); }
    /// The button of the player's current level, or else the last.
    [[nodiscard]] LevelButton& TargetButton() const;
    /// The button of the level that was played last, if winning it unlocked the next.
    [[nodiscard]] LevelButton* PlayedButton() const;

    /// Puts the avatar over the target button. If there is a played button it travels from there, while `scrollRect` is
    /// held still, and then calls `onTravelled`.
    void ShowAvatar(Ui::ScrollWidget& scrollRect, std::function<void()> onTravelled = {}) const;

private:
    void OnCreated() override;
    void Draw(Engine::Painter& painter) override;

    Engine::Sprite _tile;
    Engine::Sprite _stone;
    std::vector<ChapterLevel> _levels;
    float _height;
    float _scale = 1;
    Ui::ObjectRef _space;
    std::vector<LevelButton*> _levelButtons;
};

} // namespace Orvak::Velmora
