/*
 * Declares the controller and popup that show avatar winnings. The controller gets everything at
 * construction and does not change its data afterwards, so the popup can read the texts and items
 * once in `Setup` without subscribing to them.
 */
#pragma once

#include "Pelto/UI/Avatar/Tiles/WonItem.h"
#include "Pelto/UI/Interstitials/InterstitialBehaviour.h"

namespace Orvak::Pelto::UI::Interstitials {

/// Shows what a visit to the slot machine has won.
class InterstitialAvatarWonController final : public DialogControllerBase {
public:
    using WonItems = std::vector<std::shared_ptr<Avatar::WonItemController>>;

    // Takes the lists by value, so a caller that is done with them can move them in.
    InterstitialAvatarWonController(InterstitialService& service, std::vector<Avatar::BodyMetadata> newBodies,
        std::vector<Avatar::ScreenMetadata> newScreens, std::vector<Avatar::ColorPaletteMetadata> newColorPalettes,
        bool firstTimeWin);

    [[nodiscard]] std::string WinningDescription() const;
    [[nodiscard]] std::string ButtonLabel() const;
    /// Bodies, screens and palettes, each the rarest first and then the newest.
    [[nodiscard]] const WonItems& WonItemControllers() const { return _wonItemControllers; }

    // Collecting just closes the popup; nothing is granted here.
    void CollectButtonTapped() { CloseInterstitial(); }

private:
    // Shared pointers, because each one is also passed to the tile that shows it.
    WonItems _wonItemControllers;
    // Selects the first-win wording for both the description and the button.
    bool _firstTimeWin;
};

class InterstitialAvatarWonPopup final : public ControllerView<InterstitialAvatarWonController, InterstitialBehaviour> {
public:
    void Setup(std::shared_ptr<InterstitialAvatarWonController> controller);

private:
    void Build() override;
    void ShowItems(const InterstitialAvatarWonController::WonItems& items);

    Ui::ElementRef _dialog;
    Ui::LabelRef _winningDescription;
    Ui::LabelRef _buttonLabel;
    Ui::ObjectRef _itemContainer;
};

} // namespace Orvak::Pelto::UI::Interstitials
