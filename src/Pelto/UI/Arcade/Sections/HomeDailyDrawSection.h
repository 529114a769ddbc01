/*
 * Declares the home panel's daily draw card and the controller that supplies its amount, caption,
 * tickets and countdown.
 */
#pragma once

#include "Pelto/UI/Arcade/ArcadeFactoryStack.h"
#include "Pelto/UI/Binding/View.h"

namespace Orvak::Pelto::UI::Arcade::Sections {

class HomeDailyDrawSectionController final {
public:
    explicit HomeDailyDrawSectionController(ArcadeFactoryStack& stack);

    /// The top jackpot, or all the prizes of a draw without jackpots.
    [[nodiscard]] IObservable<std::int64_t> SatsPrizePool() const;
    // Chosen by the same flag as SatsPrizePool(), so the caption describes the amount above it.
    // Change the two together.
    [[nodiscard]] IObservable<std::string> SatsSuffix() const;
    [[nodiscard]] IObservable<int> PlayerTickets() const;
    [[nodiscard]] IObservable<std::string> TournamentTimeRemaining() const;

    // Defined inline, which is why this header includes the stack's full declaration.
    void OpenDailyDrawPanel() const { _stack.OpenDailyDrawPanel(); }

private:
    ArcadeFactoryStack& _stack;
    // Set in the constructor and not updated afterwards.
    bool _hasJackpots;
};

class HomeDailyDrawSection final : public ControllerView<HomeDailyDrawSectionController> {
public:
    void Setup(std::shared_ptr<HomeDailyDrawSectionController> controller);

private:
    void Build() override;
    [[nodiscard]] Ui::Node Prize();
    [[nodiscard]] Ui::Node Entry();

    Ui::LabelRef _satsPrizePoolLabel;
    Ui::LabelRef _satsSuffixLabel;
    Ui::LabelRef _yourTicketsLabel;
    Ui::LabelRef _timeRemainingLabel;
};

} // namespace Orvak::Pelto::UI::Arcade::Sections
