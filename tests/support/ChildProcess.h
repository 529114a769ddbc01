#pragma once

#include <cstdio>
#include <optional>
#include <string>

namespace Orvak::Testing {

/// A program that runs beside the test, and is ended with it.
class ChildProcess final {
public:
    explicit ChildProcess(const std::string& command);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess() { Stop(); }

    /// Waits for the next line of its standard output; nothing once it has ended.
    std::optional<std::string> ReadLine();
    /// Asks it to end, waits until it has, and yields its wait status.
    int Stop();

private:
    std::FILE* _output;
    int _id = 0;
};

} // namespace Orvak::Testing
