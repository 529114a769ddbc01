#pragma once

#include "Pelto/Service/RequestDispatcher.h"

namespace Orvak::Pelto {

class PeltoCore;

/// The delivery requests of the two stores. A receipt that cannot be read fails the task before any request is made.
namespace ShopUtility {

Task<RequestDispatcher::RequestResult> DeliverPlayProduct(PeltoCore& core, std::string productId, std::string receipt);
Task<RequestDispatcher::RequestResult> DeliverAppleProduct(PeltoCore& core, std::string productId, std::string receipt);

} // namespace ShopUtility

} // namespace Orvak::Pelto
