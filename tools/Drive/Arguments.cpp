/*
 * Reads a script line from left to right through `_rest`, a view that shrinks as each reader takes
 * its part. Skip drops that part together with the white space after it, so between calls `_rest`
 * is either empty or begins with the next argument. The view does not own its characters, so the
 * text given to the constructor must outlive the object.
 */
#include "Drive/Arguments.h"

#include "Base/Text.h"
#include "Drive/Target.h"

#include <fmt/format.h>

namespace Orvak::Drive {

Arguments::Arguments(std::string_view line) : _rest(line) {
    Skip(0);
}

bool Arguments::AtNumber() const {
    return Text::ParseDouble(_rest.substr(0, _rest.find(' '))).has_value();
}

bool Arguments::Accept(std::string_view words) {
    // The words must be followed by white space or the end of the line: "net downs" is not taken
    // as "net down".
    if (!_rest.starts_with(words) || !Text::IsBlank(_rest.substr(words.size(), 1))) return false;
    Skip(words.size());
    return true;
}

std::string Arguments::Word() {
    if (AtEnd()) throw Failure("An argument is missing.");
    if (_rest.front() == '"') return Quoted();
    std::string word(_rest.substr(0, _rest.find_first_of(Text::Whitespace)));
    Skip(word.size());
    return word;
}

double Arguments::Number() {
    const std::string word = Word();
    const auto number = Text::ParseDouble(word);
    if (!number) throw Failure(fmt::format("\"{}\" is not a number.", word));
    return *number;
}

Vec2 Arguments::Point() {
    // Braces evaluate from left to right, so X is read before Y; a plain function call would not
    // promise that.
    return {static_cast<float>(Number()), static_cast<float>(Number())};
}

Target Arguments::Target() {
    if (_rest.starts_with('"')) return {.text = Word()};
    if (_rest.starts_with("#\"")) {
        // Drops only the #, so that Word finds the opening quote: #"Shop/Big Button" gives the
        // path Shop, Big Button.
        Skip(1);
        return {.path = Text::Split(Word(), '/')};
    }
    if (_rest.starts_with('#')) return {.path = Text::Split(Word().substr(1), '/')};
    throw Failure("A target is a \"visible text\" or an #ObjectName.");
}

std::string Arguments::Rest() {
    std::string rest = Text::TrimEnd(_rest);
    _rest = {};
    return rest;
}

std::string Arguments::Quoted() {
    std::string text;
    for (std::size_t i = 1; i < _rest.size(); ++i) {
        if (_rest[i] == '"') {
            Skip(i + 1);
            return text;
        }
        // An escaped quote is added here without reaching the test above, so it does not end the
        // text.
        const bool isEscape = _rest[i] == '\\' && i + 1 < _rest.size();
        if (isEscape) ++i;
        text += isEscape && _rest[i] == 'n' ? '\n' : _rest[i];
    }
    throw Failure("A closing quote is missing.");
}

void Arguments::Skip(std::size_t count) {
    // With nothing but white space left the search gives npos, which is cut to the size because
    // remove_prefix must not go beyond the end.
    _rest.remove_prefix(std::min(_rest.find_first_not_of(Text::Whitespace, count), _rest.size()));
}

} // namespace Orvak::Drive
