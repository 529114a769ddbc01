/*
 * Shows one row of the league standings from the controller that `Setup` takes. The row is
 * assembled in `Build`, with the avatar and name parts as nodes of their own. The refs give later
 * code access to the widgets, so they are of use only once the row is built.
 */
#pragma once

#include "Pelto/UI/Arcade/Cells/League/LeagueGrid.h"
#include "Pelto/UI/Arcade/Cells/League/LeagueLeaderboardPlayerCellController.h"
#include "Pelto/UI/Avatar/Rendering/AvatarRenderer.h"

namespace Orvak::Pelto::UI::Arcade {

class LeagueLeaderboardPlayerCell final : public ControllerView<LeagueLeaderboardPlayerCellController> {
public:
    void Setup(std::shared_ptr<LeagueLeaderboardPlayerCellController> controller);

private:
    void Build() override;
    Ui::Node BuildAvatar();
    Ui::Node BuildName();

    Ui::ObjectRef _highlight;
    Ui::ImageRef _positionIcon;
    Ui::LabelRef _positionLabel;
    Ui::ObjectRef _avatarContainer;
    Avatar::AvatarRendererRef _avatarRenderer;
    Ui::ObjectRef _avatarPaletteIcon;
    Ui::LabelRef _playerNameLabel;
    Ui::ImageRef _vipIcon;
    Ui::LabelRef _scoreLabel;
    Engine::Handle<LeagueGrid> _playerGrid;
    Ui::ObjectRef _noVipGrid;
    Ui::ObjectRef _divider;
};

} // namespace Orvak::Pelto::UI::Arcade
