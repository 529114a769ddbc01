#pragma once

#include "Pelto/Analytics/PeltoAnalytics.h"

#include <optional>
#include <type_traits>
#include <utility>

namespace Orvak::Pelto {

/// For code that reads a stored value again and again, on every frame or whenever it may have changed. A value that
/// cannot be read fails every reading until it is mended, so only the first failure of such a run goes to crash
/// reporting: one bad value is one report, not sixty a second.
class RepeatedReading final {
public:
    /// What `read` returns, or none if it threw.
    template <class Read>
    auto operator()(Read&& read, CallSite site = CallSite::Here()) -> std::optional<std::invoke_result_t<Read&>> {
        try {
            auto value = read();
            _failing = false;
            return value;
        } catch (const std::exception& error) {
            if (!std::exchange(_failing, true)) PeltoAnalytics::LogException(error, site);
            return std::nullopt;
        }
    }

private:
    bool _failing = false;
};

} // namespace Orvak::Pelto
