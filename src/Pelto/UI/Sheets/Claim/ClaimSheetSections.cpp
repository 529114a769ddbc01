/*
 * Builds the part of a claim sheet below its header and binds it to the controller. Each section's
 * Build passes its own texts, input and action to the shared BuildSection, and its Setup calls
 * BindSection before it fills in what is special to it. The shared base also drives the
 * controller's animation from its Update. CreateSheetContents is the entry point, which picks the
 * views by the controller's type.
 */
#include "Pelto/UI/Sheets/Claim/ClaimSheetSections.h"

#include "Engine/Scene/Time.h"
#include "Pelto/Localization/PeltoStrings.h"
#include "Pelto/UI/Arcade/Components/ProcessingSpinner.h"
#include "Pelto/UI/Binding/ViewFactory.h"
#include "Pelto/UI/Sheets/Claim/WalletSheetFrame.h"
#include "Pelto/UI/Theme/Theme.h"

namespace Orvak::Pelto::UI::Sheets {

using Arcade::StandardButton;

// Lays out a section from the parts that a derived class gives; links and input may be left out,
// as their nodes are then default ones. It also sets the references that BindSection uses, so it
// has to run first.
void ClaimSheetSection::BuildSection(const Layout& layout) {
    const Ui::Nodes controls{
        layout.input,
        StandardButton({.ref = &_claimButton, .text = layout.buttonText, .onTap = layout.onClaim}).Named("SheetClaim"),
    };
    const Ui::Nodes status{
        Ui::Embed<Arcade::ProcessingSpinner>(),
        Ui::Label{.text = Tr("claim_panel.processing_title"), .style = Theme::Amount},
    };
    // Both groups lie in one box, on top of each other, so the status takes the place of the
    // controls without changing the sheet's height. Their opacities decide which one is seen.
    const Ui::Nodes swapped{
        Ui::Column{.gap = Theme::Gap, .children = controls}.Ref(&_claimControls),
        Ui::Row{.gap = Theme::Gap, .justify = Ui::Justify::Center, .children = status}
            .Ref(&_transactionControls)
            .Named("TransactionStatus"),
    };
    Ui::Build(*this, Ui::Column{
                         .padding = {20, Theme::Gutter, 20, 24},
                         .gap = Theme::Gutter,
                         .children =
                             {
                                 layout.instructions.Ref(&_instructionsContainer).Named("Instructions"),
                                 layout.links,
                                 Ui::Box{.children = swapped},
                             },
                     });
}

void ClaimSheetSection::BindSection(ClaimSheetController& controller) {
    // A plain pointer into the controller, which must therefore outlive its use in Update.
    _controlsAnimation = &controller.ControlsAnimation();
    BindActive(_instructionsContainer, controller.ShowInstructions());
    BindOpacity(_claimControls, controller.ClaimControlsFade());
    BindOpacity(_transactionControls, controller.TransactionControlsFade());
    _claimButton->BindEnabled(controller.EnableClaimControls());
}

void ClaimSheetSection::Update() {
    // Null until BindSection has run. The controller only starts the animation forward or in
    // reverse; the time that moves it, and with it both fades, comes from here.
    if (_controlsAnimation) _controlsAnimation->Update(Engine::Time::Delta());
}

void LnurlSheetSection::Build() {
    BuildSection({
        .instructions = Theme::Centered({}, Theme::Muted, &_instructionsLabel),
        .buttonText = Tr("claim_panel.claim"),
        .onClaim = Call(&LnurlSheetController::ClaimPrizes),
    });
}

void LnurlSheetSection::Setup(std::shared_ptr<LnurlSheetController> controller) {
    // The argument has been moved from after this call, so the rest goes through Controller().
    // When Rebind returns false, nothing is bound again.
    if (!Rebind(std::move(controller))) return;
    BindSection(Controller());
    _instructionsLabel->SetText(Controller().Instructions());
}

void LnAddressSheetSection::Build() {
    // The button's action reads the field at the moment of the tap, so it gets the address as
    // edited and not the one that Setup filled in.
    BuildSection({
        .instructions = Theme::Centered({}, Theme::Muted, &_instructionsLabel),
        .input =
            Theme::Field({.ref = &_addressInputField, .placeholder = Tr("claim_panel.enter_address")}).Named("Address"),
        .buttonText = Tr("claim_panel.claim"),
        .onClaim = [this] { Controller().ClaimPrizesToAddress(_addressInputField->Text()); },
    });
}

void LnAddressSheetSection::Setup(std::shared_ptr<LnAddressSheetController> controller) {
    if (!Rebind(std::move(controller))) return;
    BindSection(Controller());
    _instructionsLabel->SetText(Controller().Instructions());
    _addressInputField->SetText(Controller().LastUsedAddress());
    // The field follows the same flag as the claim button, so the address cannot be edited while
    // an invoice is being generated for it.
    BindInteractable(_addressInputField, Controller().EnableClaimControls());
}

void LnInvoiceSheetSection::Build() {
    // Makes one small secondary button and stores it through ref, so that Setup can set its title
    // later. Grow lets the two links share the row's width.
    const auto link = [](Arcade::StandardButtonRef* ref, std::function<void()> open) {
        return StandardButton({.ref = ref,
                                  .type = Arcade::ArcadeStandardButton::ButtonType::Secondary,
                                  .small = true,
                                  .onTap = std::move(open)})
            .Height(40)
            .Grow();
    };
    const Ui::Nodes links{
        link(&_walletButton, Call(&LnInvoiceSheetController::OpenWallet)).Named("OpenWallet"),
        link(&_instructionsButton, Call(&LnInvoiceSheetController::OpenInstructionsUrl)).Named("OpenInstructions"),
    };
    // The instructions are a list of cells here and not a single label, because Setup fills them
    // from the metadata's rules.
    BuildSection({
        .instructions = _instructionCells.In(Ui::Column{.gap = 8}),
        .links = Ui::Row{.gap = Theme::Gap, .children = links}.Ref(&_links),
        .buttonText = Tr("claim_panel.paste_invoice"),
        .onClaim = Call(&LnInvoiceSheetController::ProcessInvoice),
    });
}

void LnInvoiceSheetSection::Setup(std::shared_ptr<LnInvoiceSheetController> controller) {
    if (!Rebind(std::move(controller))) return;
    using Metadata = Claim::LnInvoiceMetadata;
    const Metadata& metadata = Controller().Metadata();
    const bool centered = metadata.InstructionsAlignment == Metadata::AlignmentType::Centered;
    BindSection(Controller());
    // Any alignment other than Centered is shown as left, and any format other than Numbered goes
    // without numbers.
    ShowRules(_instructionCells, metadata.Instructions, centered ? Ui::TextAlign::Center : Ui::TextAlign::Left,
        metadata.InstructionsFormat == Metadata::FormatType::Numbered);
    _walletButton->Label()->SetText(Controller().OpenWalletButtonTitle());
    _instructionsButton->Label()->SetText(metadata.InstructionsButtonTitle);
    // The links depend on whether the instructions are shown, so they are worked out again each
    // time the help is toggled.
    Watch(Controller().ShowInstructions(), [this](bool shown) { ShowLinks(shown); });
}

// The wallet link stays whenever the metadata has it, while the instructions link shows only along
// with the instructions. If the metadata has only the instructions link, closing the help turns
// off both that button and the whole row.
void LnInvoiceSheetSection::ShowLinks(bool withInstructions) {
    const bool wallet = Controller().Metadata().HasOpenWalletButton;
    const bool instructions = withInstructions && Controller().Metadata().HasInstructionsButton;
    _walletButton->Owner().SetActive(wallet);
    _instructionsButton->Owner().SetActive(instructions);
    _links->SetActive(wallet || instructions);
}

void CreateSheetContents(
    const std::shared_ptr<SheetControllerBase>& controller, Engine::Object& background, Engine::Object& contents) {
    const auto claim = std::dynamic_pointer_cast<ClaimSheetController>(controller);
    // Controllers of other sheets leave the background and the contents empty.
    if (!claim) return;
    Ui::Create<WalletSheetBackground>(background).Setup(*claim);
    // Created before the section in the same parent, so that the header comes first in the sheet's
    // column.
    Ui::Create<WalletSheetHeader>(contents).Setup(claim);

    // Pairs each controller type with the section that shows it. A new kind of claim sheet needs a
    // line of its own here.
    ViewFactory<ClaimSheetController> sections;
    sections.Shows<LnurlSheetController, LnurlSheetSection>();
    sections.Shows<LnInvoiceSheetController, LnInvoiceSheetSection>();
    sections.Shows<LnAddressSheetController, LnAddressSheetSection>();
    sections.Create(claim, contents);
}

} // namespace Orvak::Pelto::UI::Sheets
