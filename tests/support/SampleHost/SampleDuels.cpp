/*
 * Connects the SDK's duels to the sample round: the plug-in starts a duel round with the betting
 * service, then opens a screen whose callbacks lead back to the SDK.
 */
#include "support/SampleHost/SampleDuels.h"

#include "Pelto/Betting/BettingService.h"
#include "Pelto/PeltoSDK.h"
#include "support/SampleHost/SampleRound.h"

namespace Orvak::Testing {
namespace {

using Pelto::PeltoSDK;
using Pelto::Betting::BettingService;

class SampleBettingPlugin final : public Pelto::Betting::IBettingPlugin {
public:
    Task<StartedRound> StartNewDuelRound(std::string tierId) override {
        PeltoSDK& sdk = PeltoSDK::Instance();
        const auto round = co_await sdk.BettingService().StartDuelRound(tierId);
        // Play only opens the screen, so the caller gets the round while it is still being played.
        // The round's id is bound now, and the moves and the score follow at the finish.
        Play({
            .title = "Duel",
            .confirm = std::bind_front(&PeltoSDK::RequestFinishDuel, &sdk),
            .finish = std::bind_front(&BettingService::FinishDuelRound, &sdk.BettingService(), round.RoundId),
        });
        co_return round;
    }
};

} // namespace

void InstallSampleDuels() {
    PeltoSDK::Instance().BettingService().SetBettingPlugin(std::make_shared<SampleBettingPlugin>());
}

} // namespace Orvak::Testing
