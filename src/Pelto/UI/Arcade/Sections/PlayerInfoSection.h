/*
 * Declares the player card as a view over its controller. Three helper methods each return a part
 * of the layout for Build, and the refs they fill are what Setup binds.
 */
#pragma once

#include "Pelto/UI/Arcade/Components/ArcadeStandardButton.h"
#include "Pelto/UI/Arcade/Sections/PlayerInfoSectionController.h"

namespace Orvak::Pelto::Avatar {
// The name is enough for the handle member; the source file includes the renderer's header, which
// it needs to call Setup on it.
class AvatarRenderer;
}

namespace Orvak::Pelto::UI::Arcade::Sections {

class PlayerInfoSection final : public ControllerView<PlayerInfoSectionController> {
public:
    void Setup(std::shared_ptr<PlayerInfoSectionController> controller);

private:
    void Build() override;
    [[nodiscard]] Ui::Node Portrait();
    [[nodiscard]] Ui::Node Player();
    [[nodiscard]] Ui::Node Balance();

    // Covers the whole portrait, so the card can drop it where the game has no avatars.
    Ui::ObjectRef _avatarPlayerInfo;
    Engine::Handle<Avatar::AvatarRenderer> _avatarRenderer;
    Ui::ObjectRef _editAvatarWarning;
    Ui::LabelRef _playerNameLabel;
    Ui::LabelRef _playerInfoSubtitle;
    Ui::LabelRef _totalSatsLabel;
    StandardButtonRef _prizeWithdrawButton;
    Ui::ObjectRef _offlinePayouts;
    Ui::LabelRef _offlinePayoutsLabel;
};

} // namespace Orvak::Pelto::UI::Arcade::Sections
