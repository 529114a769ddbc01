/*
 * Shows one boost through four labels, which Build creates and Setup then ties to the controller's
 * observable texts.
 */
#pragma once

#include "Pelto/UI/Arcade/Cells/BoostCellController.h"
#include "Pelto/UI/Binding/View.h"

namespace Orvak::Pelto::UI::Arcade {

class BoostCell final : public ControllerView<BoostCellController> {
public:
    void Setup(std::shared_ptr<BoostCellController> controller);

private:
    void Build() override;

    Ui::LabelRef _playerIdLabel;
    Ui::LabelRef _dateLabel;
    Ui::LabelRef _amountLabel;
    Ui::LabelRef _messageLabel;
};

} // namespace Orvak::Pelto::UI::Arcade
