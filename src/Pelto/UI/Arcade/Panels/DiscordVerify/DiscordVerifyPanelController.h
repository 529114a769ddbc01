#pragma once

#include "Base/Task.h"
#include "Pelto/UI/Arcade/Framework/PanelControllerBase.h"

#include <vector>

namespace Orvak::Pelto {
class DiscordVerifyService;
class GameBootupConfig;
struct PeltoConfig;
} // namespace Orvak::Pelto

namespace Orvak::Pelto::Profile {
class CloudProfile;
}

namespace Orvak::Pelto::UI::Arcade::Panels {

/// The reward for linking the chat account, while the player has not.
class DiscordVerifyDataSectionController final {
public:
    DiscordVerifyDataSectionController(PeltoCore& core, PeltoServices& services);

    [[nodiscard]] IReadableData<std::string> TicketsCount() const { return _ticketsCount; }
    [[nodiscard]] IObservable<bool> CanDisplayTickets() const;

private:
    Profile::CloudProfile& _cloudProfile;
    Variable<std::string> _ticketsCount;
};

/// The steps of the linking, with the one-time code after the first.
class DiscordVerifyRulesSectionController final {
public:
    DiscordVerifyRulesSectionController(PeltoCore& core, PeltoServices& services);

    [[nodiscard]] IReadableData<std::string> VerificationCode() const;
    [[nodiscard]] IReadableData<bool> HasVerificationCode() const;
    [[nodiscard]] IReadableData<std::string> CopyStatusText() const { return _copyStatusText; }
    [[nodiscard]] IObservable<std::vector<std::string>> DiscordVerifyRules() const;

    void CopyVerificationCode();

    /// A verified player is not promised the tickets again.
    [[nodiscard]] std::vector<std::string> GenerateRules(bool isVerified) const;

private:
    DiscordVerifyService& _discordVerifyService;
    Profile::CloudProfile& _cloudProfile;
    const PeltoConfig& _config;
    const GameBootupConfig& _gameBootupConfig;
    Variable<std::string> _copyStatusText;
};

/// Links the game's player to the chat account by a one-time code, which it asks for as it opens.
class DiscordVerifyPanelController final : public PanelControllerBase {
public:
    explicit DiscordVerifyPanelController(ArcadeFactoryStack& stack);

    [[nodiscard]] const std::shared_ptr<DiscordVerifyDataSectionController>& DataSection() const {
        return _dataSection;
    }
    [[nodiscard]] const std::shared_ptr<DiscordVerifyRulesSectionController>& RulesSection() const {
        return _rulesSection;
    }
    [[nodiscard]] IReadableData<bool> HasVerificationCode() const;

    /// Closes the panel, keeping the code, and opens the chat where the player sends it.
    void VerifyOnDiscord();

private:
    void PanelAboutToShow(bool stillInStack) override;
    void PanelAboutToHide(bool stillInStack) override;
    Task<> GenerateVerificationCode();
    void ShowError();

    DiscordVerifyService& _discordVerifyService;
    const GameBootupConfig& _gameBootupConfig;
    std::shared_ptr<DiscordVerifyDataSectionController> _dataSection;
    std::shared_ptr<DiscordVerifyRulesSectionController> _rulesSection;
    bool _requested = false;
    bool _keepCode = false;
};

} // namespace Orvak::Pelto::UI::Arcade::Panels
