#pragma once

#include "Pelto/UI/Alerts/AlertControllerBase.h"

#include <string>

namespace Orvak::Pelto {
class GameBootupConfig;
}

namespace Orvak::Pelto::UI::Alerts {

/// Ends every unrecoverable failure: the player can only ask for support or close the game.
class FatalErrorController final : public AlertControllerBase {
public:
    explicit FatalErrorController(const GameBootupConfig& gameBootupConfig) : _gameBootupConfig(gameBootupConfig) {}

    [[nodiscard]] IReadableData<std::string> Subtitle() const { return _subtitle; }
    [[nodiscard]] IReadableData<std::string> ErrorMessage() const { return _errorMessage; }

    void ShowError(const std::string& message);
    void HideError() { AnimateOut(); }

    /// False when the boot-up check, which delivers the address, is what failed.
    [[nodiscard]] bool CanJoinDiscord() const;
    void JoinDiscord() const;

private:
    const GameBootupConfig& _gameBootupConfig;
    Variable<std::string> _subtitle;
    Variable<std::string> _errorMessage;
};

} // namespace Orvak::Pelto::UI::Alerts
