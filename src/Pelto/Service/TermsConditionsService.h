#pragma once

#include "Base/Task.h"
#include "Pelto/Reactive/Variable.h"

namespace Orvak::Pelto {

class PeltoCore;

/// Fetches the terms of a competition event, and remembers those of the last one.
class TermsConditionsService final {
public:
    explicit TermsConditionsService(PeltoCore& core) : _core(core) {}

    static std::string TermsAndConditionsUrl(const std::string& eventId);

    IReadableData<std::string> TermsText() const { return _termsText; }
    /// A fetch is a job, so the text stays as it is while another job runs.
    void RefreshTermsConditions(const std::string& eventId);

private:
    struct TermsData {
        std::string eventId;
        std::string termsText;
    };

    Task<> GetTermsAndConditions(std::string eventId);

    PeltoCore& _core;
    Variable<std::string> _termsText;
    std::optional<TermsData> _lastFetch;
};

} // namespace Orvak::Pelto
