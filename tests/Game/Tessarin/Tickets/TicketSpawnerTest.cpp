#include "Game/Tessarin/Tickets/TicketSpawner.h"

#include "Game/Tessarin/Bubbles/ColorBubble.h"
#include "support/RoundFixture.h"

namespace Orvak::Tessarin {
namespace {

class TicketSpawnerTest : public Testing::RoundFixture {
protected:
    void StartRelax(std::string_view board, std::uint64_t seed = RuntimeOptions().seed) {
        LevelInfo level = MakeLevel(board);
        level.Number = 0;
        Start(level, seed);
    }

    [[nodiscard]] int TicketsOnBoard() const {
        const auto hasTicket = [](Bubble* bubble) {
            return As<ColorBubble>(bubble) && As<ColorBubble>(bubble)->HasTicket();
        };
        return static_cast<int>(std::ranges::count_if(Field().Board().Grid().Bubbles(), hasTicket));
    }
};

TEST(TicketSpawner, LongerRunsPlaceMoreTickets) {
    for (const auto [combo, tickets] : {std::pair(0, 1), {1, 1}, {2, 2}, {6, 3}, {7, 4}, {21, 6}, {28, 7}, {29, 8}}) {
        EXPECT_EQ(TicketSpawner::GetTicketsForCombo(combo), tickets) << combo;
    }
}

TEST_F(TicketSpawnerTest, AScoringShotPlacesTicketsAndAMissTakesThemAway) {
    StartRelax("R R . . B B");
    Play("R", {1, 0});
    EXPECT_EQ(TicketsOnBoard(), 1);
    Field().LockInput();
    Field().UnlockInput();
    EXPECT_EQ(State().ticketsSpawned, 1);

    Play("G", {0, 8});
    EXPECT_EQ(TicketsOnBoard(), 0);
    EXPECT_EQ(State().ticketEarned, 0);
}

TEST_F(TicketSpawnerTest, ATicketIsEarnedWhenItsBubbleDrops) {
    StartRelax("R R . . . b / . . . . . i / . . . . . i / . . . . . G");
    Play("R", {1, 0});
    Play("R", {0, 4});
    EXPECT_EQ(BoardText(), "");
    EXPECT_EQ(State().ticketEarned, 1);
}

TEST_F(TicketSpawnerTest, ATicketPlacedWhileAShotsWavesPlayGoesOnABubbleThatStays) {
    // Eighteen reds pop for longer than the shot's first scroll pass waits, and input comes back halfway.
    for (const std::uint64_t seed : {1, 2, 3, 4, 5}) {
        SCOPED_TRACE(seed);
        StartRelax("R R R R R R R R B B / R R R R R R R R R", seed);
        Play("R", {2, 0});
        EXPECT_EQ(BoardText(), ". . . . . . . . B B");
        EXPECT_EQ(State().ticketsSpawned, 1);
        EXPECT_EQ(TicketsOnBoard(), 1);
        EXPECT_EQ(State().ticketEarned, 0) << "the ticket went on a bubble that the shot was taking";
    }
}

TEST_F(TicketSpawnerTest, NoTicketGoesOnAShotInFlight) {
    // The shot's plan leaves it on the board, but until it lands it is not there to carry a ticket: input (and with
    // it the tickets) waits for the landing.
    StartRelax("s s s s");
    Load("R");
    FireAt({1, 1});
    State().Score = 10; // as if an earlier shot's waves had scored, so that giving input back places tickets
    Field().UnlockInput();
    EXPECT_EQ(State().ticketsSpawned, 0);
    EXPECT_EQ(TicketsOnBoard(), 0);
    Round().Settle();
    EXPECT_EQ(State().ticketsSpawned, TicketsOnBoard());
}

TEST_F(TicketSpawnerTest, ANumberedLevelHasNoTickets) {
    Start("R R . . B B");
    Play("R", {1, 0});
    EXPECT_EQ(State().ticketsSpawned, 0);
}

} // namespace
} // namespace Orvak::Tessarin
