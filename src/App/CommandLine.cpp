#include "App/CommandLine.h"

#include "App/Settings.h"
#include "Base/Log.h"
#include "Base/Text.h"

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

namespace Orvak::App {
namespace {

/// Adds an option whose text `parse` turns into a value, or into none if it is not a `form`.
template <class Target, class Parse>
void AddParsed(CLI::App& parser, const std::string& name, const std::string& form, Target& target, Parse parse,
    const std::string& help) {
    const auto store = [=, &target](const std::string& text) {
        const auto value = parse(text);
        if (!value) throw CLI::ValidationError(fmt::format("{} takes {}, not \"{}\"", name, form, text));
        target = *value;
    };
    parser.add_option_function<std::string>(name, store, help)->type_name(form);
}

std::optional<std::string> ParseNonEmpty(const std::string& text) {
    return text.empty() ? std::nullopt : std::optional(text);
}

std::optional<std::vector<std::string>> ParseList(const std::string& text) {
    return Text::SplitNonEmpty(text, ',');
}

} // namespace

CommandLine::CommandLine(const std::string& description, Settings& settings)
    : _parser(std::make_unique<CLI::App>(description)) {
    CLI::App& parser = *_parser;
    AddParsed(
        parser, "--data", "FOLDER", settings.dataFolder, ParseNonEmpty, "Where the save and the sandbox are kept");
    AddParsed(parser, "--screen", "WIDTHxHEIGHT[@DPI]", settings.screen, ParseScreen, "The phone (1170x2340@480)");
    AddParsed(parser, "--seed", "NUMBER", settings.seed, Text::ParseInt64, "The seed of the game's random numbers");
    AddParsed(parser, "--now", "YYYY-MM-DDThh:mm:ssZ", settings.startTime, ParseIso, "Where the calendar starts");
    AddParsed(parser, "--language", "CODE", settings.language, ParseNonEmpty, "The phone's language");
    AddParsed(
        parser, "--apps", "SCHEME,...", settings.installedApps, ParseList, "The link schemes of the phone's apps");
}

CommandLine::~CommandLine() = default;

void CommandLine::AddFlag(const std::string& name, bool& value, const std::string& help) {
    _parser->add_flag(name, value, help);
}

void CommandLine::AddText(const std::string& name, std::string& value, const std::string& help) {
    _parser->add_option(name, value, help);
}

bool CommandLine::Parse(int argc, const char* const* argv) {
    try {
        _parser->parse(argc, argv);
        return true;
    } catch (const CLI::CallForHelp&) {
        fmt::print("{}", _parser->help());
        return false;
    } catch (const CLI::ParseError& error) {
        throw std::invalid_argument(fmt::format("{} (see --help)", error.what()));
    }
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
