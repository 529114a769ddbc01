#pragma once

#include "Base/Geometry.h"
#include "Base/Task.h"
#include "Pelto/UI/Arcade/Framework/PanelControllerBase.h"

#include <vector>

namespace Orvak::Pelto {
struct PeltoConfig;
}

namespace Orvak::Pelto::Profile {
class CloudProfile;
}

namespace Orvak::Pelto::Settings {
class CloudSettings;
}

namespace Orvak::Pelto::UI::Arcade::Panels {

/// What the programme offers a player who has not referred anyone yet, and what it has brought one who has.
class ReferralDataSectionController final {
public:
    ReferralDataSectionController(PeltoCore& core, PeltoServices& services);

    [[nodiscard]] IObservable<bool> HasReferrals() const;
    [[nodiscard]] IObservable<std::string> Title() const;
    [[nodiscard]] IObservable<std::string> Subtitle() const;
    [[nodiscard]] IObservable<std::string> TicketsCount() const;
    [[nodiscard]] IObservable<std::string> BonusPercent() const;
    [[nodiscard]] IObservable<std::string> FriendsCount() const;
    [[nodiscard]] IObservable<std::string> OrangePilledCount() const;
    [[nodiscard]] IObservable<std::string> SatsEarned() const;
    [[nodiscard]] IObservable<std::string> Quote() const;
    [[nodiscard]] IReadableData<std::string> QuoteAuthor() const { return _quoteAuthor; }

private:
    const PeltoConfig& _config;
    Profile::CloudProfile& _cloudProfile;
    Settings::CloudSettings& _cloudSettings;
    Variable<std::string> _quoteAuthor;
};

/// The three steps of an invitation, by the current reward settings.
class ReferralHowItWorksSectionController final {
public:
    ReferralHowItWorksSectionController(PeltoCore& core, PeltoServices& services);

    [[nodiscard]] IObservable<std::vector<std::string>> HowItWorksRules() const;

private:
    const PeltoConfig& _config;
    Settings::CloudSettings& _cloudSettings;
};

/// Why a friend who cashes out counts twice.
class ReferralOrangePillSectionController final {
public:
    explicit ReferralOrangePillSectionController(PeltoCore& core);

    [[nodiscard]] IReadableData<std::string> OrangePillOne() const { return _orangePillOne; }
    [[nodiscard]] IReadableData<std::string> OrangePillTwo() const { return _orangePillTwo; }
    [[nodiscard]] IReadableData<std::string> OrangePillThree() const { return _orangePillThree; }

private:
    Variable<std::string> _orangePillOne;
    Variable<std::string> _orangePillTwo;
    Variable<std::string> _orangePillThree;
};

class ReferralRulesSectionController final {
public:
    ReferralRulesSectionController(PeltoCore& core, PeltoServices& services);

    [[nodiscard]] IObservable<std::vector<std::string>> ReferralRules() const;

private:
    const PeltoConfig& _config;
    Settings::CloudSettings& _cloudSettings;
};

/// The referral programme, the player's figures in it, and the player's own link to share.
class ReferralPanelController final : public PanelControllerBase {
public:
    explicit ReferralPanelController(ArcadeFactoryStack& stack);

    /// Read once, when the view is built.
    [[nodiscard]] bool HasReferrals() const;

    [[nodiscard]] const std::shared_ptr<ReferralDataSectionController>& DataSection() const { return _dataSection; }
    [[nodiscard]] const std::shared_ptr<ReferralHowItWorksSectionController>& HowItWorksSection() const {
        return _howItWorksSection;
    }
    [[nodiscard]] const std::shared_ptr<ReferralOrangePillSectionController>& OrangePillSection() const {
        return _orangePillSection;
    }
    [[nodiscard]] const std::shared_ptr<ReferralRulesSectionController>& RulesSection() const { return _rulesSection; }

    /// Asks for the player's link and hands it to the share sheet, anchored at `anchor`.
    Task<> ShareReferralCode(Vec2 anchor);

private:
    void ShowShareError();

    std::shared_ptr<ReferralDataSectionController> _dataSection;
    std::shared_ptr<ReferralHowItWorksSectionController> _howItWorksSection;
    std::shared_ptr<ReferralOrangePillSectionController> _orangePillSection;
    std::shared_ptr<ReferralRulesSectionController> _rulesSection;
};

} // namespace Orvak::Pelto::UI::Arcade::Panels
