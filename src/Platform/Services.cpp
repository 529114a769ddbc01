/*
 * Keeps the platform services in the current `Runtime`, so that they belong to one run.
 */
#include "Platform/Services.h"

#include "Base/Runtime.h"

#include <stdexcept>

namespace Orvak::Platform {

void Install(Services services) {
    Runtime::Current().Emplace<Services>(std::move(services));
}

bool IsInstalled() {
    // The existence test comes first, so that `Current` is reached only during a run.
    return Runtime::Exists() && Runtime::Current().Find<Services>() != nullptr;
}

const Services& Current() {
    if (!IsInstalled()) throw std::logic_error("This run has no platform services.");
    return *Runtime::Current().Find<Services>();
}

} // namespace Orvak::Platform
