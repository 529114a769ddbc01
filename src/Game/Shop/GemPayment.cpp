#include "Game/Shop/GemPayment.h"

#include "Pelto/Account/CloudAccount.h"
#include "Pelto/Core/JobRunner.h"
#include "Pelto/PeltoSDK.h"

namespace Orvak::Velmora {
namespace {

Task<> Pay(GemPayment payment) {
    co_await Pelto::PeltoSDK::Instance().CloudAccount().RunTransaction([payment](Pelto::Account::AccountData& account) {
        account.Bank().SetHardCurrency(account.Bank().HardCurrency() - payment.price);
        if (payment.grant) payment.grant(account.SaveDataObject());
        return true;
    });
    if (payment.onPaid) payment.onPaid();
}

} // namespace

bool GemPayment::Run() const {
    return Pelto::PeltoSDK::Instance().JobRunner().Run(jobId, [payment = *this] { return Pay(payment); });
}

} // namespace Orvak::Velmora
