#pragma once

#include <functional>

namespace Orvak::Pelto {
class PeltoCore;
}

namespace Orvak::Pelto::UI {

/// The popup behind which a sign-in waits for its provider. Its button and the back key both cancel the sign-in, which
/// would otherwise hold the job runner for as long as the provider keeps it waiting. Returns the action that closes it.
[[nodiscard]] std::function<void()> OpenCancelSignInPopup(PeltoCore& core);

} // namespace Orvak::Pelto::UI
