/*
 * Turns the "gameBootupConfig" record of the boot-up reply into typed settings. Load keeps the
 * record, reads the flags, texts and numbers one after another, then builds the promotion, banner
 * and survey parts from child records. The small readers at the top supply the default for a
 * missing key, and let the FormatException for a value of the wrong kind through to the caller of
 * Load.
 */
#include "Pelto/Core/GameBootupConfig.h"

#include "Base/Json.h"
#include "Engine/Resources/Resources.h"
#include "Pelto/Core/PeltoSwatch.h"
#include "Pelto/Core/RecordReaders.h"

namespace Orvak::Pelto {

namespace {

bool ReadFlag(const DataObject& data, std::string_view key) {
    return data.OptionalBool(key).value_or(false);
}

std::string ReadText(const DataObject& data, std::string_view key) {
    return data.OptionalString(key).value_or("");
}

std::int64_t ReadDate(const DataObject& data, std::string_view key) {
    // An explicit null is not a missing key: OptionalLong reads it as 0, which is 1970 and so in
    // the past as well.
    return data.OptionalLong(key).value_or(LegacyPastDate);
}

std::string ReadLocalizedText(const DataObject& data, std::string_view key) {
    // A missing key hands LocalizedString an empty record; a key that holds null or bare text
    // throws.
    return LocalizedString(data.ChildOrEmpty(key));
}

} // namespace

// From an empty record comes a promotion that is switched off, with a wait of 24 hours. An
// explicit null wait means 0 hours, since the default replaces only a missing key.
GamePromotionConfig::GamePromotionConfig(const DataObject& data)
    : enablePromotion(ReadFlag(data, "enablePromotion")),
      promotionId(ReadText(data, "promotionId")),
      gameId(ReadText(data, "gameId")),
      endDateUtc(ReadDate(data, "endDateUtc")),
      showIfInstalled(ReadFlag(data, "showIfInstalled")),
      minimumHoursSinceInstall(data.OptionalLong("minimumHoursSinceInstall").value_or(DefaultMinimumHoursSinceInstall)),
      downloadUrl(ReadText(data, "downloadUrl")),
      headerNew(ReadLocalizedText(data, "headerNew")),
      headerInstalled(ReadLocalizedText(data, "headerInstalled")),
      titleNew(ReadLocalizedText(data, "titleNew")),
      titleInstalled(ReadLocalizedText(data, "titleInstalled")),
      subtitleNew(ReadLocalizedText(data, "subtitleNew")),
      subtitleInstalled(ReadLocalizedText(data, "subtitleInstalled")) {}

std::string GamePromotionConfig::PromotionSpriteName() const {
    // The resource is loaded and parsed on each call. If it is missing, an empty table takes its
    // place, so the result is the same as for an unknown game.
    return Json::Parse(Engine::Resources::Load("Data/PromotionSprites").value_or("{}"))[gameId].StringOr();
}

BannerPromotionConfig::Placement::Placement(std::string id, const DataObject& data)
    : placementId(std::move(id)),
      placementUrl(ReadText(data, "placementUrl")),
      bannerWidth(data.OptionalLong("bannerWidth").value_or(0)),
      bannerHeight(data.OptionalLong("bannerHeight").value_or(0)),
      bannerButtonColor(PeltoSwatch::BrandBlue) {
    // Without the flag the button fields keep their defaults, and the record's other button keys
    // are not even read, so a wrong kind among them cannot throw.
    if (!ReadFlag(data, "hasBannerButton")) return;
    bannerButtonTitle = ReadLocalizedText(data, "buttonTitle");
    // Unlike the other fields, a missing or non-text colour is reported instead of throwing, and
    // one that does not parse leaves the brand blue set above.
    bannerButtonColor = Color::Parse(data.StringOrReport("buttonColorHex", "")).value_or(bannerButtonColor);
    bannerButtonPosition = ExtractPosition(ReadText(data, "buttonPosition"));
    hasBannerButtonIcon = ReadFlag(data, "hasButtonIcon");
    // Decided last because a button also needs a title: with the flag but no title this stays
    // false, although colour, position and icon are already filled in.
    hasBannerButton = !bannerButtonTitle.empty();
}

BannerPromotionConfig::Placement::PositionType BannerPromotionConfig::Placement::ExtractPosition(
    std::string_view text) {
    // The match is exact, and a missing, misspelt or unlisted position becomes MiddleRight.
    if (text == "topRight") return PositionType::TopRight;
    if (text == "bottomRight") return PositionType::BottomRight;
    return PositionType::MiddleRight;
}

bool BannerPromotionConfig::Placement::IsValid() const {
    // The constructor of BannerPromotionConfig keeps placements that fail this test, so users of
    // the list have to ask. A missing width or height was read as 0 and fails here.
    return bannerWidth > 0 && bannerHeight > 0 && !placementId.empty() && !placementUrl.empty();
}

BannerPromotionConfig::BannerPromotionConfig(const DataObject& data)
    : enablePromotion(ReadFlag(data, "enablePromotion")), endDateUtc(ReadDate(data, "endDateUtc")) {
    const DataObject records = data.ChildOrEmpty("placements");
    // The keys of the record are the placement ids: an entry under "home" becomes a placement
    // whose placementId is "home".
    for (const std::string& id : records.Keys()) placements.emplace_back(id, records.ChildOrEmpty(id));
}

GameSurveyConfig::GameSurveyConfig(const DataObject& data)
    : surveyId(ReadText(data, "surveyId")),
      enableSurvey(ReadFlag(data, "enableSurvey")),
      endDateUtc(ReadDate(data, "endDateUtc")),
      interestedSurveyUrl(ReadText(data, "interestedSurveyUrl")),
      notInterestedSurveyUrl(ReadText(data, "notInterestedSurveyUrl")) {}

void GameBootupConfig::Load(const Dynamic& bootupData) {
    const Dynamic& record = bootupData["gameBootupConfig"];
    // A null record loads as an empty one, so a later load without it returns the settings to
    // their defaults instead of keeping the earlier ones.
    _data = record.IsNull() ? DataObject() : DataObject(record.AsMap());
    _allowUnverifiedMode = ReadFlag(_data, "allowUnverifiedMode");
    _legacyAnonCeaseTimestamp = ReadDate(_data, "legacyAnonCeaseTimestamp");
    _allowAnonymousGoogle = ReadFlag(_data, "allowAnonymousGoogle");
    _discordGameUrl = ReadText(_data, "discordGameUrl");
    _discordSupportUrl = ReadText(_data, "discordSupportUrl");
    _canVerifyOnDiscord = ReadFlag(_data, "canVerifyOnDiscord");
    _discordVerifyUrl = ReadText(_data, "discordVerifyUrl");
    _ticketsForVerifyOnDiscord = _data.OptionalInt("ticketsForVerifyOnDiscord").value_or(DefaultVerifyOnDiscordTickets);
    _hasJackpots = ReadFlag(_data, "hasJackpots");
    _hasBoosts = ReadFlag(_data, "hasBoosts");
    _hasLeagues = ReadFlag(_data, "hasLeagues");
    _hasNostr = ReadFlag(_data, "hasNostr");
    _hasAvatars = ReadFlag(_data, "hasAvatars");
    _hasBetting = ReadFlag(_data, "hasBetting");
    _hasAppCheck = ReadFlag(_data, "hasAppCheck");
    _dailyVipCubesReward = _data.OptionalInt("dailyVipCubesReward").value_or(DefaultDailyVipCubesReward);
    // Each part is built completely before it is assigned, so one that throws keeps its earlier
    // value, as do the parts after it.
    _gamePromotion = GamePromotionConfig(_data.ChildOrEmpty("gamePromotion"));
    _bannerPromotion = BannerPromotionConfig(_data.ChildOrEmpty("bannerPromotion"));
    _surveyConfig = GameSurveyConfig(_data.ChildOrEmpty("gameSurvey"));
}

} // namespace Orvak::Pelto
