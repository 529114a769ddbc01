/*
 * Declares the profile panel, whose Build creates the parts that BindContents connects to the
 * controller.
 */
#pragma once

#include "Pelto/UI/Arcade/Framework/Panel.h"
#include "Pelto/UI/Avatar/Profile/AvatarProfilePanelController.h"
#include "Pelto/UI/Avatar/Rendering/AvatarRenderer.h"

namespace Orvak::Pelto::UI::Arcade {
// Declared here without their headers, as the members below are only handles to them; the source
// file includes the full types.
class TabBar;
class TabPageStack;
} // namespace Orvak::Pelto::UI::Arcade

namespace Orvak::Pelto::Avatar {

class AvatarProfilePanel final : public UI::Arcade::Panel<AvatarProfilePanelController> {
private:
    void Build() override;
    void BindContents() override;
    [[nodiscard]] Ui::Node Portrait();

    AvatarRendererRef _avatarRenderer;
    Ui::ObjectRef _unknownAvatar;
    Ui::ObjectRef _shareButton;
    // Kept apart from the button inside it, since the two are switched by different conditions.
    Ui::ObjectRef _getCubesSlot;
    Ui::ObjectRef _getCubesButton;
    Engine::Handle<UI::Arcade::TabBar> _tabBar;
    Engine::Handle<UI::Arcade::TabPageStack> _tabPageStack;
};

} // namespace Orvak::Pelto::Avatar
