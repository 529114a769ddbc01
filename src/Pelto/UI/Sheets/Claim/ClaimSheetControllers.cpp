/*
 * Holds the state and actions behind the claim sheets, one controller for each way of paying out
 * to a wallet. The base class turns the cash-out's state into what the views bind to: fades,
 * enabled flags and the close request. The derived classes add their texts and start the cash-out
 * with their own metadata. ToggleHelp only asks for a resize; the instructions flag flips later,
 * in CanChangeSheetContents.
 */
#include "Pelto/UI/Sheets/Claim/ClaimSheetControllers.h"

#include "Pelto/Claim/CashOut/CashOuts.h"
#include "Pelto/Claim/CloudPrizes.h"
#include "Pelto/Core/UserPrefs.h"
#include "Pelto/Core/UtilityPlugin.h"
#include "Pelto/Localization/PeltoStrings.h"
#include "Pelto/Profile/CloudProfile.h"
#include "Pelto/UI/Arcade/Components/Amounts.h"

namespace Orvak::Pelto::UI::Sheets {

// The context is moved into its member, so the later initialisers read _context, directly or
// through Wallet(), and not the parameter. This relies on _context being declared before
// _showInstructions.
ClaimSheetController::ClaimSheetController(ClaimSheetContext context, std::shared_ptr<Claim::LnCashOut> cashOut)
    : SheetControllerBase(context.sheetService, IconOverhang),
      _context(std::move(context)),
      _cashOut(std::move(cashOut)),
      _showInstructions(!_context.userPrefs.HasShownWalletInstructions(Wallet().WalletId)) {
    using State = Claim::TransactionObserver::TransactionState;
    const auto swapControls = [this](State state) {
        if (state == State::Processing) {
            _controlsAnimation.Forward();
        } else {
            // Every state but Processing leads here, so a payment that stops without completing
            // brings the controls back.
            _controlsAnimation.Reverse();
        }
    };
    _cashOut->ClaimState().DistinctUntilChanged().Subscribe(swapControls).AddTo(_subscriptions);
    // Completion takes the same path as the close button, so it also marks the wallet's
    // instructions as shown.
    _cashOut->TransactionCompleteTrigger().Subscribe([this] { CloseSheet(); }).AddTo(_subscriptions);
}

IObservable<std::string> ClaimSheetController::TotalUnclaimedSats() const {
    return _context.cloudPrizes.UnclaimedSats().Map(Arcade::FormatAmount);
}

IReadableData<bool> ClaimSheetController::EnableCloseButton() const {
    return _cashOut->CanCloseInterface();
}

IReadableData<bool> ClaimSheetController::EnableClaimControls() const {
    return _cashOut->IsGeneratingInvoice().Map([](bool generating) { return !generating; });
}

// The two fades share one animation and split it at the middle: the controls are gone at 0.5, and
// only then does the status line begin to appear. They are thus never both visible, in either
// direction.
IObservable<float> ClaimSheetController::ClaimControlsFade() const {
    return ContentsFaderController(_controlsAnimation, Curve::Falling(0, 0.5f)).Fade();
}

IObservable<float> ClaimSheetController::TransactionControlsFade() const {
    return ContentsFaderController(_controlsAnimation, Curve::Rising(0.5f, 1)).Fade();
}

void ClaimSheetController::CloseSheet() {
    // Stored by wallet id, so closing one wallet's sheet leaves the instructions of the others to
    // be shown.
    _context.userPrefs.SetShownWalletInstructions(Wallet().WalletId, true);
    RequestCloseSheet();
}

LnurlSheetController::LnurlSheetController(
    ClaimSheetContext context, Claim::LnurlMetadata metadata, std::shared_ptr<Claim::LnurlCashOut> cashOut)
    : ClaimSheetController(std::move(context), std::move(cashOut)), _metadata(std::move(metadata)) {}

std::string LnurlSheetController::Instructions() const {
    return Tr("claim_panel.lnurl_sheet_instructions", {{"walletName", Wallet().Name}});
}

void LnurlSheetController::ClaimPrizes() {
    // CashOut casts without a check. The cast holds because this class's constructor accepts only
    // an LnurlCashOut; the other two controllers follow the same rule with their own types.
    CashOut<Claim::LnurlCashOut>().PerformCashOut(Wallet(), _metadata);
}

// The last address is looked up once, with the id from Wallet(), as the context has already been
// moved into the base class. Later changes to the profile do not reach this sheet.
LnAddressSheetController::LnAddressSheetController(ClaimSheetContext context, Claim::LnAddressMetadata metadata,
    std::shared_ptr<Claim::LnAddressCashOut> cashOut, const Profile::CloudProfile& cloudProfile)
    : ClaimSheetController(std::move(context), std::move(cashOut)),
      _metadata(std::move(metadata)),
      _lastUsedAddress(cloudProfile.UsedWallets().Value().WalletLightningAddress(Wallet().WalletId)) {}

std::string LnAddressSheetController::Instructions() const {
    return Tr("claim_panel.lnaddress_sheet_instructions", {{"walletName", Wallet().Name}});
}

void LnAddressSheetController::ClaimPrizesToAddress(const std::string& address) {
    CashOut<Claim::LnAddressCashOut>().PerformCashOut(Wallet(), _metadata, address);
}

LnInvoiceSheetController::LnInvoiceSheetController(
    ClaimSheetContext context, Claim::LnInvoiceMetadata metadata, std::shared_ptr<Claim::LnInvoiceCashOut> cashOut)
    : ClaimSheetController(std::move(context), std::move(cashOut)), _metadata(std::move(metadata)) {}

std::string LnInvoiceSheetController::OpenWalletButtonTitle() const {
    return Tr("claim_panel.open_wallet", {{"walletName", Wallet().Name}});
}

void LnInvoiceSheetController::ProcessInvoice() {
    CashOut<Claim::LnInvoiceCashOut>().PerformCashOut(Wallet(), _metadata);
}

void LnInvoiceSheetController::OpenWallet() const {
    UtilityPlugin::OpenUrl(_metadata.UrlSchemePath);
}

void LnInvoiceSheetController::OpenInstructionsUrl() const {
    UtilityPlugin::OpenUrl(_metadata.InstructionsUrl);
}

} // namespace Orvak::Pelto::UI::Sheets
