#pragma once

#include "Base/Task.h"

#include <functional>
#include <string>

namespace Orvak::Pelto {
class DataObject;
}

namespace Orvak::Velmora {

struct GemPayment {
    std::string jobId;
    int price = 0;
    /// Changes the save in the same transaction. It may be called several times, each time with a fresh copy.
    std::function<void(Pelto::DataObject save)> grant;
    /// Called once the gems have been paid, by when whatever asked for it may be gone.
    std::function<void()> onPaid;

    /// Starts the job; the caller has tested the balance. False if another job runs, and then nothing is paid. The job
    /// pays nothing, and grants nothing, if the balance no longer covers the price when it runs.
    bool Run() const;
};

} // namespace Orvak::Velmora
