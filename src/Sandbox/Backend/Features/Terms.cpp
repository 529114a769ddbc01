/*
 * Serves an event's terms as plain text, put together from the seed's titled sections, with bold
 * titles if the client asks for rich text.
 */
#include "Base/Text.h"
#include "Sandbox/Backend/Backend.h"
#include "Sandbox/Backend/Features.h"
#include "Sandbox/Backend/Features/Draws.h"

namespace Orvak::Sandbox {
namespace {

Reply ReadTerms(Backend& backend, const Request& request) {
    if (!backend.state.database.Has(EventPath(request.Parameter("eventId")))) Refuse(404, "No such event");
    // The format is optional, so its presence is tested before it is read.
    const bool isRichText = request.parameters.contains("format") && request.Parameter("format") == "richtext";

    std::vector<std::string> sections;
    for (const auto& [title, text] : Seed("Terms").AsMap())
        sections.push_back((isRichText ? "<b>" + title + "</b>" : title) + '\n' + text.AsString());
    // The name is filled in after joining, so the placeholder works in titles as well as in texts.
    return {
        .text = Text::Replace(Text::Join(sections, "\n\n"), "{{gameName}}", backend.game.gameName),
        .contentType = "text/plain; charset=utf-8",
    };
}

} // namespace

void AddTerms(Backend& backend) {
    backend.PublicRoute("GET", "/event/v0/event/{eventId}/terms", ReadTerms);
}

} // namespace Orvak::Sandbox
