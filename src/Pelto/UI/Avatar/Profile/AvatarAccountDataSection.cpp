/*
 * Shows the player's name, three balances and a way to the account settings. Build lays out the
 * rows with empty labels and leaves references to them in the members; Setup later binds those
 * labels to the controller's values. The controller holds no data of its own: it reads from the
 * services through the stack, turns amounts into text, and sends taps on to a popup or a panel.
 */
#include "Pelto/UI/Avatar/Profile/AvatarAccountDataSection.h"

#include "Pelto/Claim/CloudPrizes.h"
#include "Pelto/Esports/EsportsService.h"
#include "Pelto/Localization/PeltoStrings.h"
#include "Pelto/PeltoCore.h"
#include "Pelto/PeltoServices.h"
#include "Pelto/Profile/CloudProfile.h"
#include "Pelto/Tournament/CloudTournament.h"
#include "Pelto/UI/Arcade/ArcadeFactoryStack.h"
#include "Pelto/UI/Arcade/Components/Amounts.h"
#include "Pelto/UI/Popups/Account/RenamePlayerPopupController.h"
#include "Pelto/UI/Popups/PopupsStack.h"
#include "Pelto/UI/Theme/Theme.h"

namespace Orvak::Pelto::Avatar {
namespace {

namespace Theme = UI::Theme;
using UI::Arcade::FormatAmount;

// Makes one cell of the grid: emblem, amount and caption. The amount has no text yet; the caller
// passes the address of a member, through which Setup binds the value afterwards.
Ui::Node Balance(std::string_view emblem, Ui::LabelRef* amount, std::string_view captionKey) {
    const Ui::Nodes rows{
        Ui::Image{.sprite = emblem}.Size(34),
        Ui::Label{.ref = amount, .style = Theme::Heading, .fit = true},
        Ui::Label{.text = Tr(captionKey), .style = Theme::Caption},
    };
    return Ui::Column{.padding = {8, 14}, .gap = 2, .align = Ui::Align::Center, .children = rows}.Background(
        Theme::CardLook);
}

} // namespace

IReadableData<std::string> AvatarAccountDataSectionController::OrvakId() const {
    return _stack.Services().CloudProfile().OrvakId();
}

// Formatting is part of the mapped value, so a label bound to it receives finished text and not a
// number. Tickets work the same way.
IReadableData<std::string> AvatarAccountDataSectionController::SatsAmount() const {
    return _stack.Services().CloudPrizes().UnclaimedSats().Map(FormatAmount);
}

IReadableData<std::string> AvatarAccountDataSectionController::TicketsAmount() const {
    return _stack.Services().CloudTournament().PlayerTickets().Map(FormatAmount);
}

IReadableData<std::string> AvatarAccountDataSectionController::CubesAmount() const {
    // Two steps, since the bank data is a structure: the first picks its Cubes member, the second
    // formats that amount.
    return _stack.Services().EsportsService().EsportsBank().Map(&Esports::EsportsBankData::Cubes).Map(FormatAmount);
}

// Does not touch the name label itself. The label is bound to the cloud profile's id, so a new
// name reaches it from there.
void AvatarAccountDataSectionController::RenameOrvakIdTapped() const {
    _stack.Core().PopupsStack().OpenPopup(
        std::make_shared<UI::Popups::RenamePlayerPopupController>(_stack.Core(), _stack.Services()));
}

void AvatarAccountDataSectionController::AccountSettingsButtonTapped() const {
    _stack.OpenAccountPanel();
}

void AvatarAccountDataSection::Build() {
    // Takes a titleRef where the settings row takes a title, because the name comes from a binding
    // and the other is a fixed translation.
    const Ui::Node name = Theme::MenuRow({
        .icon = "User",
        .titleRef = &_orvakIdLabel,
        .subtitle = Tr("avatar_profile.player_id"),
        .trailing = Theme::Icon("Edit", Theme::MutedInk, 20),
        .onTap = Call(&AvatarAccountDataSectionController::RenameOrvakIdTapped),
    });
    const Ui::Nodes balances{
        Balance(Theme::Emblem::Sats, &_satsAmountLabel, "avatar_profile.sats"),
        Balance(Theme::Emblem::Ticket, &_ticketsAmountLabel, "avatar_profile.tickets"),
        Balance(Theme::Emblem::Cube, &_cubesAmountLabel, "avatar_profile.cubes"),
    };
    const Ui::Node settings = Theme::MenuRow({
        .icon = "Settings",
        .color = Theme::MutedInk,
        .title = Tr("avatar_profile.account_settings"),
        .onTap = Call(&AvatarAccountDataSectionController::AccountSettingsButtonTapped),
    });
    // The column count equals the number of balances, which keeps them on one row.
    const Ui::Node grid = Ui::Grid{.columns = 3, .gap = Theme::Gap, .children = balances};
    Ui::Build(*this, Ui::Column{.gap = Theme::Gap, .children = {name, grid, settings}});
}

void AvatarAccountDataSection::Setup(std::shared_ptr<AvatarAccountDataSectionController> controller) {
    // The pointer has been moved away after this call, so the lines below go through Controller().
    // When Rebind returns false, the bindings are left as they are.
    if (!Rebind(std::move(controller))) return;
    Bind(_orvakIdLabel, Controller().OrvakId());
    Bind(_satsAmountLabel, Controller().SatsAmount());
    Bind(_ticketsAmountLabel, Controller().TicketsAmount());
    Bind(_cubesAmountLabel, Controller().CubesAmount());
}

} // namespace Orvak::Pelto::Avatar
