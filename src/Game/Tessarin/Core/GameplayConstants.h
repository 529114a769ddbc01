#pragma once

/// Times are in seconds, lengths in world units.
namespace Orvak::Tessarin::GameplayConstants {

inline constexpr int NumBubblesNeededForMatch = 3;
inline constexpr float BubbleHitStrength = 0.05f;

/// The spacing of slots and rows, in tile widths and heights.
inline constexpr float TileWidthMultiplier = 0.91f;
inline constexpr float TileHeightMultiplier = 0.85f;

inline constexpr float FloatingIslandsRemovalDelay = 0.03f;
inline constexpr float FallingMinXForce = 1.0f;
inline constexpr float FallingMaxXForce = 1.5f;
inline constexpr float FallingMinYForce = 2.0f;
inline constexpr float FallingMaxYForce = 2.5f;
inline constexpr float FallingGravityMultiplier = 4.0f;
inline constexpr float FallingFadeOutDelay = 0.4f;
inline constexpr float FallingFadeOutDuration = 0.25f;

inline constexpr float NewBubbleSpawningDelay = 0.4f;
inline constexpr float BoosterSpawningDelay = 0.5f;
inline constexpr float VoidChainSpeed = 1.0f;
inline constexpr float VoidChainFinishDelay = 0.5f;
inline constexpr float BubbleBlinkRate = 5.0f;
inline constexpr float LevelScrollSpeed = 0.1f;

/// Shares of the screen's height: where the top row is held, and where the board's bottom starts.
inline constexpr float TopPivotHeight = 0.7f;
inline constexpr float BottomPivotHeight = 0.5f;

inline constexpr float WinPopupDelay = 0.5f;
inline constexpr float LosePopupDelay = 0.5f;
inline constexpr float OutOfBubblesPopupDelay = 0.5f;
inline constexpr float RelaxResultsPopupDelay = 1.0f;
inline constexpr float EndOfGameBubbleSequenceStartingDelay = 1.0f;
inline constexpr float EndOfGameBubbleSequenceSpeed = 0.75f;
inline constexpr float TicketFlyingDuration = 0.5f;

inline constexpr float DefaultBubbleColliderRadius = 0.27f;
inline constexpr float ShootingBubbleColliderRadius = 0.2f;

} // namespace Orvak::Tessarin::GameplayConstants
