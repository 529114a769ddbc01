#pragma once

namespace Orvak::Tessarin {

/// What a playfield needs from the screen around it. The defaults suit a round that nobody watches, played by a player
/// without skills.
class RoundHost {
public:
    /// Builds the level on the playfield.
    virtual void InitializeLevel() = 0;
    /// Clears the playfield for a new round.
    virtual void OnGameRestarted() = 0;
    virtual void OnGameContinued() {}

    [[nodiscard]] virtual bool HasOpenPopup() const { return false; }
    /// The share of the energy orb that one wave fills.
    [[nodiscard]] virtual double EnergyOrbLoading() const = 0;
    [[nodiscard]] virtual int ExtraBubbles() const { return 0; }

    virtual void CallPowerUpFirefly() {}
    virtual void CallCrab() {}

    /// The goals have just been met.
    virtual void OnLevelWon() {}
    virtual void OpenLevelCompletedAnimation() {}
    virtual void CloseLevelCompletedAnimation() {}
    /// The bubbles that were left over have been scored.
    virtual void OpenWinPopupAsync() {}
    virtual void OpenPopupAfterOutOfBubbles() {}

protected:
    ~RoundHost() = default;
};

} // namespace Orvak::Tessarin
