#pragma once

#include "Base/Geometry.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace Orvak::Drive {

struct Target;

/// Why a script cannot go on.
class Failure final : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// The words of a script line, taken one by one. Each reader throws a `Failure` if what comes next does not suit it.
class Arguments final {
public:
    explicit Arguments(std::string_view line);

    [[nodiscard]] bool AtEnd() const { return _rest.empty(); }
    [[nodiscard]] bool AtNumber() const;

    /// Takes `words` if they come next.
    bool Accept(std::string_view words);

    /// A bare word, or a text in double quotes in which \" \\ and \n are escapes.
    std::string Word();
    double Number();
    double NumberOr(double fallback) { return AtEnd() ? fallback : Number(); }
    Vec2 Point();
    Drive::Target Target();

    /// All that is left, as it stands; for JSON.
    std::string Rest();

private:
    std::string Quoted();
    void Skip(std::size_t count);

    std::string_view _rest;
};

} // namespace Orvak::Drive
