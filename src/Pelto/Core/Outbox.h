#pragma once

#include "Base/Dynamic.h"

#include <string>
#include <vector>

namespace Orvak::Pelto {

/// What the player was shown as won but the server has not yet taken: a level's score, a finished round. Each letter is
/// kept on this device, for the player who earned it, from before the player sees the result until the server has
/// answered, so that a quit or a kill loses none of them; the next start sends them again with that player's token.
/// The server counts each once, so a letter that was sent before, and whose reply was lost, adds nothing twice.
class Outbox final {
public:
    struct Letter {
        std::string id;
        Dynamic content;
    };

    /// Written to disk before it returns. The same content kept twice is one letter. With no player signed in, whose
    /// token the letter could go with later, nothing is kept and the letter has no id.
    static Letter Keep(const std::string& userId, std::string_view kind, Dynamic content);
    /// Does nothing for a letter that was not kept.
    static void Remove(const std::string& userId, std::string_view kind, const std::string& id);
    /// The player's own, the oldest first. A letter that cannot be read is left out.
    [[nodiscard]] static std::vector<Letter> Letters(const std::string& userId, std::string_view kind);
    /// Whether the server has had its last word on a letter that it answered with this status: all but its own
    /// failures, which undo what the request did.
    [[nodiscard]] static bool IsAnswered(std::int64_t status) { return status < 500; }
};

} // namespace Orvak::Pelto
