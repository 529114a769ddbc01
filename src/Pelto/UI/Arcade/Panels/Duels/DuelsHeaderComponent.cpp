/*
 * Puts a title and a tappable bolts pill in the header of the duels panel. The controller maps the
 * bank's data to formatted text and sends a tap on to the store panel. Build hands out the
 * addresses of both label references, so it has to run before BindContents writes to them.
 */
#include "Pelto/UI/Arcade/Panels/Duels/DuelsHeaderComponent.h"

#include "Pelto/Core/StringUtility.h"
#include "Pelto/Esports/EsportsService.h"
#include "Pelto/PeltoServices.h"
#include "Pelto/UI/Arcade/ArcadeFactoryStack.h"
#include "Pelto/UI/Theme/Theme.h"

namespace Orvak::Pelto::UI::Arcade {

IReadableData<std::string> DuelsHeaderComponentController::BoltsText() const {
    // The text is mapped from the bank's data and not copied once, so the pill can follow the
    // balance.
    return _stack.Services().EsportsService().EsportsBank().Map(
        [](const Esports::EsportsBankData& bank) { return StringUtility::FormatNumber(bank.Bolts); });
}

void DuelsHeaderComponentController::BoltsPillTapped() const {
    _stack.OpenStorePanel();
}

void DuelsHeaderComponent::Build() {
    const Ui::Node pill =
        HeaderPill(Theme::Emblem::Bolt, &_boltsText, Call(&DuelsHeaderComponentController::BoltsPillTapped));
    BuildBar(HeaderTitle({}, &_title), pill.Named("BoltsPill"));
}

void DuelsHeaderComponent::BindContents() {
    _title->SetText(Controller().Title());
    Bind(_boltsText, Controller().BoltsText());
}

} // namespace Orvak::Pelto::UI::Arcade
