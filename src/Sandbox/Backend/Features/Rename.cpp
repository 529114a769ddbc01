/*
 * Checks a requested public name and stores it in the player's profile, with the scan of all users
 * left until the cheaper checks have passed, and the write until last, so that a refused request
 * changes nothing.
 */
#include "Sandbox/Backend/Backend.h"
#include "Sandbox/Backend/Features.h"

#include <algorithm>

namespace Orvak::Sandbox {
namespace {

constexpr std::size_t LongestName = 20;

// Reads the profile of every user until one matches. The player's own profile is skipped, so
// asking again for the name one already has succeeds.
bool IsTakenByAnother(const Backend& backend, const std::string& name, const std::string& userId) {
    const Tree& database = backend.state.database;
    return std::ranges::any_of(database.Keys("users"), [&](const std::string& other) {
        return other != userId && database.Get(ProfilePath(other) + "/orvakId") == name;
    });
}

/// A public name is lower-case letters and digits, and nobody else's.
Reply Rename(Backend& backend, const Request& request) {
    const std::string& name = request.String("orvakId");
    if (name.empty()) Refuse(400, "Please choose a name.");
    // Twenty characters pass and twenty-one are refused.
    if (name.size() > LongestName) Refuse(400, fmt::format("A name can have at most {} characters.", LongestName));
    if (name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789") != std::string::npos)
        Refuse(400, "A name can only have lower-case letters and digits.");
    if (IsTakenByAnother(backend, name, request.userId)) Refuse(400, "Somebody already has this name.");
    backend.state.database.Set(ProfilePath(request.userId) + "/orvakId", name);
    return Reply::Ok(DynamicMap{{"orvakId", name}});
}

} // namespace

void AddRename(Backend& backend) {
    backend.Route("PUT", "/api/v0/rename-orvak-id", Rename);
}

} // namespace Orvak::Sandbox
