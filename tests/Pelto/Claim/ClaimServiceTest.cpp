/*
 * Checks the claim service through the wallet cells it publishes, the sheet that a tap on a cell
 * opens, and the transaction state that the cells show. The fixture registers itself as the
 * factory of sheets, so an opened sheet lands in a member, where a test can ask for its dynamic
 * type. The tests change cloud records with Store and then read the service anew.
 */
#include "Pelto/Claim/ClaimService.h"

#include "Pelto/Core/UserPrefs.h"
#include "Pelto/UI/Arcade/Cells/WalletCellController.h"
#include "Pelto/UI/Sheets/Claim/ClaimSheetControllers.h"
#include "Pelto/UI/Sheets/SheetService.h"
#include "support/PrizesFixture.h"

#include <gmock/gmock.h>

namespace Orvak::Pelto::Claim {
namespace {

using namespace testing;
using namespace UI::Sheets;

const std::string Wallets = "games/{game}/settings/wallets/supportedWallets/";

class ClaimServiceTest : public Testing::PrizesFixture, private ISheetsFactory {
protected:
    ClaimServiceTest() { Services().SheetService().SetSheetsFactory(this); }

    static ClaimService& Claims() { return Services().ClaimService(); }
    static WalletCells Cells() { return Claims().SupportedWallets().Value(); }

    /// The sheet that a tap on that wallet opens; null for none.
    const SheetControllerBase* Pick(const std::string& walletId) {
        // Without this, a tap that opens nothing would return the sheet of the tap before.
        _opened.reset();
        for (const auto& cell : Cells()) {
            if (cell->WalletId() == walletId) cell->ClaimWithWallet();
        }
        // The member keeps the sheet alive, so the pointer holds good until the next Pick.
        return _opened.get();
    }

private:
    void OpenSheet(const std::shared_ptr<SheetControllerBase>& controller) override { _opened = controller; }

    std::shared_ptr<SheetControllerBase> _opened;
};

TEST_F(ClaimServiceTest, ListsThisPlatformsWalletsByNameAndKeepsTheirCells) {
    // Taken before the renaming, which moves this cell from place 0 to place 1.
    const auto harbour = Cells().at(0);
    Store(Wallets + "harbour/name", "quay");
    Store(Wallets + "kelp/platforms", "ios");
    Store(Wallets + "pearl", {});
    Store(Wallets + "pouch/enabled", false);

    std::vector<std::string> names;
    for (const auto& cell : Cells()) {
        names.push_back(cell->Name().Value());
        EXPECT_TRUE(cell->WalletIcon().Value());
    }
    // Kelp is gone with its platform and pearl with its record, but the disabled pouch stays. The
    // order ignores case: by character codes, "Tidepool" would come before "quay".
    EXPECT_THAT(names, ElementsAre("Pouch", "quay", "Tidepool"));
    EXPECT_EQ(Cells().at(1), harbour);

    std::vector<WalletCells> published;
    SubscriptionGroup group;
    Claims().SupportedWallets().Subscribe([&](const WalletCells& cells) { published.push_back(cells); }).AddTo(group);
    Sdk().ApplicationPauseChanged(false);
    // One list comes on subscribing and one on the return from a pause, both with the very same
    // cells.
    EXPECT_THAT(published, ElementsAre(Cells(), Cells()));
}

TEST_F(ClaimServiceTest, OpensTheSheetOfTheKindThatTheWalletTakesForThisPlayer) {
    EXPECT_THAT(Pick("pouch"), WhenDynamicCastTo<const LnAddressSheetController*>(NotNull()));
    EXPECT_THAT(Pick("kelp"), WhenDynamicCastTo<const LnInvoiceSheetController*>(NotNull()));

    const std::string ability = "users/{uid}/profile/abilities/supportedWallets/tidepool/";
    // The player's own wallet type has no effect until forceEnabled is stored with it.
    Store(ability + "walletType", "lnaddress");
    EXPECT_THAT(Pick("tidepool"), WhenDynamicCastTo<const LnurlSheetController*>(NotNull()));
    // Makes another wallet the last one used, so that the check below depends on the tap on
    // tidepool.
    Pick("pouch");
    Store(ability + "forceEnabled", true);
    // The forced type is now lnaddress, for which the wallet has no metadata yet. No sheet opens,
    // but the tap is still remembered.
    EXPECT_EQ(Pick("tidepool"), nullptr);
    EXPECT_EQ(Core().UserPrefs().LastWalletUsed(), "tidepool");
    Store(Wallets + "tidepool/metadata/lnaddress/supportedDomains", "tidepool.example");
    EXPECT_THAT(Pick("tidepool"), WhenDynamicCastTo<const LnAddressSheetController*>(NotNull()));
}

TEST_F(ClaimServiceTest, ATransactionOfAnEarlierRunIsAnExtendedWaitUntilItsNodeCannotBeRead) {
    using ClaimState = TransactionObserver::ClaimState;
    Store("users/{uid}/wallet/currentTransaction/transactionId", "earlier");
    EXPECT_EQ(Cells().at(0)->ProcessingTransactionState().Value(), ClaimState::ExtendedWait);

    World().cloud.Database().FailListeners("users/" + UserId() + "/wallet", {Platform::DatabaseError::Disconnected});
    Advance(0.1);
    EXPECT_EQ(Cells().at(0)->ProcessingTransactionState().Value(), ClaimState::NoState);
    EXPECT_EQ(FatalError(), "");
}

} // namespace
} // namespace Orvak::Pelto::Claim
