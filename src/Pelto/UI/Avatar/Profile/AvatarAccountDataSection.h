/*
 * Pairs a controller that offers the account's texts and actions with the view that shows them.
 * The view's owner calls Setup with a controller, and the view then binds its labels to it.
 */
#pragma once

#include "Pelto/UI/Avatar/Profile/AvatarSectionController.h"
#include "Pelto/UI/Binding/View.h"

namespace Orvak::Pelto::Avatar {

/// The player's name and balances.
class AvatarAccountDataSectionController final : public AvatarSectionController {
public:
    explicit AvatarAccountDataSectionController(UI::Arcade::ArcadeFactoryStack& stack) : _stack(stack) {}

    [[nodiscard]] IReadableData<std::string> OrvakId() const;
    [[nodiscard]] IReadableData<std::string> SatsAmount() const;
    [[nodiscard]] IReadableData<std::string> TicketsAmount() const;
    [[nodiscard]] IReadableData<std::string> CubesAmount() const;

    void RenameOrvakIdTapped() const;
    void AccountSettingsButtonTapped() const;

private:
    // Borrowed, not owned: the stack must outlive this controller, which reaches the services
    // through it on each call.
    UI::Arcade::ArcadeFactoryStack& _stack;
};

class AvatarAccountDataSection final : public UI::ControllerView<AvatarAccountDataSectionController> {
public:
    void Setup(std::shared_ptr<AvatarAccountDataSectionController> controller);

private:
    void Build() override;

    // Build fills these references, so they must not be bound before it has run.
    Ui::LabelRef _orvakIdLabel;
    Ui::LabelRef _satsAmountLabel;
    Ui::LabelRef _ticketsAmountLabel;
    Ui::LabelRef _cubesAmountLabel;
};

} // namespace Orvak::Pelto::Avatar
