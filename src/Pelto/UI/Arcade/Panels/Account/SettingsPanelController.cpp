/*
 * Decides which settings are shown, from the player's abilities and the bootup configuration, and
 * opens the popups and tools behind them. It keeps no state: the shown key and the copied key are
 * both read from the Nostr service, one shortened and one whole.
 */
#include "Pelto/UI/Arcade/Panels/Account/SettingsPanelController.h"

#include "Engine/Graphics/Window.h"
#include "Engine/Scene/Application.h"
#include "Pelto/Ads/AdsService.h"
#include "Pelto/Core/GameBootupConfig.h"
#include "Pelto/Core/StringUtility.h"
#include "Pelto/Localization/PeltoStrings.h"
#include "Pelto/PeltoCore.h"
#include "Pelto/PeltoServices.h"
#include "Pelto/Profile/CloudProfile.h"
#include "Pelto/Service/NostrService.h"
#include "Pelto/UI/Popups/Account/DeleteAccountPopupController.h"
#include "Pelto/UI/Popups/Account/EditNostrPubkeyPopupController.h"
#include "Pelto/UI/Popups/PopupsStack.h"

namespace Orvak::Pelto::UI::Arcade::Panels {

using Profile::PlayerAbilitiesData;

SettingsPanelController::SettingsPanelController(ArcadeFactoryStack& stack)
    : PanelControllerBase(stack, ArcadePanelType::Settings, "panel_account_settings") {
    UseStandardHeader(Tr("settings_panel.settings_title"));
}

// Either source is enough: with `HasNostr` true the section shows whatever the abilities say, and
// with it false the section follows `AllowNostr`. The configuration is read once, when this is
// called, while the abilities are observed.
IObservable<bool> SettingsPanelController::NostrPubkeyActive() const {
    return Services().CloudProfile().PlayerAbilities().Map(
        [hasNostr = Core().GameBootupConfig().HasNostr()](
            const PlayerAbilitiesData& abilities) { return abilities.AllowNostr() || hasNostr; });
}

IObservable<std::string> SettingsPanelController::NostrPubkey() const {
    return Services().NostrService().NostrPubkey().Map(
        [](const std::string& key) { return StringUtility::TruncateString(key, ShownKeyLength); });
}

IObservable<bool> SettingsPanelController::ShowDebugSection() const {
    return Services().CloudProfile().PlayerAbilities().Map(
        [](const PlayerAbilitiesData& abilities) { return abilities.AllowAdMediations(); });
}

// The same condition as the section's, so a change to ShowDebugSection also changes when the
// button shows.
IObservable<bool> SettingsPanelController::ShowAdMediationsButton() const {
    return ShowDebugSection();
}

// Reads the service directly, because NostrPubkey gives the shortened text: a 64-character key is
// cut for the label, but all 64 are copied.
void SettingsPanelController::CopyNostrPubkey() const {
    Engine::Application::Current().Window().SetClipboard(Services().NostrService().NostrPubkey().Value());
}

void SettingsPanelController::EditNostrPubkey() const {
    Core().PopupsStack().OpenPopup(std::make_shared<Popups::EditNostrPubkeyPopupController>(Core(), Services()));
}

void SettingsPanelController::DeleteAccount() const {
    Core().PopupsStack().OpenPopup(std::make_shared<Popups::DeleteAccountPopupController>(Core()));
}

void SettingsPanelController::ShowAdMediations() const {
    Services().AdsService().ShowAdMediationsDebugger();
}

} // namespace Orvak::Pelto::UI::Arcade::Panels
