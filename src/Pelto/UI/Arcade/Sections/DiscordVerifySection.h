#pragma once

#include "Pelto/UI/Binding/View.h"

namespace Orvak::Pelto::UI::Arcade {
class ArcadeFactoryStack;
}

namespace Orvak::Pelto::UI::Arcade::Sections {

/// The home panel's card for the game's chat: it asks an unverified player to link the chat account, and invites a
/// verified one in.
class DiscordVerifySectionController final {
public:
    explicit DiscordVerifySectionController(ArcadeFactoryStack& stack) : _stack(stack) {}

    [[nodiscard]] IReadableData<bool> HasDiscordId() const;
    [[nodiscard]] IObservable<std::string> Title() const;
    [[nodiscard]] IObservable<std::string> Subtitle() const;
    [[nodiscard]] IObservable<std::string> ButtonText() const;
    [[nodiscard]] IObservable<Engine::Sprite> Badge() const;

    /// Decided by the verification at the moment of the tap.
    void ButtonTapped() const;

private:
    ArcadeFactoryStack& _stack;
};

class DiscordVerifySection final : public ControllerView<DiscordVerifySectionController> {
public:
    void Setup(std::shared_ptr<DiscordVerifySectionController> controller);

private:
    void Build() override;

    Ui::LabelRef _discordTitleLabel;
    Ui::LabelRef _discordSubtitleLabel;
    Ui::LabelRef _discordButtonLabel;
    Ui::ImageRef _badgeImage;
};

} // namespace Orvak::Pelto::UI::Arcade::Sections
