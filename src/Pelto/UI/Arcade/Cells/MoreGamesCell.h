#pragma once

#include "Pelto/UI/Arcade/Cells/MoreGamesCellController.h"

namespace Orvak::Pelto::UI::Arcade {

/// One of the maker's other games: its icon and name, the tickets waiting in it, and a button that opens or gets it.
class MoreGamesCell final : public ControllerView<MoreGamesCellController> {
public:
    void Setup(std::shared_ptr<MoreGamesCellController> controller);

private:
    void Build() override;

    Ui::ImageRef _gameIcon;
    Ui::LabelRef _titleLabel;
    Ui::LabelRef _ticketsLabel;
    Ui::ObjectRef _newGameBadge;
    Ui::ObjectRef _ticketsContainer;
    StandardButtonRef _playButton;
};

} // namespace Orvak::Pelto::UI::Arcade
