/*
 * Walks from the game bar through the duel panels to the play button in a game that has duels
 * switched on but nothing to play them with, and checks that the failure is told and leaves no
 * trace.
 */
#include "Pelto/Betting/BettingService.h"
#include "Pelto/Core/PeltoConfig.h"
#include "Pelto/Esports/EsportsService.h"
#include "Pelto/PeltoServices.h"
#include "support/ScreenFixture.h"

namespace Orvak::Pelto::UI::Arcade {
namespace {

/// A game that switches duels on, but supplies no plug-in to play them.
class DuelsWithoutPluginTest : public Testing::ScreenFixture {
protected:
    DuelsWithoutPluginTest()
        : ScreenFixture({.host = {.prepare = [] { PeltoConfig::Override({{"gameSupportsBetting", "1"}}); }}}) {}

    static Betting::BettingService& Duels() { return Sdk().Services().BettingService(); }
    static int Bolts() { return Sdk().Services().EsportsService().EsportsBank().Value().Bolts; }
};

TEST_F(DuelsWithoutPluginTest, AStartSaysThatItFailedAndCostsNothing) {
    const int bolts = Bolts();
    Play(R"(tap #GameBar/MenuButton
        until #HomePanel
        wait 1
        scroll #DuelsCard
        tap #DuelsCard
        until #DuelsPanel
        wait 0.6
        tap #StartDuel
        until #DuelTiersPanel
        wait 0.6
        tap "10"
        until #DuelStartPanel
        wait 0.6
        tap #PlayDuel
        until "The duel did not start"
        tap "OK"
        wait 1
        absent "Matching..."
        expect #PlayDuel
        absent #FatalErrorAlert)");
    // The balance is compared with the one read before the walk, so no starting amount is assumed.
    // The absent match data shows that the failed start left no duel behind.
    EXPECT_EQ(Bolts(), bolts);
    EXPECT_FALSE(Duels().CurrentDuelMatchData().Value().has_value());
}

} // namespace
} // namespace Orvak::Pelto::UI::Arcade
