#include "Engine/Scene/Object.h"
#include "Engine/Scene/Time.h"
#include "Game/Tessarin/Board/GameScroll.h"
#include "Game/Tessarin/Bubbles/Bubble.h"
#include "Game/Tessarin/Bubbles/BubbleRef.h"
#include "Game/Tessarin/Bubbles/ColorBubble.h"
#include "Game/Tessarin/Shot/DestructionWaves.h"
#include "support/RoundFixture.h"

#include <fmt/format.h>

namespace Orvak::Tessarin {
namespace {

using Engine::Time;

class ShotFlightTest : public Testing::RoundFixture {
protected:
    /// A flight moves a shot this far in a frame at most.
    static constexpr float FlightStep = Bubble::Speed * Time::FixedDelta + 1e-3f;

    struct Tracked {
        std::optional<BubbleRef> shot;
        Vec2 last;
    };

    /// One frame, then what must hold after every frame: every bubble on the board is the one that its slot holds,
    /// no shot has moved over the board further than its flight would, and none lands further than a step and a
    /// tile from its slot.
    void Step() {
        Round().Wait(Time::FixedDelta);
        ++_frames;
        const Board& board = Field().Board();
        for (Bubble* bubble : board.Owner().FindAllInChildren<Bubble>()) {
            if (bubble->IsOnBoard() && board.Grid().GetTile(bubble->Slot()) != bubble) {
                _faults.push_back(fmt::format("frame {}: a bubble on the board at ({}, {}) is not in the grid", _frames,
                    bubble->Row(), bubble->Column()));
            }
        }
        for (Tracked& each : _shots) Follow(each);
    }

    void StartOn(const LevelInfo& level, Engine::Screen screen) {
        Start(level, 1, screen);
        _faults.clear();
        _shots.clear();
        _frames = 0;
    }

    void WaitUntilFree() {
        for (int frame = 0; !Field().CanPlayerShoot() || !Deck().CurrentBubble(); ++frame) {
            ASSERT_LT(frame, 1000) << "the launcher was never ready again";
            Step();
        }
    }

    /// Fires at `angle` once input is back, and follows the shot.
    void FireWhenFree(float angle) {
        WaitUntilFree();
        Bubble* shot = Deck().CurrentBubble();
        ASSERT_NE(shot, nullptr);
        Round().Shoot(angle);
        _shots.push_back({*shot, Local(*shot)});
    }

    void WaitWithChecks(float seconds) {
        for (float waited = 0; waited < seconds; waited += Time::FixedDelta) Step();
    }

    void SettleWithChecks() {
        for (int frame = 0; Logic().IsResolving() || Field().IsInputLocked(); ++frame) {
            ASSERT_LT(frame, 2000) << "the round never settled";
            Step();
        }
    }

    std::vector<std::string> _faults;

private:
    [[nodiscard]] Vec2 Local(const Bubble& bubble) const {
        return bubble.Owner().Position() - Field().Board().Owner().Position();
    }

    void Follow(Tracked& each) {
        Bubble* bubble = each.shot ? each.shot->Get() : nullptr;
        if (!bubble) return;
        const Board& board = Field().Board();
        if (bubble->IsOnBoard()) {
            const float snap = Distance(board.Layout().CalculatePosition(bubble->Slot()), each.last);
            if (snap > board.Layout().TileWidth + FlightStep) {
                _faults.push_back(fmt::format("frame {}: a shot snapped {:.2f} into its slot", _frames, snap));
            }
        } else if (bubble->Shooting()) {
            const Vec2 now = Local(*bubble);
            if (const float step = Distance(now, each.last); step > FlightStep) {
                _faults.push_back(fmt::format("frame {}: a flight moved {:.2f} over the board", _frames, step));
            }
            each.last = now;
            return;
        }
        each.shot.reset();
    }

    std::vector<Tracked> _shots;
    int _frames = 0;
};

// A long wave of 20 gives input back before it ends. A shot is fired while it pops, and the next one as soon as input
// is back. On a board that scrolls, the wave clears rows at the bottom and the board comes down after it; on a board
// that is pinned, input comes back without a move.
TEST_F(ShotFlightTest, NoShotSharesASlotOrJumpsWhileTheBoardScrollsOrAnotherFlies) {
    const struct {
        const char* board;
        LevelInfo level;
        Slot popped;
    } boards[]{
        {"scrolling",
            MakeLevel("B B B B B B B B B B / B B B B B B B B B / B B B B B B B B B B / B B B B B B B B B / "
                      "B B B B B B B B B B / R R R R R / R R R R R / R R R R R / R R R R"),
            {9, 1}},
        {"pinned", MakeLevel("B B B B B B B B B B / R R R R R R R R R / R R R R R R R R R R"), {3, 4}},
    };
    const struct {
        const char* name;
        Engine::Screen size;
    } screens[]{{"1080x1920", {{1080, 1920}, 420}}, {"720x1600", {{720, 1600}, 320}}};
    // Both ends bounce off a wall on their way up.
    const float angles[]{31, 33, 38, 45, 88, 134, 142, 148, 149};
    for (const auto& board : boards) {
        for (const auto& screen : screens) {
            for (int tenths = 0; tenths <= 16; ++tenths) {
                const float delay = 0.1f * static_cast<float>(tenths);
                for (const float angle : angles) {
                    SCOPED_TRACE(
                        fmt::format("{} on {}, after {:.1f} s at {} degrees", board.board, screen.name, delay, angle));
                    StartOn(board.level, screen.size);
                    Load("R");
                    FireAt(board.popped);
                    WaitUntilFree();
                    WaitWithChecks(delay);
                    FireWhenFree(angle);
                    FireWhenFree(angle);
                    SettleWithChecks();
                    EXPECT_EQ(_faults, std::vector<std::string>());
                }
            }
        }
    }
}

} // namespace
} // namespace Orvak::Tessarin
