#pragma once

#include "Game/Tessarin/Screens/Popup.h"

#include <array>

namespace Orvak::Velmora {

struct Chapter;

/// The overview of the chapters, a card for each.
class ChaptersView final : public Tessarin::Popup {
public:
    static constexpr std::string_view Path = "Popups/ChaptersView";

    /// Raised with the id of the chapter that the player chose.
    Event<std::string> ChapterChosen;

private:
    Ui::Node Layout() override;
};

/// A chapter's card: its levels, its tickets, the stars collected in it, and whether it is locked or completed.
class ChapterItemHandler final : public Engine::Component {
public:
    ChapterItemHandler(const Chapter* chapter, Theme::Action onChosen)
        : _chapter(*chapter), _onChosen(std::move(onChosen)) {}

    /// Fills the bar, and the one milestone star that `starsNumber` is on its way to.
    void SetStars(int starsNumber, int lowest, int highest);

private:
    void OnCreated() override;
    Ui::Node Progress();

    const Chapter& _chapter;
    Theme::Action _onChosen;
    Ui::ImageRef _starsCollectedFill;
    Ui::LabelRef _starsCollected;
    std::array<Ui::ImageRef, 3> _starFills;
};

} // namespace Orvak::Velmora
