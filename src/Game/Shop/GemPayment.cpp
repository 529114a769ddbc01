#include "Game/Shop/GemPayment.h"

#include "Pelto/Account/CloudAccount.h"
#include "Pelto/Core/JobRunner.h"
#include "Pelto/PeltoSDK.h"

#include <memory>

namespace Orvak::Velmora {
namespace {

Task<> Pay(GemPayment payment) {
    const auto paid = std::make_shared<bool>(false);
    co_await Pelto::PeltoSDK::Instance().CloudAccount().RunTransaction(
        [payment, paid](Pelto::Account::AccountData& account) {
            // The gems may have gone since the buyer looked, on another device, and a balance never goes below 0.
            *paid = account.Bank().HardCurrency() >= payment.price;
            if (!*paid) return false;
            account.Bank().SetHardCurrency(account.Bank().HardCurrency() - payment.price);
            if (payment.grant) payment.grant(account.SaveDataObject());
            return true;
        });
    if (*paid && payment.onPaid) payment.onPaid();
}

} // namespace

bool GemPayment::Run() const {
    return Pelto::PeltoSDK::Instance().JobRunner().Run(jobId, [payment = *this] { return Pay(payment); });
}

} // namespace Orvak::Velmora
