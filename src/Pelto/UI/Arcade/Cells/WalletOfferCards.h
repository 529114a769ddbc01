/*
 * Declares the two wallet offer cards, each a view over its own controller type. Their refs are
 * filled by Build, so Setup may touch them only after that.
 */
#pragma once

#include "Pelto/UI/Arcade/Cells/WalletOfferControllers.h"
#include "Pelto/UI/Binding/View.h"

namespace Orvak::Pelto::UI::Arcade {

// Its button either claims to the wallet or downloads it; the controller decides which, and words
// the label to suit.
class ClaimSponsoredWallet final : public ControllerView<ClaimSponsoredWalletController> {
public:
    void Setup(std::shared_ptr<ClaimSponsoredWalletController> controller);

private:
    void Build() override;

    Ui::ShapeRef _background;
    Ui::ImageRef _walletIcon;
    Ui::LabelRef _nameLabel;
    Ui::LabelRef _actionButtonLabel;
};

/// Shows the fiat recommendation or the bitcoin one.
class RecommendedWallet final : public ControllerView<RecommendedWalletController> {
public:
    void Setup(std::shared_ptr<RecommendedWalletController> controller);

private:
    void Build() override;

    Ui::LabelRef _titleLabel;
    Ui::LabelRef _subtitleLabel;
    Ui::ShapeRef _background;
    Ui::ImageRef _walletIcon;
    Ui::LabelRef _nameLabel;
    // The chip around _idLabel, held separately so that it can be hidden with its text.
    Ui::ObjectRef _idBadge;
    Ui::LabelRef _idLabel;
};

} // namespace Orvak::Pelto::UI::Arcade
