/*
 * Connects the avatar screens to the arcade: AddAvatarViews registers their panels and headers,
 * and the Open methods start the panels. Only panels are opened from here; a header has no Open
 * method, but its view must be registered all the same.
 */
#include "Pelto/UI/Arcade/Registry/ArcadeViews.h"
#include "Pelto/UI/Avatar/AvatarHeaderComponents.h"
#include "Pelto/UI/Avatar/AvatarOddsPanels.h"
#include "Pelto/UI/Avatar/Profile/AvatarProfilePanel.h"
#include "Pelto/UI/Avatar/SlotMachine/AvatarSlotMachinePanel.h"

namespace Orvak::Pelto::UI::Arcade {

using namespace Avatar;

void AddAvatarViews(ArcadeViews& views) {
    views.panels.Shows<AvatarSlotMachinePanelController, AvatarSlotMachinePanel>();
    views.panels.Shows<AvatarProfilePanelController, AvatarProfilePanel>();
    views.panels.Shows<AvatarRulesOddsPanelController, AvatarRulesOddsPanel>();
    views.panels.Shows<AvatarTermsConditionsPanelController, AvatarTermsConditionsPanel>();
    // Headers go into a table of their own, since CreateHeaderComponent searches only that one and
    // would not find them among the panels.
    views.headers.Shows<AvatarSlotMachineHeaderComponentController, AvatarSlotMachineHeaderComponent>();
    views.headers.Shows<AvatarProfileHeaderComponentController, AvatarProfileHeaderComponent>();
}

// Passes the caller's flag on with the request; the other avatar panels open without arguments.
void ArcadeFactoryStack::OpenAvatarSlotMachinePanel(bool firstTime) {
    Open<AvatarSlotMachinePanelController>(ArcadePanelType::AvatarSlotMachine, firstTime);
}

void ArcadeFactoryStack::OpenAvatarProfilePanel() {
    Open<AvatarProfilePanelController>(ArcadePanelType::AvatarProfile);
}

void ArcadeFactoryStack::OpenAvatarRulesOddsPanel() {
    Open<AvatarRulesOddsPanelController>(ArcadePanelType::AvatarRulesOdds);
}

// Separate from the account's terms panel: it has its own controller and its own enum value.
void ArcadeFactoryStack::OpenAvatarTermsConditionsPanel() {
    Open<AvatarTermsConditionsPanelController>(ArcadePanelType::AvatarTermsConditions);
}

} // namespace Orvak::Pelto::UI::Arcade
