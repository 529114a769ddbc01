/*
 * Builds the popup that lists the chapters, and the card for each of them. Layout embeds one
 * ChapterItemHandler per chapter and hands it a callback; a tap on an open card runs it, which
 * closes the popup and then raises ChapterChosen. A card reads the save when it is created, builds
 * its nodes from Cover, Facts and Progress, and fills in the stars last, through references that
 * the build has set.
 */
#include "Game/Map/ChaptersView.h"

#include "Game/Localization/GameStrings.h"
#include "Game/Map/Chapters.h"
#include "Game/Save/GameDataControl.h"
#include "Game/Tessarin/Core/Art.h"
#include "Game/Tessarin/Core/GameConfiguration.h"

#include <fmt/format.h>

namespace Orvak::Velmora {
namespace {

using Tessarin::Art::Picture;

constexpr int StarsPerLevel = 3;
constexpr int StarsPerMilestone = 250;

// Uses the formula by which CalculateEndGameRewards pays a first win, so a change there shows on
// the cards too.
int TicketsFor(int level) {
    const auto& config = Tessarin::GameConfiguration::Main();
    return GameDataControl::CalculateLevelWinningTickets(
        config.StartingLevelsTicketPrize, config.TicketsToIncrease, config.TicketsIncreaseLevelTreshold, level);
}

Ui::Node Cover(const Chapter& chapter, bool locked, bool completed) {
    const Ui::Node title =
        Theme::Text(GameText(fmt::format("chapters.{}.name", chapter.chapterID)), Theme::Outlined(21));
    return Ui::Image{
        .sprite = Picture(fmt::format("Map/{}Card", chapter.picture)),
        .tint = locked ? Color::Rgb(0x9890B0) : Colors::White,
    }
        .Width(270)
        .Plus(title.Anchor(Ui::At::BottomLeft, {12, 8}))
        .Plus(locked ? Theme::Picture("Icons/Lock", 52).Anchor(Ui::At::Center, {0, 10}).Named("Locked") : Ui::Node())
        .Plus(completed ? Theme::Picture("Icons/Tick", 44).Anchor(Ui::At::TopRight, {-6, -6}).Named("Completed")
                        : Ui::Node());
}

Ui::Node Facts(const Chapter& chapter) {
    const std::string min = std::to_string(chapter.MinLevel());
    const std::string max = std::to_string(chapter.MaxLevel());
    // Just the two ends of the chapter are computed. With a prize of 10, an increase of 5 and a
    // threshold of 20, levels 11 to 30 show "10-15".
    const std::string tickets = fmt::format("{}-{}", TicketsFor(chapter.MinLevel()), TicketsFor(chapter.MaxLevel()));
    return Ui::Row{
        .padding = {4, 0},
        .gap = 3,
        .children =
            {
                Ui::Label{.text = GameText("chapters.levels", {{"min", min}, {"max", max}}),
                    .style = Theme::Heading.WithSize(14)}
                    .Grow(),
                Theme::Picture("Icons/Ticket", 22),
                Theme::Text(GameText("chapters.tickets", {{"tickets", tickets}}), Theme::Caption),
            },
    };
}

} // namespace

Ui::Node ChaptersView::Layout() {
    Ui::Scroll cards{.gap = 8};
    for (const Chapter& chapter : ChaptersSO::Main().chapters) {
        // The callback and the card both keep a reference to the chapter, so the list in
        // ChaptersSO has to stay in place while the popup is open.
        const Theme::Action choose = [this, &chapter] {
            Close();
            ChapterChosen(chapter.chapterID);
        };
        cards.children.push_back(Ui::Embed<ChapterItemHandler>(nullptr, &chapter, choose).Named(chapter.chapterID));
    }
    return Theme::Dialog({
                             .title = GameText("chapters.title"),
                             .onClose = Call(&Popup::Close),
                             .width = 330,
                             .padding = 21,
                             .children = {cards},
                         })
        .Shrinks();
}

void ChapterItemHandler::OnCreated() {
    const GameDataControl& save = GameDataControl::Instance();
    // The first chapter is exempt because a new save has 0 as its next level, which is below level
    // 1. For a later chapter with levels 21 to 40, a next level of 20 locks it, 21 to 40 leave it
    // open, and 41 completes it.
    const bool locked = _chapter.chapterIndex > 0 && save.NextLevel() < _chapter.MinLevel();
    const bool completed = save.NextLevel() > _chapter.MaxLevel();
    const Ui::Node card = Theme::Panel(completed ? "Ui/CardGold" : "Ui/Card", {9, 9, 9, 12},
        Ui::Column{.gap = 4, .children = {Cover(_chapter, locked, completed), Facts(_chapter), Progress()}});
    // Has to run before SetStars, which writes through the references bound by this build. A
    // locked card is not wrapped in Tappable, so it has no way to run the callback.
    Ui::Build(*this, locked ? card : Theme::Tappable(card, _onChosen));

    int stars = 0;
    // Level indexes count from 0, but the save numbers levels from 1. A level without a record
    // adds 0 stars.
    for (const ChapterLevel& level : _chapter.levelList) stars += save.LevelScore(level.levelIndex + 1).Stars;
    SetStars(stars, 0, StarsPerLevel * static_cast<int>(_chapter.levelList.size()));
}

Ui::Node ChapterItemHandler::Progress() {
    const Ui::Node count = Theme::Line({}, Theme::Outlined(12), &_starsCollected).Fill();
    Ui::Row row{.padding = {4, 0},
        .gap = 1,
        .children = {Theme::Bar(&_starsCollectedFill, "Ui/BarFillGold").Plus(count).Grow(), Ui::Space(4)}};
    // Each reference is an element of the member array, so the pointer and the capture below
    // outlive the loop. The lit star lies over the empty one and starts at a fill of 0.
    for (Ui::ImageRef& fill : _starFills) {
        const Ui::Image lit{.ref = &fill, .sprite = Picture("Icons/Star"), .fill = Engine::FillMethod::FromBottom};
        row.children.push_back(Theme::Picture("Icons/StarEmpty", 25).Plus(lit.Fill()).Then([&fill](Engine::Object&) {
            fill->SetFillAmount(0);
        }));
    }
    return row;
}

void ChapterItemHandler::SetStars(int starsNumber, int lowest, int highest) {
    // A chapter without levels gives 0 and 0, which would divide by zero below. The bar and its
    // label then stay as they were built.
    if (lowest == highest) return;
    _starsCollectedFill->SetFillAmount(static_cast<float>(starsNumber - lowest) / static_cast<float>(highest - lowest));
    _starsCollected->SetText(fmt::format("{}/{}", starsNumber, highest));
    // The milestones are 250, 500 and 750, and a star's fill is measured from 0, not from the
    // milestone before it. 300 stars pass over the first star and fill the second to 300 / 500 =
    // 0.6; exactly 250 fill the first one completely.
    for (int milestone = StarsPerMilestone; const Ui::ImageRef& fill : _starFills) {
        if (starsNumber <= milestone)
            return fill->SetFillAmount(static_cast<float>(starsNumber) / static_cast<float>(milestone));
        milestone += StarsPerMilestone;
    }
}

} // namespace Orvak::Velmora
