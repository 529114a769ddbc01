/*
 * Answers the game's system calls from layered settings, and shows sheets where a real phone would
 * open its own screens. A link goes to the wallet, the browser or a plain notice, depending on
 * which app claims its scheme. The player's answer about notifications is written to the device
 * tree, which Setting lays over the values fixed at construction, so the next query already sees
 * it.
 */
#include "Sandbox/Device/Phone.h"

#include "Base/Files.h"
#include "Base/Runtime.h"
#include "Base/Url.h"
#include "Sandbox/Backend/Backend.h"
#include "Sandbox/Backend/Network.h"
#include "Sandbox/Cloud/Accounts.h"
#include "Sandbox/Device/Apps.h"

namespace Orvak::Sandbox {

using namespace Platform;

namespace {

Dynamic ChosenSettings(const Settings& settings) {
    // Cloned, so that the changes below do not reach the shared seed.
    Dynamic chosen = Seed("Device").Clone();
    if (settings.language) chosen.Set("language", *settings.language);
    if (settings.installedApps) {
        // The given list replaces the seed's apps instead of adding to them. A scheme the seed
        // knows keeps its app name; an unknown one, say "abc", becomes an app called "abc".
        DynamicMap apps;
        for (const std::string& scheme : *settings.installedApps)
            apps.Set(scheme, chosen["apps"][scheme].StringOr(scheme));
        chosen.Set("apps", apps);
    }
    return chosen;
}

} // namespace

Phone::Phone(Backend& backend, const Network& network, const Settings& settings)
    : backend(backend), network(network), _settings(ChosenSettings(settings)) {}

Dynamic Phone::Setting(const std::string& name) const {
    return Overlaid(_settings[name], backend.state.device.Get("settings/" + name));
}

std::string Phone::LanguageCode() const {
    return Setting("language").StringOr();
}

std::string Phone::AppIdentifier() const {
    return Setting("appIdentifier").StringOr();
}

std::string Phone::AppVersion() const {
    return Setting("appVersion").StringOr();
}

std::string Phone::AppFor(const std::string& url) const {
    const auto parsed = Url::Parse(url);
    // Installed apps are laid over the system's, so they win where both claim a scheme. An address
    // that cannot be parsed gives the same empty name as an unclaimed scheme.
    return parsed ? Overlaid(Setting("systemApps"), Setting("apps"))[parsed->scheme].StringOr() : "";
}

std::vector<InstalledApp> Phone::AppsFor(const std::string& url, bool /*isProduction*/) const {
    const std::string app = AppFor(url);
    if (app.empty()) return {};
    return {{app, SeedPicture("AppIcon.png").value_or("")}};
}

void Phone::OpenUrl(const std::string& url) {
    // Raised before the lookup, so listeners also hear of addresses that no app opens.
    UrlOpened(url);
    const std::string app = AppFor(url);
    if (app.empty()) {
        sheets.Tell("System", "No app opens this link", "Nothing on this phone handles the address.", url);
    } else if (Setting("wallet") == app) {
        // The task is dropped: OpenUrl does not wait for the player to finish in the app.
        RunWallet(*this, app, url);
    } else if (Setting("browser") == app) {
        RunBrowser(*this, app, url);
    } else {
        sheets.Tell(app, "Open in " + app, "A real phone would hand this link to the app.", url);
    }
}

void Phone::OpenAppSettings() {
    AskAboutNotifications();
}

Task<> Phone::AskAboutNotifications() {
    // Remembered across the wait, so that the choice does what its label said even if the setting
    // changes while the sheet is open.
    const bool wereAllowed = AreNotificationsEnabled();
    const auto changed = co_await sheets.Ask({
        .app = "Settings",
        .title = "Notifications",
        .text =
            fmt::format("Notifications from {} are {}.", backend.game.gameName, wereAllowed ? "allowed" : "blocked"),
        .choices = {{wereAllowed ? "Block notifications" : "Allow notifications"}},
        .dismiss = "Close",
    });
    if (changed) backend.state.device.Set("settings/notificationsAllowed", !wereAllowed);
}

bool Phone::AreNotificationsEnabled() const {
    return Setting("notificationsAllowed").BoolOr();
}

void Phone::ShareMessage(const std::string& message) {
    sheets.Tell("Share", "Share a message", "A real phone would offer its apps here. Nothing is sent.", message);
}

void Phone::ShareImage(const std::string& png, const std::string& message, ShareCompletion completion) {
    SaveAndShare(png, message, std::move(completion));
}

// The texts are taken by value because the coroutine runs on after ShareImage has returned and its
// references may be gone.
Task<> Phone::SaveAndShare(std::string png, std::string message, ShareCompletion completion) {
    co_await Yield();
    const auto file = Runtime::Current().DataFolder() / "Shared" / (backend.state.NewId("picture") + ".png");
    // Stays empty on success; it decides below whether the sheet appears and what the completion
    // is told.
    std::string failure;
    try {
        Files::WriteAtomic(file, png);
    } catch (const std::system_error& error) {
        failure = error.what();
    }
    if (failure.empty()) {
        co_await sheets.Ask({
            .app = "Share",
            .title = "Picture saved",
            .text = message,
            .picture = png,
            .quote = file.string(),
            .dismiss = "Close",
        });
    }
    // After a successful save this waits until the player closes the sheet; after a failed one it
    // follows without a sheet.
    if (completion) completion(failure.empty(), failure);
}

Task<GoogleUser> Phone::SignIn(GoogleSignInConfiguration configuration) {
    co_await Yield();
    // Compared before the chooser opens, so a wrong client id fails without asking the player.
    if (Seed("ClientKeys").At("googleWebClientId") != configuration.webClientId)
        throw GoogleSignInException("The client id is not registered.");

    Sheet chooser{.app = "Google", .title = "Choose an account", .text = "to continue to " + backend.game.gameName};
    const DynamicList& people = Seed("People").AsList();
    // Choices are added in the order of `people`, so the chosen index is valid for both lists. The
    // credential below depends on that.
    for (const Dynamic& person : people)
        chooser.choices.push_back({person.At("name").AsString(), person.At("email").AsString()});
    const auto choice = co_await sheets.Ask(chooser);
    if (!choice) throw GoogleSignInException("The sign-in was cancelled.");

    GoogleUser user{chooser.choices[*choice].label, chooser.choices[*choice].detail};
    // The credential is issued for the person's handle, not for the email shown in the chooser,
    // and only if the game asked for a token.
    if (configuration.requestIdToken)
        user.idToken = backend.accounts.IssueCredential(ProviderId::Google, people[*choice]["handle"].StringOr()).token;
    co_return user;
}

Task<std::optional<ReviewInfo>> Phone::RequestFlow() {
    co_await Yield();
    // Being offline gives an empty result rather than an exception.
    if (!network.IsUp()) co_return std::nullopt;
    co_return ReviewInfo{backend.state.NewId("review")};
}

void Phone::LaunchFlow(const ReviewInfo& /*info*/) {
    sheets.Ask({
        .app = "Store",
        .title = "Enjoying " + backend.game.gameName + '?',
        .text = "A real store would ask for a rating here. Nothing is sent.",
        .choices = {{"Rate 5 stars"}},
        .dismiss = "Not now",
    });
}

} // namespace Orvak::Sandbox
