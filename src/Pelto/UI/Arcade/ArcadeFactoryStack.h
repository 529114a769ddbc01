#pragma once

#include "Pelto/Reactive/Variable.h"
#include "Pelto/UI/Arcade/ArcadePanelType.h"

#include <optional>
#include <string>
#include <vector>

namespace Orvak::Pelto {
class PeltoCore;
class PeltoServices;
namespace Betting {
struct BoltTierMetadata;
struct DuelMatchData;
} // namespace Betting
} // namespace Orvak::Pelto

namespace Orvak::Pelto::UI::Arcade {

class PanelControllerBase;

struct LeaguePanelMetadata {
    bool JustJoinedLeagues = false;
    bool ShowStartButton = false;
};

class IPanelsFactory {
public:
    /// Gives the panel a view, and then hands it to `ArcadeFactoryStack::PanelOpened`.
    virtual void OpenPanel(const std::shared_ptr<PanelControllerBase>& panel) = 0;

protected:
    ~IPanelsFactory() = default;
};

/// The arcade's open panels, from the one over the game to the one in front.
class ArcadeFactoryStack final {
public:
    ArcadeFactoryStack(PeltoCore& core, PeltoServices& services) : _core(core), _services(services) {}

    [[nodiscard]] PeltoCore& Core() const { return _core; }
    [[nodiscard]] PeltoServices& Services() const { return _services; }

    [[nodiscard]] IReadableData<bool> IsShowingPanels() const { return _isShowingPanels; }
    /// How a panel that is built now enters.
    [[nodiscard]] PanelBehaviourType CurrentStackingBehaviour() const;

    void SetPanelsFactory(IPanelsFactory* factory) { _panelsFactory = factory; }

    /// Closes the top panel. Returns whether there is one.
    bool RequestNavigateBack();

    // Each of these does nothing if its kind is on top already, or if there is no factory. Their bodies are in
    // Registry/, a file for each feature.
    void OpenHomePanel(std::optional<ArcadePanelType> openPanelRequest = {});
    void OpenClaimPanel();
    void OpenPrizesPanel();
    void OpenDailyDrawPanel();
    void OpenBoostsPanel();
    void OpenAccountPanel();
    void OpenSettingsPanel();
    void OpenTermsConditionsPanel(const std::string& eventId);
    void OpenReferralPanel();
    void OpenDiscordVerifyPanel();
    void OpenStorePanel();
    void OpenSubscriptionPanel();
    void OpenSubscriptionBenefitsPanel();
    void OpenLeaguePanel(LeaguePanelMetadata panelMetadata = {});
    void OpenAboutLeaguesPanel();
    void OpenDuelsPanel();
    void OpenDuelTiersPanel();
    void OpenDuelStartPanel(const Betting::BoltTierMetadata& boltTierMetadata);
    void OpenDuelResultPanel(const Betting::DuelMatchData& duelMatchData);
    void OpenAvatarSlotMachinePanel(bool firstTime);
    void OpenAvatarProfilePanel();
    void OpenAvatarRulesOddsPanel();
    void OpenAvatarTermsConditionsPanel();

    /// Opens home, and over it the league panel or the wizard that the player has to see first.
    void OpenLeagues();
    /// What the home panel was asked to hand over to. Other kinds are ignored.
    void OpenRequestedPanel(ArcadePanelType panelType);

    // For the panels and their factory.
    void PanelOpened(const std::shared_ptr<PanelControllerBase>& panel);
    void PanelAboutToShow(ArcadePanelType panelType) { SwitchListeners(panelType); }
    /// Ignored for a panel that is closing or gone.
    void RequestClosePanel(PanelControllerBase& panel);
    /// Hands the screen back to the game: the top panel animates out, and the others go at once.
    void RequestCloseAll(PanelControllerBase& panel);
    void PanelHasClosed(PanelControllerBase& panel);

private:
    /// Builds a `Controller` from this stack and `args`.
    template <class Controller, class... Args>
    void Open(ArcadePanelType kind, Args&&... args) {
        if (CanOpen(kind)) _panelsFactory->OpenPanel(std::make_shared<Controller>(*this, std::forward<Args>(args)...));
    }

    [[nodiscard]] bool CanOpen(ArcadePanelType kind) const;
    /// The topmost panel that is not closing.
    [[nodiscard]] PanelControllerBase* FrontPanel(const PanelControllerBase* except = nullptr) const;
    [[nodiscard]] bool Contains(const PanelControllerBase& panel) const;
    void CheckVisibility();
    /// Services listen to the database only while a panel that needs them is in front.
    void SwitchListeners(std::optional<ArcadePanelType> front);

    PeltoCore& _core;
    PeltoServices& _services;
    IPanelsFactory* _panelsFactory = nullptr;
    std::vector<std::shared_ptr<PanelControllerBase>> _panels;
    Variable<bool> _isShowingPanels{false};
};

} // namespace Orvak::Pelto::UI::Arcade
