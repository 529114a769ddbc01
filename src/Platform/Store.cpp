/*
 * Turns the reason of a failed purchase into text.
 */
#include "Platform/Store.h"

namespace Orvak::Platform {

std::string ToString(PurchaseFailureReason reason) {
    switch (reason) {
    case PurchaseFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
    case PurchaseFailureReason::ExistingPurchasePending: return "ExistingPurchasePending";
    case PurchaseFailureReason::ProductUnavailable: return "ProductUnavailable";
    case PurchaseFailureReason::SignatureInvalid: return "SignatureInvalid";
    case PurchaseFailureReason::UserCancelled: return "UserCancelled";
    case PurchaseFailureReason::PaymentDeclined: return "PaymentDeclined";
    case PurchaseFailureReason::DuplicateTransaction: return "DuplicateTransaction";
    case PurchaseFailureReason::Unknown: return "Unknown";
    }
    // The switch has no default, so that a compiler can warn about an enumerator without a case. A
    // value outside the enumeration, such as 42, ends up here and gives "42".
    return std::to_string(static_cast<int>(reason));
}

} // namespace Orvak::Platform
