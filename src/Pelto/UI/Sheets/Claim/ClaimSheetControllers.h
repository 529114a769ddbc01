#pragma once

#include "Pelto/Claim/Models/WalletData.h"
#include "Pelto/UI/Sheets/SheetControllerBase.h"

namespace Orvak::Pelto {
class UserPrefs;
namespace Claim {
class CloudPrizes;
class LnAddressCashOut;
class LnCashOut;
class LnInvoiceCashOut;
class LnurlCashOut;
} // namespace Claim
namespace Profile {
class CloudProfile;
}
} // namespace Orvak::Pelto

namespace Orvak::Pelto::UI::Sheets {

/// What every claim sheet is built with.
struct ClaimSheetContext {
    Claim::WalletData wallet;
    UserPrefs& userPrefs;
    SheetService& sheetService;
    Claim::CloudPrizes& cloudPrizes;
};

/// The sheet in which all unclaimed satoshis go to one wallet. It shows instructions until it has once been closed for
/// that wallet, and closes itself when the payment ends. Errors are the cash-out's to show.
class ClaimSheetController : public SheetControllerBase {
public:
    /// How far the wallet's icon stands out above the sheet.
    static constexpr float IconOverhang = 24;

    [[nodiscard]] const Claim::WalletData& Wallet() const { return _context.wallet; }
    [[nodiscard]] IObservable<std::string> TotalUnclaimedSats() const;
    [[nodiscard]] IReadableData<bool> ShowInstructions() const { return _showInstructions; }
    [[nodiscard]] IReadableData<bool> EnableCloseButton() const;
    [[nodiscard]] IReadableData<bool> EnableClaimControls() const;

    // While the payment is processed, a status line takes the place of the controls.
    [[nodiscard]] AnimationController& ControlsAnimation() { return _controlsAnimation; }
    [[nodiscard]] IObservable<float> ClaimControlsFade() const;
    [[nodiscard]] IObservable<float> TransactionControlsFade() const;

    void CloseSheet();
    void ToggleHelp() { RequestSheetResize(); }

protected:
    ClaimSheetController(ClaimSheetContext context, std::shared_ptr<Claim::LnCashOut> cashOut);

    /// The kind that the constructor was given.
    template <class Kind>
    [[nodiscard]] Kind& CashOut() const {
        return static_cast<Kind&>(*_cashOut);
    }

private:
    void CanChangeSheetContents() override { _showInstructions.SetValue(!_showInstructions.Value()); }

    ClaimSheetContext _context;
    std::shared_ptr<Claim::LnCashOut> _cashOut;
    Variable<bool> _showInstructions;
    AnimationController _controlsAnimation{0, 0.3f, 0.2f};
    SubscriptionGroup _subscriptions;
};

class LnurlSheetController final : public ClaimSheetController {
public:
    LnurlSheetController(
        ClaimSheetContext context, Claim::LnurlMetadata metadata, std::shared_ptr<Claim::LnurlCashOut> cashOut);

    [[nodiscard]] std::string Instructions() const;
    void ClaimPrizes();

private:
    Claim::LnurlMetadata _metadata;
};

class LnAddressSheetController final : public ClaimSheetController {
public:
    LnAddressSheetController(ClaimSheetContext context, Claim::LnAddressMetadata metadata,
        std::shared_ptr<Claim::LnAddressCashOut> cashOut, const Profile::CloudProfile& cloudProfile);

    [[nodiscard]] std::string Instructions() const;
    [[nodiscard]] const std::string& LastUsedAddress() const { return _lastUsedAddress; }
    void ClaimPrizesToAddress(const std::string& address);

private:
    Claim::LnAddressMetadata _metadata;
    std::string _lastUsedAddress;
};

class LnInvoiceSheetController final : public ClaimSheetController {
public:
    LnInvoiceSheetController(
        ClaimSheetContext context, Claim::LnInvoiceMetadata metadata, std::shared_ptr<Claim::LnInvoiceCashOut> cashOut);

    [[nodiscard]] const Claim::LnInvoiceMetadata& Metadata() const { return _metadata; }
    [[nodiscard]] std::string OpenWalletButtonTitle() const;

    /// Claims with the invoice on the clipboard.
    void ProcessInvoice();
    void OpenWallet() const;
    void OpenInstructionsUrl() const;

private:
    Claim::LnInvoiceMetadata _metadata;
};

} // namespace Orvak::Pelto::UI::Sheets
