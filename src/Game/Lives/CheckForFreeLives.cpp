/*
 * Keeps the number of lives in the save and gives them back over time. The running countdown lives
 * in the component, but the moment of the next life is saved as a clock time, so that a new scene
 * or a return from the background can work out what came due meanwhile. Changes reach the
 * listeners through two events, one for a running countdown and one for its end. Only one
 * countdown runs at a time, and it has to be stopped before the next can start.
 */
#include "Game/Lives/CheckForFreeLives.h"

#include "Engine/Scene/Scene.h"
#include "Engine/Scene/Time.h"
#include "Game/Bootstrap/RemoteValues.h"
#include "Game/Save/GameData.h"
#include "Game/Shop/GemPayment.h"
#include "Game/Tessarin/Core/GameConfiguration.h"
#include "Game/Tessarin/Screens/GameScreen.h"
#include "Pelto/Analytics/PeltoAnalytics.h"

namespace Orvak::Velmora {
namespace {

using std::chrono::seconds;

GameDataControl& Save() {
    return GameDataControl::Instance();
}

} // namespace

// The limit comes from a skill and can change during play, so it is asked for anew and not stored.
int LivesSystem::MaxLives() {
    return Save().CurrentSkillMultiplier<int>(SkillType::LivesLimit);
}

bool LivesSystem::IsFull() {
    return Save().NumLives() >= MaxLives();
}

void LivesSystem::AddLife() {
    Save().SetNumLives(std::min(Save().NumLives() + 1, MaxLives()));
}

void LivesSystem::RemoveLife() {
    Save().SetNumLives(std::max(Save().NumLives() - 1, 0));
}

CheckForFreeLives* CheckForFreeLives::Current() {
    return Engine::Scene::Current().Find<CheckForFreeLives>();
}

int CheckForFreeLives::GetVelmoraLifeInterval() {
    const auto interval = static_cast<int>(RemoteValues::LifeInterval.Get());
    if (interval > 0) return interval;
    Pelto::PeltoAnalytics::ReportUnexpectedState("Life interval cannot be equal to 0");
    return RemoteValues::LifeInterval.fallback;
}

void CheckForFreeLives::OnCreated() {
    // A higher limit can leave a player who was full short of lives, and without this no countdown
    // would start for them.
    _skillsUpdated = Save().OnSkillsUpdated.Connect([this](const std::string& type) {
        if (type == SkillType::LivesLimit) StartCountdownIfNeeded();
    });
    // A count that cannot be read is reported here once for the whole scene, and no life is counted down.
    const std::optional<bool> hasLives = _livesReading([] { return Save().HasSetNumLives(); });
    if (!hasLives) return;
    // A save without a count starts with a full set. This must come before `CheckLives`, which
    // reads the count.
    if (!*hasLives) Save().SetNumLives(LivesSystem::MaxLives());
    CheckLives();
}

// The present state is passed on before the callbacks are moved into the events, as they could not
// be called here afterwards. With a count that can't be read neither is called, but both are still
// connected.
CheckForFreeLives::Subscription CheckForFreeLives::Subscribe(UpdateCallback onUpdated, FinishCallback onFinished) {
    const std::optional<int> lives = Lives();
    if (lives && *lives >= LivesSystem::MaxLives()) {
        onFinished(*lives);
    } else if (lives) {
        onUpdated(_timeSpan, *lives);
    }
    return {_onCountdownUpdated.Connect(std::move(onUpdated)), _onCountdownFinished.Connect(std::move(onFinished))};
}

std::optional<int> CheckForFreeLives::Lives() {
    return _livesReading([] { return Save().NumLives(); });
}

void CheckForFreeLives::CheckLives() {
    // Cleared first, so that a countdown from before a pause does not run on when the lives turn
    // out to be full.
    _isRunningCountdown = false;
    const seconds interval(GetVelmoraLifeInterval());
    const auto nextLifeTime = Save().NextLifeTime();
    if (LivesSystem::IsFull() || !nextLifeTime) return;

    const auto overdue = std::chrono::duration_cast<seconds>(Clock::LocalNow() - *nextLifeTime);
    // When the next life is still to come `overdue` is zero or negative, and its opposite is the
    // time left.
    if (*nextLifeTime > Clock::LocalNow()) return StartCountdown(-overdue);

    // The 1 is the life that was due at the saved time itself. With an interval of 1800 seconds
    // and a time 4000 seconds past, 4000 / 1800 + 1 gives 3 lives, and the remainder of 400 leaves
    // 1400 seconds to the next.
    const std::int64_t lives = Save().NumLives() + overdue / interval + 1;
    // The limit is applied in 64 bits, before the cast, so a very long absence can't overflow the
    // `int`.
    Save().SetNumLives(static_cast<int>(std::min<std::int64_t>(lives, LivesSystem::MaxLives())));
    if (LivesSystem::IsFull()) return StopCountdown();
    StartCountdown(interval - overdue % interval);
}

void CheckForFreeLives::Update() {
    if (!_isRunningCountdown) return;
    _accTime += Engine::Time::Delta();
    if (_accTime < 1) return;
    _accTime = 0;
    // A count that cannot be read holds the countdown until the save holds one again.
    const std::optional<int> lives = Lives();
    if (!lives) return;
    _timeSpan = std::max(_timeSpan - seconds(1), seconds(0));
    _onCountdownUpdated(_timeSpan, *lives);
    if (_timeSpan > seconds(0)) return;
    // The countdown must be stopped before the life is added, because `StartCountdownIfNeeded`
    // does nothing while one runs.
    StopCountdown();
    AddLife();
}

// A life added during a countdown leaves its time alone, unless it fills the set and so ends it.
void CheckForFreeLives::AddLife() {
    LivesSystem::AddLife();
    if (LivesSystem::IsFull()) return StopCountdown();
    StartCountdownIfNeeded();
}

void CheckForFreeLives::RemoveLife() {
    LivesSystem::RemoveLife();
    StartCountdownIfNeeded();
}

void CheckForFreeLives::SetMaxLives() {
    Save().SetNumLives(LivesSystem::MaxLives());
    StopCountdown();
}

bool CheckForFreeLives::RefillLives() {
    // The limit is taken when the purchase starts, and the grant writes it into the save object
    // that the payment hands over.
    const auto grant = [lives = LivesSystem::MaxLives()](
                           Pelto::DataObject save) { save.SetInt(GameData::Keys::NumLives, lives); };
    // The payment may call this after the scene has changed, so the checker is held by a handle
    // and tested first.
    const auto onPaid = [checker = Engine::Handle(this)] {
        if (checker) checker->StopCountdown();
    };
    return GemPayment{"buy_lives", Tessarin::GameConfiguration::Main().LivesRefillCost, grant, onPaid}.Run();
}

// The clock time goes into the save for later checkers, and the span stays here for the ticks.
// Listeners hear of the new countdown at once, not a second later.
void CheckForFreeLives::StartCountdown(seconds timeToNextLife) {
    Save().SetNextLifeTime(Clock::LocalNow() + timeToNextLife);
    _timeSpan = timeToNextLife;
    _isRunningCountdown = true;
    _onCountdownUpdated(_timeSpan, Save().NumLives());
}

void CheckForFreeLives::StartCountdownIfNeeded() {
    if (!LivesSystem::IsFull() && !_isRunningCountdown) StartCountdown(seconds(GetVelmoraLifeInterval()));
}

// The saved time of the next life stays behind. `CheckLives` ignores it while the lives are full,
// and the next countdown overwrites it.
void CheckForFreeLives::StopCountdown() {
    _isRunningCountdown = false;
    _onCountdownFinished(Save().NumLives());
}

void CheckForFreeLives::OnApplicationPause(bool paused) {
    // On return the count is worked out from the clock, so time spent in the background counts as
    // well.
    if (!paused) CheckLives();
}

// Quitting in the middle of a level costs a life, as if it had been lost. `RemoveLife` also saves
// the time of the next one if no countdown was running.
void CheckForFreeLives::OnApplicationQuit() {
    const Tessarin::GameScreen* screen = Tessarin::GameScreen::Current();
    if (screen && screen->IsLevelInPlay()) RemoveLife();
}

} // namespace Orvak::Velmora
