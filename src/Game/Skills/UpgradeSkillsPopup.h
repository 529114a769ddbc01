#pragma once

#include "Base/Event.h"
#include "Game/Tessarin/Screens/Popup.h"
#include "Pelto/Analytics/RepeatedReading.h"

namespace Orvak::Velmora {

class SkillItem;

/// Sells the next tier of each skill for coins.
class UpgradeSkillsPopup final : public Tessarin::Popup {
public:
    static constexpr std::string_view Path = "Popups/UpgradeSkillsPopup";

    /// Leads through the shop if the coins do not cover the price.
    void UpgradeSkill(SkillItem& item);

private:
    Ui::Node Layout() override;
    void Start() override;
};

/// Opens the skills, and shows an arrow while there is an upgrade that the player can afford and has not seen. It
/// looks again whenever the coins or a skill may have changed, so that coins it cannot read are reported once.
class SkillsButton final : public Engine::Component {
public:
    void OpenSkillsPanel();

private:
    void OnCreated() override;
    void OnApplicationPause(bool paused) override;
    void ShowArrow();

    Ui::ObjectRef _arrow;
    Connection _coinsChanged;
    Connection _skillsUpdated;
    Pelto::RepeatedReading _reading;
};

} // namespace Orvak::Velmora
