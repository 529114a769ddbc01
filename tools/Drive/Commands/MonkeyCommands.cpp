#include "Base/Random.h"
#include "Base/Runtime.h"
#include "Base/Text.h"
#include "Drive/Command.h"
#include "Drive/Driver.h"
#include "Drive/Reach.h"
#include "Drive/Target.h"
#include "Engine/Scene/Application.h"
#include "Engine/Scene/Screen.h"
#include "Pelto/Core/WorksInProgress.h"
#include "Pelto/PeltoSDK.h"
#include "Sandbox/World.h"

#include <fmt/format.h>
#include <optional>

namespace Orvak::Drive {
namespace {

using Kind = Engine::WindowEvent::Kind;

/// Each tap on Retry releases the requests that wait at that moment; ones that were still on their way may come after.
constexpr int MostRetryTaps = 5;
/// How long the game may take to let go of input once the network is back.
constexpr double SecondsToSettle = 90;

/// Random input of every kind that a player or the phone can give, in proportions that keep the game moving.
class Monkey final {
public:
    Monkey(Driver& driver, std::uint64_t seed)
        : _driver(driver), _random(seed), _refusals([this](LogLevel, std::string_view message) {
              if (Text::Contains(message, "Status code: 401")) _refused = std::string(message);
          }) {}

    /// The backend must never refuse the player's own token.
    void CheckRefusals() {
        if (!_refused.empty()) throw Failure("The backend refused the player: " + std::exchange(_refused, {}));
    }

    void Act() {
        if (HasQuit()) return _driver.Restart();
        const double roll = _random.NextDouble();
        if (roll < 0.55) return _driver.Tap(RandomPoint());
        if (roll < 0.70) return _driver.Drag(RandomPoint(), RandomPoint(), _random.Range(0.05f, 0.6f));
        if (roll < 0.78) return Back();
        if (roll < 0.88) return _driver.Wait(_random.Range(0.1f, 2.0f));
        if (roll < 0.91) return PauseAndResume();
        if (roll < 0.92) return _driver.Restart();
        if (roll < 0.96) return ToggleNetwork();
        return SkipTime();
    }

    /// With the network back, Retry must free every request that waits for it, and the game must let go of input.
    void Settle() {
        Sandbox::World::Current().network.SetUp(true);
        if (HasQuit()) _driver.Restart();
        for (int taps = 0; RetryIsOffered(); ++taps) {
            if (taps == MostRetryTaps) throw Failure("Retry does not free the requests once the network is back.");
            const auto retry = ReachRetry();
            if (!retry) continue;
            _driver.Tap(*retry);
            _driver.Wait(1);
        }
        if (!_driver.WaitUntil([] { return !InputIsBlocked(); }, SecondsToSettle)) {
            throw Failure("Input is still blocked once the network is back.");
        }
    }

private:
    [[nodiscard]] bool HasQuit() { return _driver.Application().IsQuitting(); }

    static bool InputIsBlocked() { return Pelto::PeltoSDK::Instance().WorksInProgress().BlockInput(Clock::UtcNow()); }

    static bool RetryIsOffered() { return !Target{.path = {"NoConnectionAlert"}}.FindAll().empty(); }

    /// None if the alert has gone by itself, because the game's own retry got through while Retry came to rest.
    std::optional<Vec2> ReachRetry() {
        try {
            return Reach(_driver, {.text = "Retry"}); // the alert lies in front of all else
        } catch (const Failure&) {
            if (RetryIsOffered()) throw;
            return std::nullopt;
        }
    }

    Vec2 RandomPoint() {
        const Vec2 size = Engine::Screen::Current().size;
        return {_random.Range(0.0f, size.x), _random.Range(0.0f, size.y)};
    }

    void Back() {
        _driver.Send({Kind::Back});
        _driver.Step();
    }

    void PauseAndResume() {
        _driver.Application().SetPaused(true);
        _driver.Wait(_random.Range(0.1f, 3.0f));
        _driver.Application().SetPaused(false);
        _driver.Step();
    }

    void ToggleNetwork() {
        auto& network = Sandbox::World::Current().network;
        network.SetUp(!network.IsUp());
        _driver.Step();
    }

    /// Tokens last an hour, so a skip may leave a task holding one that the server refuses.
    void SkipTime() {
        Runtime::Current().Skip(Seconds(_random.Range(1, 4 * 3600)));
        _driver.Step();
    }

    Driver& _driver;
    Random _random;
    std::string _refused;
    Log::Hook _refusals;
};

void RunMonkey(Driver& driver, Arguments& arguments) {
    const auto count = static_cast<long>(arguments.Number());
    const auto seed = static_cast<std::uint64_t>(arguments.NumberOr(1));
    Monkey monkey(driver, seed);
    for (long action = 0; action < count; ++action) {
        try {
            monkey.Act();
            monkey.CheckRefusals();
        } catch (const Failure& failure) {
            throw Failure(fmt::format("After {} random actions with the seed {}: {}", action, seed, failure.what()));
        }
    }
    monkey.Settle();
}

constexpr Command Table[] = {
    {"monkey", "COUNT [SEED]", "random taps, drags, back keys, pauses, restarts, network cuts and skipped time",
        RunMonkey},
};

} // namespace

std::span<const Command> MonkeyCommands() {
    return Table;
}

} // namespace Orvak::Drive
