/*
 * Declares the card of one duel in a list, redrawn whenever the controller publishes a new row.
 */
#pragma once

#include "Pelto/UI/Arcade/Cells/DuelResultsCellController.h"
#include "Pelto/UI/Avatar/Rendering/AvatarRenderer.h"
#include "Pelto/UI/Binding/View.h"

namespace Orvak::Pelto::UI::Arcade {

class DuelResultsCell final : public ControllerView<DuelResultsCellController> {
public:
    void Setup(std::shared_ptr<DuelResultsCellController> controller);

private:
    void Build() override;
    // Needs a complete row, as it sets both the shown and the hidden parts, so a reward hidden by
    // one row can return with the next.
    void Show(const DuelResultsCellController::Row& row);

    Avatar::AvatarRendererRef _opponentAvatar;
    Ui::LabelRef _opponentOrvakId;
    Ui::LabelRef _durationSinceStart;
    Ui::ShapeRef _statusPill;
    Ui::LabelRef _statusLabel;
    Ui::ObjectRef _boltsContainer;
    Ui::LabelRef _boltsLabel;
    Ui::ObjectRef _xpContainer;
    Ui::LabelRef _xpLabel;
};

} // namespace Orvak::Pelto::UI::Arcade
