/*
 * Plays the phone's browser. RunBrowser picks a page by the start of the address and otherwise
 * shows a plain notice. A page asks the player through a sheet and passes the answer to the
 * backend as a web client would; the sign-in page then sends the player back through LinkOpened,
 * while the chat page shows the backend's message.
 */
#include "Sandbox/Backend/Backend.h"
#include "Sandbox/Device/Apps.h"
#include "Sandbox/Device/Phone.h"

namespace Orvak::Sandbox {
namespace {

// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters): the phone lasts the whole run.
Task<> TwitterPage(Phone& phone, std::string app, std::string url) {
    // Asks the backend first, so a refused request ends here, before an account is offered.
    if (const AppReply page = CallBackend(phone, "GET", url); !page.isOk)
        co_return co_await phone.sheets.Tell(app, "Twitter", page.message);

    Sheet sheet{
        .app = app,
        .title = "Authorise " + phone.backend.game.gameName + '?',
        .text = "Choose the Twitter account to sign in with.",
        .dismiss = "Close",
    };
    const DynamicList& people = Seed("People").AsList();
    for (const Dynamic& person : people)
        sheet.choices.push_back({person.At("name").AsString(), '@' + person.At("handle").AsString()});
    // Added after the people, so its index equals `people.size()`.
    sheet.choices.push_back({"Deny"});
    const auto choice = co_await phone.sheets.Ask(sheet);
    // Closing the sheet tells the backend nothing, unlike "Deny", which is sent as a decision.
    if (!choice) co_return;

    // With three people, choices 0 to 2 name a user and 3 denies. Joining with '&' relies on the
    // table below, whose prefix for this page ends in '?'.
    const std::string decision = *choice < people.size() ? "&user=" + people[*choice]["handle"].StringOr() : "&deny=1";
    const AppReply reply = CallBackend(phone, "GET", url + decision);
    if (!reply.isOk) co_return co_await phone.sheets.Tell(app, "Twitter", reply.message);
    phone.LinkOpened(reply.data.At("redirect").AsString());
}

// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters): the phone lasts the whole run.
Task<> ChatPage(Phone& phone, std::string app, std::string /*url*/) {
    constexpr const char* Title = "Verify on Discord";
    const State& state = phone.backend.state;
    // The code comes from the ledger entry of the signed-in user, not from the address, which this
    // page ignores.
    const std::string userId = state.device.Get("signedInUser").StringOr();
    const std::string code = state.ledger.Get(PlayerPath(userId) + "/chatCode").StringOr();
    if (code.empty()) co_return co_await phone.sheets.Tell(app, Title, "Ask the game for a code first.");

    const auto sent = co_await phone.sheets.Ask({
        .app = app,
        .title = Title,
        .text = "Send your code to the verification channel.",
        .quote = code,
        .choices = {{"Send code"}},
    });
    if (!sent) co_return;
    const AppReply reply =
        CallBackend(phone, "POST", phone.backend.address + "/chat/verify", DynamicMap{{"code", code}});
    co_await phone.sheets.Tell(app, Title, reply.message);
}

} // namespace

Task<> RunBrowser(Phone& phone, std::string app, std::string url) {
    // The pages share RunBrowser's own signature, which is why ChatPage takes an address it does
    // not use. The first matching prefix wins.
    const std::pair<std::string, decltype(&RunBrowser)> pages[] = {
        {phone.backend.address + "/oauth/authenticate?", TwitterPage},
        {"https://" + Seed("Bootup")["gameBootupConfig"]["discordVerifyUrl"].StringOr(), ChatPage},
    };
    for (const auto& [prefix, page] : pages)
        if (url.starts_with(prefix)) return page(phone, app, url);
    return phone.sheets.Tell(app, "Web page", "A real phone would open this address. The sandbox stays offline.", url);
}

} // namespace Orvak::Sandbox
