#pragma once

/// Decides when an interstitial may interrupt the player. The first cooldown runs from the first call of either
/// function.
namespace Orvak::Velmora::InterstitialAdTrigger {

/// Starts the cooldown anew.
void RecordAdShown();

/// The player leaves the popup at the end of a round: shows an interstitial if one is due.
void TrackCloseButtonOnEndGamePopupClicked();

} // namespace Orvak::Velmora::InterstitialAdTrigger
