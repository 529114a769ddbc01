#pragma once

#include "Pelto/UI/Binding/View.h"

namespace Orvak::Pelto::UI::Sheets {

class ClaimSheetController;

/// A wash of the wallet's colour, and its icon on the sheet's top edge.
class WalletSheetBackground final : public View {
public:
    void Setup(const ClaimSheetController& controller);

private:
    void Build() override;

    Ui::ShapeRef _backgroundImage;
    Ui::ImageRef _walletIcon;
};

class WalletSheetHeader final : public ControllerView<ClaimSheetController> {
public:
    void Setup(std::shared_ptr<ClaimSheetController> controller);

private:
    void Build() override;

    Ui::ButtonRef _helpButton;
    Ui::ButtonRef _closeButton;
    Ui::LabelRef _walletNameLabel;
    Ui::LabelRef _satsTotalLabel;
};

} // namespace Orvak::Pelto::UI::Sheets
