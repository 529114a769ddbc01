/*
 * Declares the league panel and its own header, each as a controller and a view. The header's
 * controller knows nothing of the panel stack: it sends out a signal when VIP is wanted, and the
 * panel's controller subscribes to it. The panel's controller also owns two of the section
 * controllers, which the view passes on to the sections it adds.
 */
#pragma once

#include "Pelto/UI/Arcade/Framework/Panel.h"
#include "Pelto/UI/Arcade/Headers/Header.h"

namespace Orvak::Pelto::UI::Arcade::Sections {
// Declaring the names is enough here, as the controllers are held through shared pointers.
class LeagueAttemptSectionController;
class LeagueLeaderboardSectionController;
} // namespace Orvak::Pelto::UI::Arcade::Sections

namespace Orvak::Pelto::UI::Arcade::Panels {

class LeagueHeaderComponentController final : public HeaderComponentControllerBase {
public:
    LeagueHeaderComponentController(IReadableData<bool> hasGameVip, bool showBackButton, ContentsFaderController fader)
        : HeaderComponentControllerBase(std::move(fader)),
          _hasGameVip(std::move(hasGameVip)),
          _showBackButton(showBackButton) {}

    [[nodiscard]] bool ShowBackButton() const { return _showBackButton; }
    // Derived from the VIP state and not stored: a player who has VIP gives false, which hides the
    // button.
    [[nodiscard]] IReadableData<bool> CanPurchaseVip() const { return _hasGameVip.Map(std::logical_not<bool>()); }
    [[nodiscard]] IObservable<VoidObject> GetVipTrigger() const { return _getVipTrigger; }
    // Emits to whoever has subscribed; without a subscriber the tap has no effect.
    void GetVip() { _getVipTrigger.Emit(); }

private:
    IReadableData<bool> _hasGameVip;
    bool _showBackButton;
    PublishSubject<VoidObject> _getVipTrigger;
};

class LeagueHeaderComponent final : public HeaderComponent<LeagueHeaderComponentController> {
private:
    void Build() override;
    void BindContents() override;

    Ui::ButtonRef _vipButton;
};

/// Today's league: the player's standing, the group and the attempts.
class LeaguePanelController final : public PanelControllerBase {
public:
    LeaguePanelController(ArcadeFactoryStack& stack, LeaguePanelMetadata metadata);

    /// It takes the place of the header's back button.
    [[nodiscard]] bool ShowStartButton() const { return _metadata.ShowStartButton; }
    // Returns a reference to the shared pointer held here, so the section works with the same
    // controller for as long as this one lives.
    [[nodiscard]] const auto& LeaderboardSection() const { return _leaderboardSection; }
    [[nodiscard]] const auto& AttemptSection() const { return _attemptSection; }

    void StartLeaguesAndForceClosePanel();

private:
    LeaguePanelMetadata _metadata;
    std::shared_ptr<Sections::LeagueLeaderboardSectionController> _leaderboardSection;
    std::shared_ptr<Sections::LeagueAttemptSectionController> _attemptSection;
    // Declared last and so destroyed first, before the members that a handler could reach through
    // `this`.
    SubscriptionGroup _subscriptionGroup;
};

class LeaguePanel final : public Panel<LeaguePanelController> {
private:
    void Build() override;
    void BindContents() override;

    // Covers the whole row around the start button, which BindContents shows or hides.
    Ui::ObjectRef _panelFooter;
};

} // namespace Orvak::Pelto::UI::Arcade::Panels
