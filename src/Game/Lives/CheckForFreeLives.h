#pragma once

#include "Base/Event.h"
#include "Base/Time.h"
#include "Engine/Scene/Component.h"
#include "Pelto/Analytics/RepeatedReading.h"

namespace Orvak::Velmora {

/// The saved count of lives, which stays between 0 and the limit.
namespace LivesSystem {

[[nodiscard]] int MaxLives();
[[nodiscard]] bool IsFull();
void AddLife();
void RemoveLife();

} // namespace LivesSystem

/// Gives lives back one at a time. Every scene that shows or spends lives has one; each takes over from the last
/// through the time of the next life in the save.
class CheckForFreeLives final : public Engine::Component {
public:
    using UpdateCallback = std::function<void(TimeSpan timeLeft, int lives)>;
    using FinishCallback = std::function<void(int lives)>;

    /// Destroy it to unsubscribe.
    struct Subscription {
        Connection updated;
        Connection finished;
    };

    /// The checker of the current scene, if it has one.
    static CheckForFreeLives* Current();

    /// In seconds. A remote value that is not positive is reported, and the default used.
    static int GetVelmoraLifeInterval();

    /// Reports the present state at once, through one of the two, if the count can be read.
    Subscription Subscribe(UpdateCallback onUpdated, FinishCallback onFinished);

    /// The saved count for what looks at it again and again; none while the save holds something else there. All
    /// that read it so share one report of a count that cannot be read.
    [[nodiscard]] std::optional<int> Lives();

    /// Adds the lives that have come due, and counts down to the next.
    void CheckLives();

    void AddLife();
    /// A countdown that already runs keeps its time.
    void RemoveLife();
    void SetMaxLives();
    /// Buys a full set for gems. False if the payment could not start.
    bool RefillLives();

private:
    void OnCreated() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    void StartCountdown(std::chrono::seconds timeToNextLife);
    void StartCountdownIfNeeded();
    void StopCountdown();

    Event<TimeSpan, int> _onCountdownUpdated;
    Event<int> _onCountdownFinished;
    bool _isRunningCountdown = false;
    float _accTime = 0;
    std::chrono::seconds _timeSpan{};
    Connection _skillsUpdated;
    Pelto::RepeatedReading _livesReading;
};

} // namespace Orvak::Velmora
