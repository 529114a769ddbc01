#pragma once

#include "Base/Geometry.h"
#include "Pelto/UI/Arcade/Framework/PanelControllerBase.h"

namespace Orvak::Pelto::UI::Arcade {
class TabBarController;
}

namespace Orvak::Pelto::Avatar {

class AvatarBodyRendererController;

namespace AvatarProfileTabType {
inline constexpr const char* Today = "Today";
inline constexpr const char* Bodies = "Bodies";
inline constexpr const char* Screens = "Screens";
inline constexpr const char* Themes = "Themes";
inline constexpr const char* Account = "Account";
} // namespace AvatarProfileTabType

/// Where the player looks at the avatar, dresses it and shares it.
class AvatarProfilePanelController final : public UI::Arcade::PanelControllerBase {
public:
    explicit AvatarProfilePanelController(UI::Arcade::ArcadeFactoryStack& stack);

    [[nodiscard]] std::string ActivePageName() const override;
    [[nodiscard]] const std::shared_ptr<AvatarBodyRendererController>& Renderer() const { return _renderer; }
    [[nodiscard]] const std::shared_ptr<UI::Arcade::TabBarController>& TabBar() const { return _tabBar; }
    [[nodiscard]] IReadableData<bool> AvatarIsSet() const;
    /// Whether the way to the store is offered beside the avatar: not in a game whose store sells no cubes.
    [[nodiscard]] IReadableData<bool> ShowGetCubes() const;

    void ShareAvatarTapped(Vec2 tapPosition) const;
    void GetCubesTapped() const { Stack().OpenStorePanel(); }

private:
    void PanelAboutToShow(bool stillInStack) override;

    std::shared_ptr<AvatarBodyRendererController> _renderer;
    std::shared_ptr<UI::Arcade::TabBarController> _tabBar;
    SubscriptionGroup _subscriptionGroup;
};

} // namespace Orvak::Pelto::Avatar
