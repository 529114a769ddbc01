#pragma once

#include <functional>
#include <memory>
#include <string>

#include <vector>

namespace CLI {
class App;
}

namespace Orvak::App {

struct Settings;
struct ParsedOption;

/// The options that every program of the project has, and those that one adds.
class CommandLine final {
public:
    /// `Parse` writes to `settings` and to the variables of the added options.
    CommandLine(const std::string& description, Settings& settings);
    ~CommandLine();

    void AddFlag(const std::string& name, bool& value, const std::string& help);
    /// A name without dashes makes a positional argument.
    void AddText(const std::string& name, std::string& value, const std::string& help);

    /// Returns false if it only printed the help. Throws an error of one line for a wrong option.
    [[nodiscard]] bool Parse(int argc, const char* const* argv);

private:
    std::unique_ptr<CLI::App> _parser;
    /// Read as text, and turned into their settings once the whole line has been read.
    std::vector<std::unique_ptr<ParsedOption>> _parsedOptions;
};

/// Runs a program's body and yields its exit status. An exception becomes one line on standard error.
int RunProgram(std::string_view name, const std::function<void()>& body);

} // namespace Orvak::App
