/*
 * Keeps the game's save as a local GameData model and mirrors it to the cloud. Getters read the
 * model; setters that are saved change it first and then call Write. Each snapshot from the cloud
 * goes through OnCloudSaveChanged, which swaps in a whole new model. Gems, purchases, abilities
 * and start-up settings are not in the model and are read from the SDK on demand.
 */
#include "Game/Save/GameDataControl.h"

#include "Base/Runtime.h"
#include "Game/Bootstrap/GameBootupConfig.h"
#include "Game/Save/GameData.h"
#include "Pelto/Account/CloudAccount.h"
#include "Pelto/Core/GameBootupConfig.h"
#include "Pelto/PeltoSDK.h"
#include "Pelto/Profile/Models/PlayerAbilitiesData.h"

namespace Orvak::Velmora {

using Keys = GameData::Keys;
using Pelto::PeltoSDK;

namespace {

constexpr std::string_view StartingOfferProductId = "dez.odiraduvav.uveraruzuvoz.startingoffer";

// Built anew on each call from the SDK's current data, so nothing here needs refreshing.
GameBootupConfig BootupConfig() {
    return GameBootupConfig(PeltoSDK::Instance().GameBootupConfig().Data());
}

} // namespace

// The default model exists before the handler is connected, so a callback finds something to
// replace. `_saveChanged` is declared last and is therefore destroyed first, while the model is
// still there.
GameDataControl::GameDataControl()
    : _account(PeltoSDK::Instance().CloudAccount()),
      _data(std::make_unique<GameData>()),
      _saveChanged(_account.CloudSave().OnChanged.Connect(
          [this](const Pelto::DataObject& snapshot) { OnCloudSaveChanged(snapshot); })) {
    // The handler hears about later changes; the snapshot that is already present has to be taken
    // over by hand.
    OnCloudSaveChanged(_account.CloudSave().Snapshot());
}

// Defined here because the header only declares GameData, and `unique_ptr` needs the complete type
// to delete it.
GameDataControl::~GameDataControl() = default;

GameDataControl& GameDataControl::Instance() {
    return Runtime::Current().Singleton<GameDataControl>();
}

int GameDataControl::NumCoins() const {
    return _data->Record.OptionalInt(Keys::NumCoins).value_or(0);
}

void GameDataControl::SetNumCoins(int coins) {
    coins = std::max(coins, 0);
    _data->Record.SetInt(Keys::NumCoins, coins);
    Write(Keys::NumCoins, coins);
    // Raised last, so that a listener that calls NumCoins gets the new amount.
    OnCoinsChanged();
}

int GameDataControl::NumGems() const {
    return _account.LocalData().Bank().HardCurrency();
}

int GameDataControl::NumLives() const {
    return _data->Record.OptionalInt(Keys::NumLives).value_or(0);
}

// Tells a save in which lives were never set from one with 0 lives; NumLives returns 0 for both.
bool GameDataControl::HasSetNumLives() const {
    return _data->Record.OptionalInt(Keys::NumLives).has_value();
}

void GameDataControl::SetNumLives(int lives) {
    _data->Record.SetInt(Keys::NumLives, lives);
    Write(Keys::NumLives, lives);
}

std::optional<DateTime> GameDataControl::NextLifeTime() const {
    return _data->NextLifeTime ? std::optional(FromUnixMilliseconds(*_data->NextLifeTime)) : std::nullopt;
}

void GameDataControl::SetNextLifeTime(std::optional<DateTime> localTime) {
    _data->NextLifeTime.reset();
    // The model keeps whole milliseconds, the same value that is sent, so a time of 12.3456
    // seconds reads back as 12.346.
    if (localTime) _data->NextLifeTime = ToUnixMilliseconds(std::chrono::round<std::chrono::milliseconds>(*localTime));
    Write(Keys::NextLifeTime, _data->NextLifeTime);
}

int GameDataControl::NextLevel() const {
    return _data->NextLevel;
}

void GameDataControl::SetNextLevel(int level) {
    _data->NextLevel = level;
    Write(Keys::NextLevel, level);
}

bool GameDataControl::UnlockedNextLevel() const {
    return _data->UnlockedNextLevel;
}

void GameDataControl::SetUnlockedNextLevel(bool unlocked) {
    _data->UnlockedNextLevel = unlocked;
    Write(Keys::UnlockedNextLevel, unlocked);
}

int GameDataControl::TotalRoundsPlayed() const {
    return _data->TotalRoundsPlayed;
}

void GameDataControl::SetTotalRoundsPlayed(int rounds) {
    _data->TotalRoundsPlayed = rounds;
    Write(Keys::TotalRoundsPlayed, rounds);
}

GameLevel GameDataControl::LevelScore(int level) const {
    // `at` throws for a level without a record, hence the check. Reading with `[]` instead would
    // add an empty record, and IsNewLevel would be false from then on.
    return IsNewLevel(level) ? GameLevel() : _data->LevelsData.at(level);
}

bool GameDataControl::IsNewLevel(int level) const {
    return !_data->LevelsData.contains(level);
}

// Overwrites the record without comparing, so the caller decides which result to keep. IsNewLevel
// is false afterwards; whoever needs to know whether the level was new must ask before this call.
void GameDataControl::SetLevelScore(int level, int score, int stars) {
    _data->LevelsData[level] = {score, stars};
    // Level 12 is written to "levels/000012". The padding keeps the keys in numerical order when
    // they are sorted as text, and GameData parses them back to numbers.
    Write(fmt::format("{}/{:06}", Keys::Levels, level), DynamicMap{{Keys::Score, score}, {Keys::Stars, stars}});
}

bool GameDataControl::MusicEnabled() const {
    return _data->MusicEnabled;
}

void GameDataControl::SetMusicEnabled(bool enabled) {
    _data->MusicEnabled = enabled;
    Write(Keys::MusicEnabled, enabled);
}

bool GameDataControl::SoundEnabled() const {
    return _data->SoundEnabled;
}

void GameDataControl::SetSoundEnabled(bool enabled) {
    _data->SoundEnabled = enabled;
    Write(Keys::SoundEnabled, enabled);
}

bool GameDataControl::GameTutorialSeen() const {
    return _data->GameTutorialSeen;
}

void GameDataControl::SetGameTutorialSeen(bool seen) {
    _data->GameTutorialSeen = seen;
    Write(Keys::GameTutorialSeen, seen);
}

int GameDataControl::SkillTier(std::string_view type) const {
    // The map's transparent comparison lets it search by `string_view` without building a string.
    const auto skill = _data->Skills.find(type);
    return skill == _data->Skills.end() ? 0 : skill->second;
}

void GameDataControl::SetSkillTier(std::string_view type, int tier) {
    _data->Skills[std::string(type)] = tier;
    Write(fmt::format("{}/{}", Keys::Skills, type), tier);
    OnSkillsUpdated(std::string(type));
}

int GameDataControl::BoosterCount(std::string_view type) const {
    return _data->Record.ChildOrEmpty(Keys::Boosters).OptionalInt(type).value_or(0);
}

void GameDataControl::SetBoosterCount(std::string_view type, int count) {
    // Boosters have no field of their own in GameData, so the count must go into Record for
    // BoosterCount to find it.
    _data->Record.ChildOrCreateEmpty(Keys::Boosters).SetInt(type, count);
    Write(fmt::format("{}/{}", Keys::Boosters, type), count);
}

std::optional<std::int64_t> GameDataControl::StartingOfferDeadline() const {
    return _data->StartingOfferDeadline;
}

// The ticks are stored and sent as given, unlike NextLifeTime, which is converted to Unix
// milliseconds.
void GameDataControl::SetStartingOfferDeadline(std::optional<std::int64_t> ticks) {
    _data->StartingOfferDeadline = ticks;
    Write(Keys::StartingOfferDeadline, ticks);
}

bool GameDataControl::StartingOfferPurchased() const {
    return PurchasedProducts().ContainsProductWithId(StartingOfferProductId);
}

const Pelto::Account::PurchasedProductsData& GameDataControl::PurchasedProducts() const {
    return _account.LocalData().Bank().PurchasedProducts();
}

bool GameDataControl::BlockInterstitialAds() const {
    return PeltoSDK::Instance().PlayerAbilities().Value().BlockInterstitialAds();
}

bool GameDataControl::CanSpawnCrab() const {
    return BootupConfig().CanSpawnCrab();
}

bool GameDataControl::CanSpawnFirefly() const {
    return BootupConfig().CanSpawnFirefly();
}

bool GameDataControl::GamePaused() const {
    return _data->GamePaused;
}

void GameDataControl::SetGamePaused(bool paused) {
    _data->GamePaused = paused;
}

// An unknown type throws here, although SkillTier would just return 0 for it.
// CurrentSkillMultiplier depends on this to get a valid config.
const SkillConfig& GameDataControl::RequireSkill(std::string_view type) {
    const SkillConfig* config = SkillsControl::Instance().GetConfig(type);
    if (!config) throw std::invalid_argument("Invalid skill config type");
    return *config;
}

void GameDataControl::OnCloudSaveChanged(const std::optional<Pelto::DataObject>& snapshot) {
    try {
        if (!snapshot) throw std::logic_error("The save has not been loaded yet");
        // The new model is complete before it replaces the old one. If the snapshot is missing or
        // cannot be converted, the old model stays and OnCoinsChanged is not raised. References
        // into the old model end here, while the last selected level and the available colors live
        // outside it and survive.
        _data = std::make_unique<GameData>(*snapshot);
    } catch (const std::exception& error) {
        PeltoSDK::Instance().ShowFatalError(error.what());
        return;
    }
    OnCoinsChanged();
}

void GameDataControl::Write(std::string_view path, Dynamic value) {
    // Without a reference to the cloud save nothing is sent. The change then lives in the model
    // alone, until the next snapshot replaces it.
    if (const auto save = _account.CloudSave().Reference()) save->Child(path).Set(std::move(value));
}

} // namespace Orvak::Velmora
