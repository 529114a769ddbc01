#pragma once

#include "Base/Event.h"
#include "Base/Task.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace Orvak::Sandbox {

/// One screen of the phone's own: a question, or a notice if it has no choices. Empty parts are left out.
struct Sheet {
    struct Choice {
        std::string label;
        /// A choice with a detail is a row of a list; one without is a button.
        std::string detail;
    };

    std::string app; ///< Who is asking: "Browser".
    std::string title;
    std::string text;
    std::string picture; ///< PNG bytes.
    std::string quote;   ///< An address, a code or a message, set apart.
    std::vector<Choice> choices;
    std::string dismiss = "Cancel";
    /// How long the choices stay locked.
    TimeSpan countdown{};
};

/// The sheets that cover the app, one at a time in the order of their coming.
class Sheets final {
public:
    /// Raised when another sheet, or none, is the current one.
    Event<> Changed;

    /// Yields the index of the choice, or nothing if the sheet was dismissed.
    Task<std::optional<std::size_t>> Ask(Sheet sheet);
    Task<> Tell(std::string app, std::string title, std::string text, std::string quote = {});

    /// Null if the app is in front.
    [[nodiscard]] const Sheet* Current() const;
    /// What is left of the current sheet's countdown.
    [[nodiscard]] TimeSpan TimeLocked() const;

    /// False, doing nothing, unless the current sheet has such a choice and it is unlocked.
    bool Choose(std::string_view label);
    void Dismiss();

private:
    struct Question {
        Sheet sheet;
        TaskSource<std::optional<std::size_t>> answer;
    };

    void Answer(std::optional<std::size_t> choice);
    void Present();

    std::deque<Question> _questions;
    TimeSpan _shownAt{};
    bool _isAnswering = false;
};

} // namespace Orvak::Sandbox
