/*
 * Reads bodies, screens and palettes from database records and links them to what is drawn. An
 * item holds only ids and colour texts; the lookups resolve the ids against a collection that the
 * caller passes in, and Tint turns the texts into colours. Reading does not reject anything: gaps
 * become empty strings, and IsValid tells afterwards whether an item is usable. Fixed placeholder
 * items stand in where a body is shown without a screen or palette of its own.
 */
#include "Pelto/Avatar/Models/AvatarItems.h"

#include "Pelto/Avatar/Models/AvatarCollectionData.h"
#include "Pelto/Core/DataObject.h"
#include "Pelto/Core/PeltoSwatch.h"

namespace Orvak::Pelto::Avatar {
namespace {

// A missing id or rarity is reported and makes the item invalid, whereas a missing createdAt or
// isNew quietly becomes 0 or false.
ItemMetadata ReadItem(const DataObject& dataObject) {
    return {
        .id = dataObject.StringOrReport("id", ""),
        .rarity = dataObject.StringOrReport("rarity", ""),
        .createdAt = dataObject.OptionalLong("createdAt").value_or(0),
        .isNew = dataObject.OptionalBool("isNew").value_or(false),
    };
}

// The rarity is filled in because an item without one fails IsValid.
ItemMetadata Placeholder(std::string id) {
    return {.id = std::move(id), .rarity = std::string(RarityType::Common)};
}

} // namespace

Color AvatarUtility::RarityColor(std::string_view rarity) {
    if (rarity == RarityType::Legendary) return PeltoSwatch::BrandOrange;
    if (rarity == RarityType::Epic) return PeltoSwatch::BrandPurple;
    if (rarity == RarityType::Rare) return PeltoSwatch::BrandBlue;
    return PeltoSwatch::Grey20;
}

// Each step up doubles the weight, so one legendary item counts as much as two epic, four rare or
// eight common ones.
int AvatarUtility::RarityValue(std::string_view rarity) {
    if (rarity == RarityType::Legendary) return 8;
    if (rarity == RarityType::Epic) return 4;
    if (rarity == RarityType::Rare) return 2;
    return 1;
}

bool ItemMetadata::IsCreatedNew(DateTime timeNow) const {
    // The division drops the milliseconds: 1700000000999 becomes second 1700000000, and the item
    // is new until just before second 1700086400. At exactly 24 hours it no longer is. A createdAt
    // of 0 means 1970 and so counts as old, and the isNew mark plays no part.
    return FromUnixSeconds(createdAt / 1000) + ComponentNewThresholdHrs > timeNow;
}

BodyComponent BodyComponent::FromDataObject(const DataObject& dataObject) {
    return {dataObject.StringOrReport("id", "")};
}

BodyComponents BodyComponents::FromDataObject(const DataObject& dataObject) {
    const auto part = [&](const char* key) { return BodyComponent::FromDataObject(dataObject.ChildOrEmpty(key)); };
    // The values are matched to the members by position and all have the same type, so this order
    // must follow the declaration; a swap would still compile.
    return {part("arms"), part("ears"), part("hat"), part("head"), part("headAccessory"), part("torso")};
}

// All six ids are required, so a body whose record names no hat is invalid as a whole.
bool BodyComponents::IsValid() const {
    return arms.IsValid() && ears.IsValid() && hat.IsValid() && head.IsValid() && headAccessory.IsValid() &&
           torso.IsValid();
}

BodyMetadata BodyMetadata::FromDataObject(const DataObject& dataObject) {
    return {ReadItem(dataObject), BodyComponents::FromDataObject(dataObject.ChildOrEmpty("components"))};
}

// The id alone is not enough: if it names, say, a hat in the collection, the cast inside Find
// fails and the result is null.
const AvatarPairComponent* BodyMetadata::Arms(const AvatarCollectionData& collectionData) const {
    return collectionData.Find<AvatarPairComponent>(components.arms.id);
}

const AvatarPairComponent* BodyMetadata::Ears(const AvatarCollectionData& collectionData) const {
    return collectionData.Find<AvatarPairComponent>(components.ears.id);
}

const AvatarComponent* BodyMetadata::Hat(const AvatarCollectionData& collectionData) const {
    return collectionData.Find<AvatarComponent>(components.hat.id);
}

const AvatarHead* BodyMetadata::Head(const AvatarCollectionData& collectionData) const {
    return collectionData.Find<AvatarHead>(components.head.id);
}

const AvatarComponent* BodyMetadata::HeadAccessory(const AvatarCollectionData& collectionData) const {
    return collectionData.Find<AvatarComponent>(components.headAccessory.id);
}

const AvatarBody* BodyMetadata::Torso(const AvatarCollectionData& collectionData) const {
    return collectionData.Find<AvatarBody>(components.torso.id);
}

ScreenMetadata ScreenMetadata::FromDataObject(const DataObject& dataObject) {
    return {ReadItem(dataObject)};
}

ScreenMetadata ScreenMetadata::GenericSpinMetadata() {
    // Screen() looks this id up like any other, so the face can be drawn only if the collection
    // has a component of that name.
    return {Placeholder("screen_blank")};
}

ScreenMetadata ScreenMetadata::DefaultNullMetadata() {
    return {Placeholder("screen_8")};
}

const AvatarComponent* ScreenMetadata::Screen(const AvatarCollectionData& collectionData) const {
    return collectionData.Find<AvatarComponent>(id);
}

ColorPaletteComponent ColorPaletteComponent::FromDataObject(const DataObject& dataObject) {
    return {dataObject.StringOrReport("tintColor", "")};
}

Color ColorPaletteComponent::Tint() const {
    return PeltoSwatch::ColorFromString(tintColor);
}

ColorPaletteComponents ColorPaletteComponents::FromDataObject(const DataObject& dataObject) {
    const auto tint = [&](const char* key) {
        return ColorPaletteComponent::FromDataObject(dataObject.ChildOrEmpty(key));
    };
    // Matched by position as in BodyComponents, but with the background first.
    return {tint("background"), tint("arms"), tint("ears"), tint("hat"), tint("head"), tint("headAccessory"),
        tint("torso")};
}

// Shades of grey throughout, with a tint for each of the seven parts so that the result passes
// IsValid.
ColorPaletteComponents ColorPaletteComponents::GenericSpinMetadata() {
    return {
        .background = {"#212121"},
        .arms = {"#CCCCCC"},
        .ears = {"#FFFFFF"},
        .hat = {"#E6E6E6"},
        .head = {"#CCCCCC"},
        .headAccessory = {"#CCCCCC"},
        .torso = {"#666666"},
    };
}

bool ColorPaletteComponents::IsValid() const {
    return background.IsValid() && arms.IsValid() && ears.IsValid() && hat.IsValid() && head.IsValid() &&
           headAccessory.IsValid() && torso.IsValid();
}

ColorPaletteMetadata ColorPaletteMetadata::FromDataObject(const DataObject& dataObject) {
    return {ReadItem(dataObject), ColorPaletteComponents::FromDataObject(dataObject.ChildOrEmpty("components"))};
}

ColorPaletteMetadata ColorPaletteMetadata::GenericSpinMetadata() {
    return {Placeholder("5d1c7be04a9f4e3c8b62f0a17c39d8e4"), ColorPaletteComponents::GenericSpinMetadata()};
}

std::optional<CombinedMetadata> CombinedMetadata::ReadIfComplete(const DataObject& avatar) {
    const auto body = avatar.OptionalChild("body");
    const auto screen = avatar.OptionalChild("screen");
    const auto colorPalette = avatar.OptionalChild("colorPalette");
    // Only the presence of the three records counts. A body that is present but lacks its head id
    // still comes through, so callers who need usable items must check each one's own IsValid.
    if (!body || !screen || !colorPalette) return std::nullopt;
    return CombinedMetadata{BodyMetadata::FromDataObject(*body), ScreenMetadata::FromDataObject(*screen),
        ColorPaletteMetadata::FromDataObject(*colorPalette)};
}

CombinedMetadata CombinedMetadata::Unpainted(BodyMetadata body) {
    return {std::move(body), ScreenMetadata::GenericSpinMetadata(), ColorPaletteMetadata::GenericSpinMetadata()};
}

} // namespace Orvak::Pelto::Avatar
