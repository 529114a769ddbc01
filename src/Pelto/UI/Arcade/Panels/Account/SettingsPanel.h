/*
 * Declares the settings panel, whose refs are filled by Build and then used by BindContents.
 */
#pragma once

#include "Pelto/UI/Arcade/Framework/Panel.h"
#include "Pelto/UI/Arcade/Panels/Account/SettingsPanelController.h"

namespace Orvak::Pelto::UI::Arcade::Panels {

class SettingsPanel final : public Panel<SettingsPanelController> {
private:
    void Build() override;
    void BindContents() override;

    Ui::ObjectRef _nostrPubkeyContainer;
    Ui::LabelRef _nostrPubkeyLabel;
    // Shown while there is no key, in place of the label above.
    Ui::ObjectRef _noNostrPubkeyLabel;
    Ui::ObjectRef _copyNostrPubkeyButton;
    Ui::ObjectRef _debugContainer;
    Ui::ObjectRef _adMediationButton;
};

} // namespace Orvak::Pelto::UI::Arcade::Panels
