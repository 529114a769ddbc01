/*
 * Turns a command line into settings in two passes, and runs a program's body so that its errors
 * become an exit status. The constructor registers the shared options as plain text, and a program
 * adds its own flags and texts before it parses. CLI11 reads the whole line first and writes the
 * added values itself; only then is each collected text converted and stored. A wrong option in
 * either pass leaves as `std::invalid_argument`, which `RunProgram` prints if the parsing happens
 * inside its body.
 */
#include "App/CommandLine.h"

#include "App/Settings.h"
#include "Base/Log.h"
#include "Base/Text.h"

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

namespace Orvak::App {

/// An option that the parser only collects as text, for a conversion of ours that can say what form it wanted.
struct ParsedOption {
    std::string name;
    std::string form;
    std::string text;
    /// False if the text is not of the form. It keeps only the target and a plain function, so it is held in place.
    std::function<bool(const std::string&)> store;
    const CLI::Option* option = nullptr;

    void Store() const {
        // The count keeps an absent option from touching its setting, which holds on to the value
        // it had. With "--screen 1170" there is only one side, so the message reads: --screen
        // takes WIDTHxHEIGHT[@DPI], not "1170" (see --help).
        if (option->count() > 0 && !store(text)) {
            throw std::invalid_argument(fmt::format("{} takes {}, not \"{}\" (see --help)", name, form, text));
        }
    }
};

namespace {

template <class Target, class Value>
std::unique_ptr<ParsedOption> AddParsed(CLI::App& parser, std::string name, std::string form, Target& target,
    std::optional<Value> (*parse)(std::string_view), const std::string& help) {
    // The parser keeps a reference to `text`, so the entry lives on the heap, where it does not
    // move when the vector of options grows.
    auto parsed = std::make_unique<ParsedOption>(ParsedOption{
        .name = std::move(name),
        .form = std::move(form),
        .store =
            [&target, parse](const std::string& text) {
                auto value = parse(text);
                if (!value) return false;
                target = *std::move(value);
                return true;
            },
    });
    parsed->option = parser.add_option(parsed->name, parsed->text, help)->type_name(parsed->form);
    return parsed;
}

std::optional<std::string> ParseNonEmpty(std::string_view text) {
    return text.empty() ? std::nullopt : std::optional<std::string>(text);
}

std::optional<std::vector<std::string>> ParseList(std::string_view text) {
    return Text::SplitNonEmpty(text, ',');
}

} // namespace

CommandLine::CommandLine(const std::string& description, Settings& settings)
    : _parser(std::make_unique<CLI::App>(description)) {
    CLI::App& parser = *_parser;
    const auto add = [&](auto&&... arguments) { _parsedOptions.push_back(AddParsed(parser, arguments...)); };
    add("--data", "FOLDER", settings.dataFolder, ParseNonEmpty, "Where the save and the sandbox are kept");
    add("--screen", "WIDTHxHEIGHT[@DPI]", settings.screen, ParseScreen, "The phone (1170x2340@480)");
    add("--seed", "NUMBER", settings.seed, Text::ParseInt64, "The seed of the game's random numbers");
    add("--now", "YYYY-MM-DDThh:mm:ssZ", settings.startTime, ParseIso, "Where the calendar starts");
    add("--language", "CODE", settings.language, ParseNonEmpty, "The phone's language");
    add("--apps", "SCHEME,...", settings.installedApps, ParseList, "The link schemes of the phone's apps");
}

// Defined here because destroying the unique pointers needs the complete types `CLI::App` and
// `ParsedOption`, which the header only declares.
CommandLine::~CommandLine() = default;

void CommandLine::AddFlag(const std::string& name, bool& value, const std::string& help) {
    _parser->add_flag(name, value, help);
}

void CommandLine::AddText(const std::string& name, std::string& value, const std::string& help) {
    _parser->add_option(name, value, help);
}

bool CommandLine::Parse(int argc, const char* const* argv) {
    try {
        // `CallForHelp` derives from `ParseError`, so its handler has to come first, or a request
        // for help would end as an error.
        _parser->parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        fmt::print("{}", _parser->help());
        return false;
    } catch (const CLI::ParseError& error) {
        throw std::invalid_argument(fmt::format("{} (see --help)", error.what()));
    }
    for (const auto& parsed : _parsedOptions) parsed->Store();
    return true;
}

int RunProgram(std::string_view name, const std::function<void()>& body) {
    try {
        body();
        return EXIT_SUCCESS;
    } catch (...) {
        fmt::print(stderr, "{}: {}\n", name, MessageOf(std::current_exception()));
        return EXIT_FAILURE;
    }
}

} // namespace Orvak::App
