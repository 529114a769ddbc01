#pragma once

namespace Orvak::Pelto::UI::Arcade {

enum class ArcadePanelType {
    Account,
    AnonSupport, ///< No panel exists for it.
    Claim,
    DailyDraw,
    Home,
    Settings,
    Prizes,
    TermsConditions,
    Referral,
    DiscordVerify,
    Boosts,
    League,
    AboutLeagues,
    Subscription,
    SubscriptionBenefits,
    AvatarSlotMachine,
    AvatarProfile,
    AvatarRulesOdds,
    AvatarTermsConditions,
    Store,
    Duels,
    DuelTiers,
    DuelStart,
    DuelResult,
};

enum class PanelBehaviourType {
    InitialPanel,  ///< Over the game.
    StackingPanel, ///< Over another panel.
};

} // namespace Orvak::Pelto::UI::Arcade
