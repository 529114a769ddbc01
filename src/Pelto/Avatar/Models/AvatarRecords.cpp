/*
 * Converts JSON into the inventory records. Each FromJson picks out its members and leaves the
 * values to shared helpers, which settle in one place what null means: empty text, zero, no value
 * or an empty list. Read is the common entry: records with a FromJson go through the general
 * template, while the plain items, which have none, get specialisations. Nesting follows from
 * this, as ReadOptional and ReadList call Read for whatever type they are given.
 */
#include "Pelto/Avatar/Models/AvatarRecords.h"

#include "Base/Dynamic.h"

namespace Orvak::Pelto::Avatar {
namespace {

// Only null is replaced; other values go through AsString, so a number in place of text is not
// quietly converted here.
std::string ReadText(const Dynamic& json) {
    return json.IsNull() ? std::string() : json.AsString();
}

// The zero cannot be told apart from a real one, so a missing price looks like a price of 0.
std::int64_t ReadInteger(const Dynamic& json) {
    return json.IsNull() ? 0 : json.AsInt64();
}

double ReadNumber(const Dynamic& json) {
    return json.IsNull() ? 0 : json.AsDouble();
}

template <class Record>
Record Read(const Dynamic& json) {
    return Record::FromJson(json);
}

// The specialisations must stay above the code that uses them, because a type may not be
// specialised after the general template has been instantiated for it.
template <>
ItemMetadata Read(const Dynamic& json) {
    return {ReadText(json["id"]), ReadText(json["rarity"]), ReadInteger(json["createdAt"]), json["isNew"].BoolOr()};
}

template <>
BodyMetadata Read(const Dynamic& json) {
    // Chained lookups need no check at each step: if "components" is absent, the id simply ends up
    // empty and the body fails IsValid.
    const auto part = [&](const char* key) { return BodyComponent{ReadText(json["components"][key]["id"])}; };
    return {Read<ItemMetadata>(json),
        {part("arms"), part("ears"), part("hat"), part("head"), part("headAccessory"), part("torso")}};
}

template <>
ScreenMetadata Read(const Dynamic& json) {
    return {Read<ItemMetadata>(json)};
}

template <>
ColorPaletteMetadata Read(const Dynamic& json) {
    const auto tint = [&](const char* key) {
        return ColorPaletteComponent{ReadText(json["components"][key]["tintColor"])};
    };
    return {Read<ItemMetadata>(json), {tint("background"), tint("arms"), tint("ears"), tint("hat"), tint("head"),
                                          tint("headAccessory"), tint("torso")}};
}

template <class Record>
std::optional<Record> ReadOptional(const Dynamic& json) {
    // Null and an empty object differ: null gives no value, while {} gives a record with empty
    // fields, which only IsValid reveals.
    if (json.IsNull()) return std::nullopt;
    return Read<Record>(json.AsMap());
}

template <class Record>
std::vector<Record> ReadList(const Dynamic& json) {
    std::vector<Record> records;
    if (json.IsNull()) return records;
    // Invalid elements are kept, in their JSON order, unlike in AvatarInventoryData, which filters
    // them out.
    for (const Dynamic& element : json.AsList()) records.push_back(Read<Record>(element));
    return records;
}

AvatarRarityProbabilityMetadata ReadProbabilities(const Dynamic& json) {
    return {
        ReadNumber(json["common"]), ReadNumber(json["rare"]), ReadNumber(json["epic"]), ReadNumber(json["legendary"])};
}

} // namespace

template <class Item>
Premium<Item> Premium<Item>::FromJson(const Dynamic& json) {
    // Item fields and shop fields sit side by side in the same JSON object, so Read<Item> gets all
    // of it. For a screen it picks the specialisation, while ReadList<PremiumScreenMetadata> comes
    // back to this method.
    return {Read<Item>(json), ReadInteger(json["priceCubes"]), ReadInteger(json["orderInShop"])};
}

// The header only declares FromJson, so other source files link against these two instantiations;
// a further kind of shop item needs its own line here.
template struct Premium<ScreenMetadata>;
template struct Premium<ColorPaletteMetadata>;

CurrentAvatarCategories CurrentAvatarCategories::FromJson(const Dynamic& json) {
    return {
        ReadOptional<BodyMetadata>(json["body"]),
        ReadOptional<ScreenMetadata>(json["screen"]),
        ReadOptional<ColorPaletteMetadata>(json["colorPalette"]),
    };
}

SpinInventoryMetadata SpinInventoryMetadata::FromJson(const Dynamic& json) {
    return {
        Read<BodyMetadata>(json.At("body").AsMap()),
        Read<ScreenMetadata>(json.At("screen").AsMap()),
        Read<ColorPaletteMetadata>(json.At("colorPalette").AsMap()),
    };
}

DailyAvatarBundleMetadata DailyAvatarBundleMetadata::FromJson(const Dynamic& json) {
    // The base part is read from the same object as the price, so a bundle may lack any of its
    // items.
    return {CurrentAvatarCategories::FromJson(json), ReadInteger(json["priceCubes"])};
}

DailyAvatarOfferMetadata DailyAvatarOfferMetadata::FromJson(const Dynamic& json) {
    const auto bundle = [&](const char* key) { return ReadOptional<DailyAvatarBundleMetadata>(json["bundles"][key]); };
    // An offer can have gaps: if only "secondBundle" is present, the first and third stay empty
    // and the second keeps its place.
    return {ReadInteger(json["expiresAt"]), {bundle("firstBundle"), bundle("secondBundle"), bundle("thirdBundle")}};
}

AvatarOffersMetadata AvatarOffersMetadata::FromJson(const Dynamic& json) {
    return {
        ReadInteger(json["avatarSpinPriceCubes"]),
        ReadList<PremiumScreenMetadata>(json["screens"]),
        ReadList<PremiumColorPaletteMetadata>(json["colorPalettes"]),
        ReadOptional<DailyAvatarOfferMetadata>(json["dailyAvatarOffer"]),
    };
}

InitialInventoryMetadata InitialInventoryMetadata::FromJson(const Dynamic& json) {
    // Both lambdas below go through this reference, so it must not outlive json. The cubes and
    // spins are read from json itself, since they sit beside "avatars" and not within it.
    const Dynamic& avatars = json["avatars"];
    const auto body = [&](const char* key) { return ReadOptional<BodyMetadata>(avatars["bodies"][key]); };
    const auto palette = [&](const char* key) {
        return ReadOptional<ColorPaletteMetadata>(avatars["colorPalettes"][key]);
    };
    return {
        {
            {body("initialBody1"), body("initialBody2"), body("initialBody3")},
            {ReadOptional<ScreenMetadata>(avatars["screens"]["initialScreen1"])},
            {palette("initialColorPalette1"), palette("initialColorPalette2"), palette("initialColorPalette3")},
        },
        ReadInteger(json["initialCubes"]),
        ReadInteger(json["initialAvatarSpins"]),
    };
}

GeneratedInventoryMetadata GeneratedInventoryMetadata::FromJson(const Dynamic& json) {
    return {
        ReadList<BodyMetadata>(json["bodies"]),
        ReadList<ScreenMetadata>(json["screens"]),
        ReadList<ColorPaletteMetadata>(json["colorPalettes"]),
    };
}

AvatarRulesOddsMetadata AvatarRulesOddsMetadata::FromJson(const Dynamic& json) {
    return {
        ReadInteger(json["totalNumberOfBodies"]),
        ReadInteger(json["totalNumberOfScreens"]),
        ReadInteger(json["totalNumberOfColorPalettes"]),
        ReadProbabilities(json["bodyProbability"]),
        ReadProbabilities(json["screenProbability"]),
        ReadProbabilities(json["colorPaletteProbability"]),
        ReadNumber(json["newBodyProbability"]),
        ReadNumber(json["newScreenProbability"]),
        ReadNumber(json["newColorPaletteProbability"]),
    };
}

ClaimVipBonusCubesMetadata ClaimVipBonusCubesMetadata::FromJson(const Dynamic& json) {
    return {ReadInteger(json["claimedCubes"])};
}

} // namespace Orvak::Pelto::Avatar
