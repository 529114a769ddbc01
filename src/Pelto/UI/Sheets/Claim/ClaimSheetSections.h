#pragma once

#include "Pelto/UI/Arcade/Components/ArcadeStandardButton.h"
#include "Pelto/UI/Arcade/Components/NumberedRuleCell.h"
#include "Pelto/UI/Sheets/Claim/ClaimSheetControllers.h"

namespace Orvak::Pelto::UI::Sheets {

/// What lies below a claim sheet's header: instructions, and controls that give way to the payment's status.
class ClaimSheetSection : public View {
protected:
    struct Layout {
        Ui::Node instructions;
        Ui::Node links; ///< Between the instructions and the controls.
        Ui::Node input; ///< Above the button.
        std::string buttonText;
        std::function<void()> onClaim;
    };

    void BuildSection(const Layout& layout);
    void BindSection(ClaimSheetController& controller);

private:
    void Update() override;

    AnimationController* _controlsAnimation = nullptr;
    Ui::ObjectRef _instructionsContainer;
    Ui::ObjectRef _claimControls;
    Arcade::StandardButtonRef _claimButton;
    Ui::ObjectRef _transactionControls;
};

class LnurlSheetSection final : public ControllerView<LnurlSheetController, ClaimSheetSection> {
public:
    void Setup(std::shared_ptr<LnurlSheetController> controller);

private:
    void Build() override;

    Ui::LabelRef _instructionsLabel;
};

class LnAddressSheetSection final : public ControllerView<LnAddressSheetController, ClaimSheetSection> {
public:
    void Setup(std::shared_ptr<LnAddressSheetController> controller);

private:
    void Build() override;

    Ui::LabelRef _instructionsLabel;
    Ui::InputRef _addressInputField;
};

class LnInvoiceSheetSection final : public ControllerView<LnInvoiceSheetController, ClaimSheetSection> {
public:
    void Setup(std::shared_ptr<LnInvoiceSheetController> controller);

private:
    void Build() override;
    void ShowLinks(bool withInstructions);

    CellList<Arcade::NumberedRuleCell> _instructionCells;
    Ui::ObjectRef _links;
    Arcade::StandardButtonRef _walletButton;
    Arcade::StandardButtonRef _instructionsButton;
};

/// Fills a sheet with the views that suit its controller. A controller of an unknown kind gets none.
void CreateSheetContents(
    const std::shared_ptr<SheetControllerBase>& controller, Engine::Object& background, Engine::Object& contents);

} // namespace Orvak::Pelto::UI::Sheets
