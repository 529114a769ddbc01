#pragma once

#include <stop_token>
#include <thread>
#include <vector>

namespace Orvak::Testing {

/// Threads that keep the machine's cores busy while they last.
class BusyThreads final {
public:
    explicit BusyThreads(unsigned threads) {
        for (unsigned index = 0; index < threads; ++index) {
            _threads.emplace_back([](const std::stop_token& stop) {
                for (volatile unsigned count = 0; !stop.stop_requested();) count = count + 1;
            });
        }
    }

private:
    std::vector<std::jthread> _threads;
};

} // namespace Orvak::Testing
