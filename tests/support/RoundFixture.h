#pragma once

#include "Game/Tessarin/Board/Board.h"
#include "Game/Tessarin/Bot/HeadlessRound.h"
#include "Game/Tessarin/Launcher/PlayerBubbles.h"
#include "Game/Tessarin/Shot/GameLogic.h"
#include "support/RunFixture.h"

namespace Orvak::Testing {

/// A round on a small board, played without a screen.
class RoundFixture : public RunFixture {
protected:
    /// A board is written in the symbols of level files, with "/" between its rows and without trailing empty slots.
    static Tessarin::LevelInfo MakeLevel(std::string_view board, std::string_view goal = "99 red", int bubbles = 20);

    /// The seed decides the launcher's deals.
    void Start(Tessarin::LevelInfo level, std::uint64_t seed = RuntimeOptions().seed, Engine::Screen screen = {});
    void Start(std::string_view board, std::string_view goal = "99 red", int bubbles = 20);

    /// Loads a colour's symbol, a booster id or "energy" over the launcher's bubble.
    void Load(std::string_view what);
    /// Fires the current bubble so that it lands in `slot`, and returns at once.
    void FireAt(Tessarin::Slot slot);
    /// Loads, fires and waits for the outcome.
    void Play(std::string_view what, Tessarin::Slot slot);

    [[nodiscard]] std::string BoardText() const { return BoardText(Field().Board().Grid()); }
    [[nodiscard]] static std::string BoardText(const Tessarin::Level& level);

    [[nodiscard]] Tessarin::HeadlessRound& Round() { return *_round; }
    [[nodiscard]] Tessarin::Playfield& Field() const { return _round->Field(); }
    [[nodiscard]] Tessarin::GameLogic& Logic() const { return Field().Logic(); }
    [[nodiscard]] Tessarin::PlayerBubbles& Deck() const { return Field().Deck(); }
    [[nodiscard]] Tessarin::GameState& State() const { return Field().State(); }

private:
    std::optional<Tessarin::HeadlessRound> _round;
};

} // namespace Orvak::Testing
