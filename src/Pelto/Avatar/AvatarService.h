#pragma once

#include "Pelto/Avatar/AvatarHashData.h"
#include "Pelto/Avatar/AvatarRulesOdds.h"
#include "Pelto/Avatar/AvatarTime.h"
#include "Pelto/Avatar/Models/AvatarInventoryData.h"
#include "Pelto/Database/DatabaseListener.h"

namespace Orvak::Platform {
class ICloudApp;
}

namespace Orvak::Pelto::Esports {
struct EsportsBankData;
}

namespace Orvak::Pelto::Profile {
class PlayerAbilitiesData;
}

namespace Orvak::Pelto::Avatar {

/// The player's avatar, the items owned and on offer, and every action on them.
class AvatarService final {
public:
    using InventoryPointer = std::shared_ptr<const AvatarInventoryData>;
    using OffersPointer = std::shared_ptr<const Avatar::AvatarOffersMetadata>;

    static constexpr int MaxPagedComponents = 48;
    /// How long a changed avatar must stay as it is before it is posted.
    static constexpr std::chrono::seconds SetDelayDuration{5};

    AvatarService(
        Platform::ICloudApp& app, PeltoCore& core, const IObservable<Profile::PlayerAbilitiesData>& playerAbilities);

    [[nodiscard]] IReadableData<bool> GameHasAvatars() const { return _gameHasAvatars; }
    /// Empty until it is loaded, and if it cannot be.
    [[nodiscard]] const GeneratedInventoryMetadata& GeneratedInventory() const { return _generatedInventory; }
    /// Never null. Follows the database only while the listeners are enabled.
    [[nodiscard]] IReadableData<InventoryPointer> AvatarInventory() const { return _avatarInventoryData; }
    [[nodiscard]] IReadableData<std::optional<Avatar::InitialInventoryMetadata>> InitialInventoryMetadata() const {
        return _initialInventoryMetadata;
    }
    /// Null until the server has sent offers.
    [[nodiscard]] IReadableData<OffersPointer> AvatarOffersMetadata() const { return _avatarOffersMetadata; }
    [[nodiscard]] IReadableData<TimeSpan> AvatarOffersTimeRemaining() const;
    [[nodiscard]] IReadableData<bool> AvatarOffersExpired() const;
    [[nodiscard]] const Avatar::AvatarRulesOdds& AvatarRulesOdds() const { return _avatarRulesOdds; }
    [[nodiscard]] Avatar::AvatarHashData& AvatarHashData() { return _avatarHashData; }

    [[nodiscard]] IReadableData<std::optional<BodyMetadata>> CurrentBody() const { return _currentBody; }
    [[nodiscard]] IReadableData<std::optional<ScreenMetadata>> CurrentScreen() const { return _currentScreen; }
    [[nodiscard]] IReadableData<std::optional<ColorPaletteMetadata>> CurrentColorPalette() const {
        return _currentColorPalette;
    }
    /// The three parts, complete or not.
    [[nodiscard]] IReadableData<CombinedMetadata> CurrentParts() const;
    /// Delivers only complete avatars.
    [[nodiscard]] IObservable<CombinedMetadata> CurrentMetadata() const;
    [[nodiscard]] IReadableData<bool> AvatarIsNull() const;
    [[nodiscard]] IReadableData<bool> AvatarIsSet() const;

    // The start-up's steps, which do nothing in a game without avatars.
    void SetupDatabaseReference();
    Task<> RefreshCurrentAvatar(std::string authToken);
    /// Also renews a daily offer that is over. Reports a failure instead of passing it on.
    Task<> AvatarOffers(std::string authToken);
    /// Reports a failure instead of passing it on.
    Task<> InitInventory();

    void EnableListeners(bool enable);
    /// Call every frame; posts a changed avatar when that is due.
    void Update();

    // These show at once, and reach the server after `SetDelayDuration`.
    void SetCurrentBundle(const CombinedMetadata& avatar, bool isOnboarding);
    void SetCurrentBody(const BodyMetadata& body);
    void SetCurrentScreen(const ScreenMetadata& screen);
    void SetCurrentColorPalette(const ColorPaletteMetadata& colorPalette);
    /// Posts now, unless another job is running; returns whether it did.
    bool PostCurrentAvatar(const CombinedMetadata& avatar, bool isOnboarding);

    // The caller runs these in a job. A spin yields nothing if the server refuses it.
    Task<std::optional<SpinInventoryMetadata>> SpinAvatar(Esports::EsportsBankData bankData);
    Task<std::optional<SpinInventoryMetadata>> CubesSpinAvatar(Esports::EsportsBankData bankData);
    Task<> ClaimVipBonusCubes();

    // These schedule jobs of their own. What is bought is put on.
    void RefreshAvatarOffersJob();
    void RefreshAvatarRulesAndOdds();
    void CubesBuyScreen(std::string screenId, const Esports::EsportsBankData& bankData);
    void CubesBuyColorPalette(std::string colorPaletteId, const Esports::EsportsBankData& bankData);
    void CubesBuyDailyAvatar(
        std::string bundleId, DailyAvatarBundleMetadata bundleMetadata, const Esports::EsportsBankData& bankData);

private:
    struct SetAvatarEvent {
        DateTime Timestamp;
        CombinedMetadata Data;
        bool IsOnboarding = false;
    };

    [[nodiscard]] bool GameSupportsAvatars() const;
    Task<std::string> FetchToken() const;
    Task<> RefreshAvatarOffers(std::string authToken);
    void SetDailyOffer(DailyAvatarOfferMetadata dailyOffer);
    void AssignCurrent(const CombinedMetadata& avatar);
    void CreateDelayedPostAvatarEvent(bool isOnboarding);
    void AvatarInventoryChanged(const Platform::DataSnapshot& snapshot);

    Platform::ICloudApp& _app;
    PeltoCore& _peltoCore;
    GeneratedInventoryMetadata _generatedInventory;
    Variable<InventoryPointer> _avatarInventoryData{std::make_shared<AvatarInventoryData>()};
    Variable<std::optional<Avatar::InitialInventoryMetadata>> _initialInventoryMetadata;
    Variable<OffersPointer> _avatarOffersMetadata;
    Variable<std::optional<AvatarRulesOddsMetadata>> _avatarRulesOddsMetadata;
    Variable<std::optional<BodyMetadata>> _currentBody;
    Variable<std::optional<ScreenMetadata>> _currentScreen;
    Variable<std::optional<ColorPaletteMetadata>> _currentColorPalette;
    Variable<bool> _gameHasAvatars{false};
    AvatarTime _avatarTime;
    Avatar::AvatarRulesOdds _avatarRulesOdds;
    Avatar::AvatarHashData _avatarHashData;

    std::optional<SetAvatarEvent> _delayedSetAvatarEvent;
    float _delayedRestrictedDt = 0; ///< Frame time since the pending post was last looked at.

    std::optional<Platform::DatabaseReference> _avatarsReference;
    DatabaseListener _inventoryListener;
    bool _allowListeners = false;
    SubscriptionGroup _subscriptionGroup;
};

} // namespace Orvak::Pelto::Avatar
