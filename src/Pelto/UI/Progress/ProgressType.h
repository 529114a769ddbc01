#pragma once

namespace Orvak::Pelto::UI {

/// The steps of the start-up, in their order.
enum class ProgressType {
    Start,
    CloudKitDependencies,
    StorageService,
    BootupChecks,
    Tracking,
    RemoteConfig,
    RemoteConfigRefresh,
    Initialize,
    InstallationToken,
    GenerateOrvakId,
    Leagues,
    DatabaseSnapshot,
    Nostr,
    Referrals,
    Avatars,
    Betting,
    Complete,
};

} // namespace Orvak::Pelto::UI
