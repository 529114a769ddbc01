/*
 * Stands between the player card and the services behind it. The view asks for streams to bind and
 * calls the Open methods on taps, which go on to the factory stack. The avatar picture is the one
 * piece of state kept here; it is updated through a subscription that the controller owns.
 */
#pragma once

#include "Pelto/UI/Arcade/ArcadeFactoryStack.h"

namespace Orvak::Pelto::Avatar {
class AvatarBodyRendererController;
}

namespace Orvak::Pelto::UI::Arcade::Sections {

/// The home panel's first card: who the player is, and what they have won.
class PlayerInfoSectionController final {
public:
    explicit PlayerInfoSectionController(ArcadeFactoryStack& stack);

    [[nodiscard]] bool HasAvatars() const;
    // The controller doesn't replace this object after construction but feeds it new metadata, so
    // a view that has set up its renderer with it needn't ask again.
    [[nodiscard]] const std::shared_ptr<Avatar::AvatarBodyRendererController>& AvatarPicture() const {
        return _avatarPicture;
    }
    [[nodiscard]] IObservable<bool> AvatarIsNull() const;

    /// The greeting.
    [[nodiscard]] IObservable<std::string> PlayerName() const;
    [[nodiscard]] IObservable<std::string> PlayerInfoSubtitle() const;
    [[nodiscard]] IObservable<std::string> TotalUnclaimedSats() const;
    [[nodiscard]] IObservable<bool> CanShowPrizesButton() const;
    [[nodiscard]] IObservable<bool> HasPreviouslyClaimed() const;
    [[nodiscard]] IObservable<bool> PayoutsOnline() const;
    [[nodiscard]] IObservable<std::string> DisabledPayoutsDescription() const;

    void OpenClaimPanel() const { _stack.OpenClaimPanel(); }
    void OpenAccountPanel() const { _stack.OpenAccountPanel(); }
    void OpenAvatarProfilePanel() const { _stack.OpenAvatarProfilePanel(); }

private:
    // The stack is held by reference and the services come from it, so both must outlive this
    // controller.
    ArcadeFactoryStack& _stack;
    PeltoServices& _services;
    std::shared_ptr<Avatar::AvatarBodyRendererController> _avatarPicture;
    // Declared after the picture and so destroyed before it, since the callback held here writes
    // to the picture.
    SubscriptionGroup _subscriptions;
};

} // namespace Orvak::Pelto::UI::Arcade::Sections
