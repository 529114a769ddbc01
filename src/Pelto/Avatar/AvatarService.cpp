/*
 * Holds the avatar state as observable variables and fills them from two sources: a database
 * listener for the inventory, and AvatarUtility requests for the rest. Subscriptions made in the
 * constructor derive the odds texts, the hashes and the availability flag from those variables. A
 * change by the player shows at once and is kept as one pending event, which Update later posts
 * through the job runner. SetupDatabaseReference has to run before EnableListeners, which needs
 * the reference it creates.
 */
#include "Pelto/Avatar/AvatarService.h"

#include "Base/Json.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Scene/Time.h"
#include "Pelto/Analytics/AnalyticsManager.h"
#include "Pelto/Analytics/PeltoAnalytics.h"
#include "Pelto/Auth/AuthControl.h"
#include "Pelto/Avatar/AvatarUtility.h"
#include "Pelto/Core/GameBootupConfig.h"
#include "Pelto/Core/JobRunner.h"
#include "Pelto/Core/PeltoConfig.h"
#include "Pelto/Database/DatabaseUtility.h"
#include "Pelto/Esports/EsportsBankData.h"
#include "Pelto/PeltoCore.h"
#include "Pelto/Profile/Models/PlayerAbilitiesData.h"

namespace Orvak::Pelto::Avatar {
namespace {

using Esports::EsportsBankData;

// A missing catalogue is thrown inside the try block, so it ends like a malformed one: logged,
// with an empty catalogue as the result.
GeneratedInventoryMetadata LoadGeneratedInventoryData() {
    try {
        const auto text = Engine::Resources::Load("Avatar/Data/generated_data");
        if (!text) throw std::runtime_error("The avatar catalogue is missing.");
        return GeneratedInventoryMetadata::FromJson(Json::Parse(*text));
    } catch (const std::exception& error) {
        PeltoAnalytics::LogException(error);
        return {};
    }
}

} // namespace

// Members are built in the order of their declaration, so _avatarOffersMetadata must stay declared
// before _avatarTime, which subscribes to it while being built. _subscriptionGroup is declared
// last and is therefore destroyed first, ahead of the variables that the handlers below use.
AvatarService::AvatarService(
    Platform::ICloudApp& app, PeltoCore& core, const IObservable<Profile::PlayerAbilitiesData>& playerAbilities)
    : _app(app),
      _peltoCore(core),
      _avatarTime(core.OneSecondTickTock(), _avatarOffersMetadata),
      _avatarHashData(core.UserPrefs()),
      _inventoryListener(core, [this](const Platform::DataSnapshot& node) { AvatarInventoryChanged(node); }) {
    CombineLatest(_avatarInventoryData, _avatarRulesOddsMetadata)
        .Subscribe([this](const InventoryPointer& inventory, const std::optional<AvatarRulesOddsMetadata>& odds) {
            // Dereferenced without a check: the variable starts with an empty inventory, and
            // AvatarInventoryChanged replaces it with a newly made one.
            _avatarRulesOdds.RefreshWithInventory(*inventory, odds);
        })
        .AddTo(_subscriptionGroup);
    CombineLatest(_avatarInventoryData, _avatarOffersMetadata)
        .Subscribe([this](const InventoryPointer& inventory, const OffersPointer& offers) {
            const bool hasDailyOffer = offers && offers->dailyAvatarOffer;
            // The pointer leads into the shared offers object, so it is good only as long as that
            // object lives. Missing offers and offers without a daily one both arrive as null.
            _avatarHashData.RefreshHashes(*inventory, hasDailyOffer ? &*offers->dailyAvatarOffer : nullptr);
        })
        .AddTo(_subscriptionGroup);
    playerAbilities
        .Subscribe([this](const Profile::PlayerAbilitiesData& abilities) {
            // Support by the game is required; after that, either the boot configuration or the
            // player's abilities is enough. With support, HasAvatars false and AllowAvatars true,
            // the result is true.
            _gameHasAvatars.SetValue(
                GameSupportsAvatars() && (_peltoCore.GameBootupConfig().HasAvatars() || abilities.AllowAvatars()));
        })
        .AddTo(_subscriptionGroup);
}

IReadableData<TimeSpan> AvatarService::AvatarOffersTimeRemaining() const {
    return _avatarTime.AvatarOffersTimeRemaining();
}

IReadableData<bool> AvatarService::AvatarOffersExpired() const {
    return _avatarTime.HasOffersExpired();
}

IReadableData<CombinedMetadata> AvatarService::CurrentParts() const {
    // The sources must stay in the order body, screen, palette, because the braces fill
    // CombinedMetadata by position.
    return MappedReadableData([](const auto&... parts) { return CombinedMetadata{parts...}; }, _currentBody,
        _currentScreen, _currentColorPalette);
}

IObservable<CombinedMetadata> AvatarService::CurrentMetadata() const {
    return CurrentParts().Filter(&CombinedMetadata::IsValid);
}

// The exact opposite of AvatarIsSet, so an avatar that lacks just one part counts as null too.
IReadableData<bool> AvatarService::AvatarIsNull() const {
    return AvatarIsSet().Map(std::logical_not<bool>());
}

IReadableData<bool> AvatarService::AvatarIsSet() const {
    return CurrentParts().Map(&CombinedMetadata::IsValid);
}

// The path contains the user's id, so the user must be known by the time this runs.
void AvatarService::SetupDatabaseReference() {
    if (!GameSupportsAvatars()) return;
    _avatarsReference = DatabaseUtility::EsportsDatabaseRootReference(_app).Child(
        "inventories/" + _peltoCore.AuthControl().User().UserId() + "/avatars");
    _generatedInventory = LoadGeneratedInventoryData();
}

// Shows the server's avatar through AssignCurrent, which leaves no pending event, so it is not
// posted straight back. An empty answer keeps the current parts. Exceptions pass to the caller,
// unlike in AvatarOffers and InitInventory.
Task<> AvatarService::RefreshCurrentAvatar(std::string authToken) {
    if (!GameSupportsAvatars()) co_return;
    const auto avatar = co_await AvatarUtility::RequestCurrentAvatar(authToken, _peltoCore);
    if (avatar) AssignCurrent(avatar->Combined());
}

Task<> AvatarService::AvatarOffers(std::string authToken) {
    if (!GameSupportsAvatars()) co_return;
    try {
        const auto offers = co_await AvatarUtility::RequestAvatarOffers(authToken, _peltoCore);
        // Must come before the renewal below, since SetDailyOffer copies the stored offers and
        // throws if there are none. An empty answer clears the old offers first and is then logged
        // through the throw.
        _avatarOffersMetadata.SetValue(offers ? std::make_shared<Avatar::AvatarOffersMetadata>(*offers) : nullptr);
        if (!offers) throw std::runtime_error("The server sent no avatar offers.");

        const auto& daily = offers->dailyAvatarOffer;
        if (!daily || AvatarTime::HasExpired(Clock::UtcNow(), daily->expiresAt))
            co_await RefreshAvatarOffers(authToken);
    } catch (const std::exception& error) {
        PeltoAnalytics::LogException(error);
    }
}

Task<> AvatarService::InitInventory() {
    if (!GameSupportsAvatars()) co_return;
    // The token is fetched inside the try block as well, so a failure there is also logged and
    // leaves the previous value in place.
    try {
        const std::string token = co_await FetchToken();
        _initialInventoryMetadata.SetValue(co_await AvatarUtility::RequestInitInventory(token, _peltoCore));
    } catch (const std::exception& error) {
        PeltoAnalytics::LogException(error);
    }
}

void AvatarService::EnableListeners(bool enable) {
    // The exchange stores the new state and returns the old one, so a repeated call with the same
    // value neither starts nor stops the listener again.
    if (std::exchange(_allowListeners, enable) == enable || !_avatarsReference) return;
    if (enable) {
        _inventoryListener.Listen(*_avatarsReference);
    } else {
        _inventoryListener.Stop();
    }
}

// Looks at the pending event about once a second of frame time, not every frame. This also spaces
// out the attempts while the job runner turns the post down.
void AvatarService::Update() {
    if (!_delayedSetAvatarEvent) return;
    _delayedRestrictedDt += Engine::Time::Delta();
    if (_delayedRestrictedDt < 1) return;
    _delayedRestrictedDt = 0;

    const SetAvatarEvent& post = *_delayedSetAvatarEvent;
    // The comparison is strict and made at the checks: a change made at 0 s is posted at the first
    // check after 5 s. A further change replaces the event and its timestamp, so the wait starts
    // over.
    const bool isDue = post.Timestamp < Clock::UtcNow() - SetDelayDuration;
    // The event is dropped only once the job has been accepted; otherwise it stays for the next
    // check.
    if (isDue && PostCurrentAvatar(post.Data, post.IsOnboarding)) _delayedSetAvatarEvent.reset();
}

void AvatarService::SetCurrentBundle(const CombinedMetadata& avatar, bool isOnboarding) {
    // Assign first: the pending event takes its copy from the current parts, so the other order
    // would post the previous avatar. The three setters below depend on the same order.
    AssignCurrent(avatar);
    CreateDelayedPostAvatarEvent(isOnboarding);
}

void AvatarService::SetCurrentBody(const BodyMetadata& body) {
    _currentBody.SetValue(body);
    CreateDelayedPostAvatarEvent(false);
}

void AvatarService::SetCurrentScreen(const ScreenMetadata& screen) {
    _currentScreen.SetValue(screen);
    CreateDelayedPostAvatarEvent(false);
}

void AvatarService::SetCurrentColorPalette(const ColorPaletteMetadata& colorPalette) {
    _currentColorPalette.SetValue(colorPalette);
    CreateDelayedPostAvatarEvent(false);
}

bool AvatarService::PostCurrentAvatar(const CombinedMetadata& avatar, bool isOnboarding) {
    // The avatar is captured by value because Update passes a reference into the pending event,
    // which it resets as soon as the job is accepted. An incomplete avatar makes
    // AvatarUtility::SetCurrentAvatar throw inside the job.
    return _peltoCore.JobRunner().Run("job_set_current_avatar", [this, avatar, isOnboarding]() -> Task<> {
        const std::string token = co_await FetchToken();
        const auto stored = co_await AvatarUtility::SetCurrentAvatar(token, _peltoCore, avatar);
        // With an empty answer the shown avatar stays as it is and nothing is logged as set.
        if (!stored) co_return;
        // The echo must not undo what the player has picked in the meantime.
        if (!_delayedSetAvatarEvent) AssignCurrent(stored->Combined());
        AnalyticsManager::LogAvatarSet(isOnboarding);
    });
}

// The bank data is taken by value because it is read after the token wait, when a caller's object
// might be gone. The same holds for CubesSpinAvatar.
Task<std::optional<SpinInventoryMetadata>> AvatarService::SpinAvatar(EsportsBankData bankData) {
    const std::string token = co_await FetchToken();
    co_return co_await AvatarUtility::RequestSpinAvatar(token, _peltoCore, bankData.AvatarSpins);
}

Task<std::optional<SpinInventoryMetadata>> AvatarService::CubesSpinAvatar(EsportsBankData bankData) {
    const std::string token = co_await FetchToken();
    co_return co_await AvatarUtility::RequestCubesSpinAvatar(token, _peltoCore, bankData.Cubes);
}

Task<> AvatarService::ClaimVipBonusCubes() {
    const std::string token = co_await FetchToken();
    co_await AvatarUtility::ClaimVipBonusCubes(token, _peltoCore);
}

void AvatarService::RefreshAvatarOffersJob() {
    _peltoCore.JobRunner().Schedule("refresh_avatar_offers", [this]() -> Task<> {
        const std::string token = co_await FetchToken();
        // RefreshAvatarOffers replaces just the daily offer within stored offers, so without any
        // the full set has to be requested instead.
        co_await (_avatarOffersMetadata.Value() ? RefreshAvatarOffers(token) : AvatarOffers(token));
    });
}

void AvatarService::RefreshAvatarRulesAndOdds() {
    // Skips the request once the odds are known and an item of each kind is owned. A player
    // without any screen still causes a new request on each call.
    if (!_avatarRulesOdds.IsInventoryDirty().Value()) return;
    _peltoCore.JobRunner().Schedule("avatar_rules_odds", [this]() -> Task<> {
        const std::string token = co_await FetchToken();
        // Setting the value is enough: the constructor's subscription passes it on to the odds
        // texts.
        _avatarRulesOddsMetadata.SetValue(co_await AvatarUtility::RequestAvatarRulesOdds(token, _peltoCore));
    });
}

void AvatarService::CubesBuyScreen(std::string screenId, const EsportsBankData& bankData) {
    // The cube count is copied now, since the job may run after the caller's bank data is gone.
    // The purchase then goes through SetCurrentScreen and so is also posted after the usual delay.
    _peltoCore.JobRunner().Schedule("cubes_buy_screen", [this, screenId, cubes = bankData.Cubes]() -> Task<> {
        const std::string token = co_await FetchToken();
        const auto screen = co_await AvatarUtility::RequestCubesBuyScreen(token, _peltoCore, cubes, screenId);
        if (screen) SetCurrentScreen(*screen);
    });
}

void AvatarService::CubesBuyColorPalette(std::string colorPaletteId, const EsportsBankData& bankData) {
    const int cubes = bankData.Cubes;
    _peltoCore.JobRunner().Schedule("cubes_buy_color_palette", [this, colorPaletteId, cubes]() -> Task<> {
        const std::string token = co_await FetchToken();
        const auto palette =
            co_await AvatarUtility::RequestCubesBuyColorPalette(token, _peltoCore, cubes, colorPaletteId);
        if (palette) SetCurrentColorPalette(*palette);
    });
}

void AvatarService::CubesBuyDailyAvatar(
    std::string bundleId, DailyAvatarBundleMetadata bundleMetadata, const EsportsBankData& bankData) {
    const int cubes = bankData.Cubes;
    _peltoCore.JobRunner().Schedule("cubes_buy_daily_avatar", [this, bundleId, bundleMetadata, cubes]() -> Task<> {
        const std::string token = co_await FetchToken();
        const auto dailyOffer = co_await AvatarUtility::RequestCubesBuyDailyAvatar(token, _peltoCore, cubes, bundleId);
        // An empty answer changes neither the offer nor the avatar.
        if (!dailyOffer) co_return;
        SetDailyOffer(*dailyOffer);
        // The avatar to wear comes from the caller's bundle, as the answer describes the daily
        // offer and not the parts bought.
        SetCurrentBundle(bundleMetadata.Combined(), false);
    });
}

bool AvatarService::GameSupportsAvatars() const {
    return _peltoCore.PeltoConfig().GameSupportsAvatars();
}

Task<std::string> AvatarService::FetchToken() const {
    return _peltoCore.AuthControl().FetchBearerToken();
}

Task<> AvatarService::RefreshAvatarOffers(std::string authToken) {
    const auto dailyOffer = co_await AvatarUtility::RequestRefreshAvatarOffers(authToken, _peltoCore);
    if (dailyOffer) SetDailyOffer(*dailyOffer);
}

// The stored offers are shared and const, so a changed copy replaces them. Holders of the old
// pointer keep a consistent object, and observers receive a new one.
void AvatarService::SetDailyOffer(DailyAvatarOfferMetadata dailyOffer) {
    if (!_avatarOffersMetadata.Value()) throw std::runtime_error("There are no avatar offers to renew.");
    auto offers = std::make_shared<Avatar::AvatarOffersMetadata>(*_avatarOffersMetadata.Value());
    offers->dailyAvatarOffer = std::move(dailyOffer);
    _avatarOffersMetadata.SetValue(std::move(offers));
}

// Takes missing parts as they are and schedules no post; callers that act for the player add the
// pending event themselves.
void AvatarService::AssignCurrent(const CombinedMetadata& avatar) {
    _currentBody.SetValue(avatar.Body);
    _currentScreen.SetValue(avatar.Screen);
    _currentColorPalette.SetValue(avatar.ColorPalette);
}

// Keeps one event with a snapshot of all three parts. A body picked at 0 s and a screen at 3 s
// leave together, once 8 s have passed.
void AvatarService::CreateDelayedPostAvatarEvent(bool isOnboarding) {
    _delayedSetAvatarEvent = SetAvatarEvent{Clock::UtcNow(), CurrentParts().Value(), isOnboarding};
}

void AvatarService::AvatarInventoryChanged(const Platform::DataSnapshot& snapshot) {
    // Builds a whole new inventory from the node instead of altering the shared one, so readers of
    // the old pointer are not disturbed.
    _avatarInventoryData.SetValue(std::make_shared<AvatarInventoryData>(DataObject(snapshot.value)));
}

} // namespace Orvak::Pelto::Avatar
