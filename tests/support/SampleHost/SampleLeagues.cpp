/*
 * Gives the SDK's leagues names, colors and crests, and lets the player play attempts as sample
 * rounds. The button and the SDK's request for a first attempt both lead to an invitation, and
 * accepting it starts the attempt with the league service. League mode lasts from a successful
 * start until the round's screen has closed. The button is added as scenes load, through a
 * connection that the plug-in holds.
 */
#include "support/SampleHost/SampleLeagues.h"

#include "Engine/Scene/Scene.h"
#include "Engine/Ui/Canvas.h"
#include "Pelto/Core/PeltoConfig.h"
#include "Pelto/League/LeagueService.h"
#include "Pelto/PeltoSDK.h"
#include "Pelto/UI/Helpers/Scalers.h"
#include "Pelto/UI/Popups/CommonAlertPopupController.h"
#include "Pelto/UI/Theme/Theme.h"
#include "support/SampleHost/SampleRound.h"

namespace Orvak::Testing {
namespace {

using namespace Pelto;
using namespace Pelto::League;

struct SampleLeague {
    std::string_view displayId;
    const char* name;
    Color color;
};

constexpr SampleLeague Leagues[] = {
    {"green", "Tide Pool", PeltoSwatch::BrandGreen},
    {"blue", "Blue Lagoon", PeltoSwatch::BrandBlue},
    {"orange", "Coral Reef", PeltoSwatch::BrandOrange},
    {"yellow", "Golden Sands", PeltoSwatch::BrandYellow},
    {"purple", "Deep Current", PeltoSwatch::BrandPurple},
    {"pink", "Pearl Palace", PeltoSwatch::BrandPink},
};

/// A player who has not joined is shown the first.
const SampleLeague& LeagueFor(std::string_view displayId) {
    // The search compares only the ids. One that is not in the table, such as "red", also falls
    // back to "green", the Tide Pool, so callers need no check for a missing league.
    const auto* found = std::ranges::find(Leagues, displayId, &SampleLeague::displayId);
    return found == std::end(Leagues) ? Leagues[0] : *found;
}

PeltoSDK& Sdk() {
    return PeltoSDK::Instance();
}

void Tell(UI::Popups::CommonAlertData alert) {
    UI::Popups::ShowAlert(Sdk().Core().PopupsStack(), std::move(alert));
}

// The attempt is taken by value because the coroutine still needs it after the wait, when the
// caller's copy may be gone.
Task<> PlayAttempt(AttemptAvailableData attempt) {
    const auto started = Sdk().LeagueService().StartLeagueAttempt(attempt);
    // This waits for the end without taking the result, so a failure can be checked on the next
    // line and Result is read only after a success.
    co_await started.WhenDone();
    if (started.Error()) co_return; // The SDK has told the player.

    Sdk().SetLeagueMode(attempt);
    Play({
        .title = "Attempt " + std::to_string(attempt.AttemptNumber),
        .finish =
            std::bind_front(&LeagueService::FinishLeagueAttempt, &Sdk().LeagueService(), started.Result().RoundId),
        .closed = [] { Sdk().SetNormalMode(); },
    });
}

void Invite(std::string title, const AttemptAvailableData& attempt) {
    Tell({
        .Title = std::move(title),
        .PrimaryButtonTitle = "Play attempt " + std::to_string(attempt.AttemptNumber),
        .PrimaryAction = [attempt] { PlayAttempt(attempt); },
        .SecondaryButtonTitle = "Later",
    });
}

void TakeNextStep() {
    const auto openLeagues = [](const auto&...) { Sdk().OpenOrvakPanel(UI::Arcade::ArcadePanelType::League); };
    // Makes a handler that ignores what it is given and shows a fixed title. It keeps only the
    // pointer, so the title must be a string literal or live as long.
    const auto say = [](const char* title) {
        return [title](const auto&) { Tell({.Title = title, .PrimaryButtonTitle = "OK"}); };
    };
    Sdk().LeagueService().RequestNextAttemptAction({
        .JoinLeague = openLeagues,
        .AttemptAvailable = [](const AttemptAvailableData& attempt) { Invite("Ready?", attempt); },
        .WaitForNextRound = say("Come back for the next round"),
        .LeagueComplete = say("That was all for today"),
        .ViewResults = openLeagues,
    });
}

void AddLeagueButton(const std::string& sceneName) {
    const PeltoConfig& config = Sdk().Core().PeltoConfig();
    // This runs for each scene that loads, and leaves all but the two configured game scenes
    // without the button.
    if (sceneName != config.initialGameSceneName && sceneName != config.mainGameSceneName) return;
    const Ui::Node button = UI::Theme::IconButton("Trophy", TakeNextStep).Background(UI::Theme::CardLook);
    Ui::Canvas& canvas = UI::LogicalPixelsCanvasScaler::CreateCanvas("SampleLeagueCanvas", 50);
    Ui::Append(canvas.Owner(), button.Anchor(Ui::At::Left, {4, 0}).Named("PlayLeague"));
}

class SampleLeaguePlugin final : public ILeaguePlugin {
public:
    void RequestStartFirstAttempt(bool justJoinedLeagues, const AttemptAvailableData& attempt) override {
        Invite(justJoinedLeagues ? "Your very first attempt" : "A new league day", attempt);
    }

    DisplayMetadata DisplayMetadataForId(const std::string& displayId) override {
        return {LeagueFor(displayId).name, LeagueFor(displayId).color};
    }

    Engine::Sprite SpriteAssetForId(const std::string& displayId, LeagueIconType type) override {
        // The default plug-in draws these two kinds. Any other kind loads the crest by the id in
        // the table, not the id passed in, so an unknown league gets the image "green".
        if (type == LeagueIconType::Solid || type == LeagueIconType::Outline)
            return _defaults.SpriteAssetForId(displayId, type);
        // The crests are symmetrical.
        return Engine::Sprite::Load("Images/SampleHost/Leagues/" + std::string(LeagueFor(displayId).displayId));
    }

private:
    NullLeaguePlugin _defaults;
    // Connected as the plug-in is made, so a scene that loaded earlier does not get the button.
    Connection _sceneLoaded = Engine::Scene::Current().Loaded.Connect(AddLeagueButton);
};

} // namespace

void InstallSampleLeagues() {
    Sdk().LeagueService().SetLeaguePlugin(std::make_shared<SampleLeaguePlugin>());
}

} // namespace Orvak::Testing
