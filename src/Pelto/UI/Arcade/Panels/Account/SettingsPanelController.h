#pragma once

#include "Pelto/UI/Arcade/Framework/PanelControllerBase.h"

namespace Orvak::Pelto::UI::Arcade::Panels {

/// The settings that few players need: the Nostr key, deleting the account, and tools for those allowed to debug.
class SettingsPanelController final : public PanelControllerBase {
public:
    /// How much of the key the panel shows.
    static constexpr int ShownKeyLength = 20;

    explicit SettingsPanelController(ArcadeFactoryStack& stack);

    [[nodiscard]] IObservable<bool> NostrPubkeyActive() const;
    /// Shortened to `ShownKeyLength` characters.
    [[nodiscard]] IObservable<std::string> NostrPubkey() const;
    [[nodiscard]] IObservable<bool> ShowDebugSection() const;
    [[nodiscard]] IObservable<bool> ShowAdMediationsButton() const;

    /// The whole key, not the part that is shown.
    void CopyNostrPubkey() const;
    void EditNostrPubkey() const;
    void DeleteAccount() const;
    void ShowAdMediations() const;
};

} // namespace Orvak::Pelto::UI::Arcade::Panels
