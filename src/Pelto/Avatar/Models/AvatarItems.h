#pragma once

#include "Base/Color.h"
#include "Base/Time.h"

#include <optional>
#include <string>

namespace Orvak::Pelto {
class DataObject;
}

namespace Orvak::Pelto::Avatar {

namespace RarityType {
inline constexpr std::string_view Common = "common";
inline constexpr std::string_view Rare = "rare";
inline constexpr std::string_view Epic = "epic";
inline constexpr std::string_view Legendary = "legendary";
} // namespace RarityType

namespace AvatarUtility {
/// An unknown rarity counts as common.
Color RarityColor(std::string_view rarity);
/// Rarer items weigh more.
int RarityValue(std::string_view rarity);
} // namespace AvatarUtility

/// What bodies, screens and palettes have in common.
struct ItemMetadata {
    static constexpr std::chrono::hours ComponentNewThresholdHrs{24};

    std::string id;
    std::string rarity;
    std::int64_t createdAt = 0; ///< Unix milliseconds.
    bool isNew = false;         ///< The server's mark on a won item that the player did not own before.

    [[nodiscard]] bool IsValid() const { return !id.empty() && !rarity.empty(); }
    [[nodiscard]] bool IsCreatedNew(DateTime timeNow) const;
    [[nodiscard]] Color RarityColor() const { return AvatarUtility::RarityColor(rarity); }
    [[nodiscard]] int RarityValue() const { return AvatarUtility::RarityValue(rarity); }
};

/// Names a render component of the collection.
struct BodyComponent {
    std::string id;

    static BodyComponent FromDataObject(const DataObject& dataObject);
    [[nodiscard]] bool IsValid() const { return !id.empty(); }
};

struct BodyComponents {
    BodyComponent arms;
    BodyComponent ears;
    BodyComponent hat;
    BodyComponent head;
    BodyComponent headAccessory;
    BodyComponent torso;

    static BodyComponents FromDataObject(const DataObject& dataObject);
    [[nodiscard]] bool IsValid() const;
};

struct AvatarBody;
class AvatarCollectionData;
struct AvatarComponent;
struct AvatarHead;
struct AvatarPairComponent;

struct BodyMetadata : ItemMetadata {
    BodyComponents components;

    static BodyMetadata FromDataObject(const DataObject& dataObject);
    [[nodiscard]] bool IsValid() const { return ItemMetadata::IsValid() && components.IsValid(); }

    // Each is null if the collection lacks the part or holds it as another kind.
    [[nodiscard]] const AvatarPairComponent* Arms(const AvatarCollectionData& collectionData) const;
    [[nodiscard]] const AvatarPairComponent* Ears(const AvatarCollectionData& collectionData) const;
    [[nodiscard]] const AvatarComponent* Hat(const AvatarCollectionData& collectionData) const;
    [[nodiscard]] const AvatarHead* Head(const AvatarCollectionData& collectionData) const;
    [[nodiscard]] const AvatarComponent* HeadAccessory(const AvatarCollectionData& collectionData) const;
    [[nodiscard]] const AvatarBody* Torso(const AvatarCollectionData& collectionData) const;
};

/// A face. Its id also names its render component.
struct ScreenMetadata : ItemMetadata {
    static ScreenMetadata FromDataObject(const DataObject& dataObject);
    /// The blank screen of a body that is shown on its own.
    static ScreenMetadata GenericSpinMetadata();
    static ScreenMetadata DefaultNullMetadata();

    [[nodiscard]] const AvatarComponent* Screen(const AvatarCollectionData& collectionData) const;
};

struct ColorPaletteComponent {
    std::string tintColor; ///< An HTML colour.

    static ColorPaletteComponent FromDataObject(const DataObject& dataObject);
    [[nodiscard]] bool IsValid() const { return !tintColor.empty(); }
    /// Black, with a log line, if the text is no colour.
    [[nodiscard]] Color Tint() const;
};

struct ColorPaletteComponents {
    ColorPaletteComponent background;
    ColorPaletteComponent arms;
    ColorPaletteComponent ears;
    ColorPaletteComponent hat;
    ColorPaletteComponent head;
    ColorPaletteComponent headAccessory;
    ColorPaletteComponent torso;

    static ColorPaletteComponents FromDataObject(const DataObject& dataObject);
    static ColorPaletteComponents GenericSpinMetadata();
    [[nodiscard]] bool IsValid() const;
};

/// What the player knows as a theme.
struct ColorPaletteMetadata : ItemMetadata {
    ColorPaletteComponents components;

    static ColorPaletteMetadata FromDataObject(const DataObject& dataObject);
    /// The neutral palette of a body that is shown on its own.
    static ColorPaletteMetadata GenericSpinMetadata();
    [[nodiscard]] bool IsValid() const { return ItemMetadata::IsValid() && components.IsValid(); }

    [[nodiscard]] Color BackgroundColor() const { return components.background.Tint(); }
    [[nodiscard]] Color ArmsColor() const { return components.arms.Tint(); }
    [[nodiscard]] Color EarsColor() const { return components.ears.Tint(); }
    [[nodiscard]] Color HatColor() const { return components.hat.Tint(); }
    [[nodiscard]] Color HeadColor() const { return components.head.Tint(); }
    [[nodiscard]] Color HeadAccessoryColor() const { return components.headAccessory.Tint(); }
    [[nodiscard]] Color TorsoColor() const { return components.torso.Tint(); }
};

/// One avatar. The default value is "no avatar".
struct CombinedMetadata {
    std::optional<BodyMetadata> Body;
    std::optional<ScreenMetadata> Screen;
    std::optional<ColorPaletteMetadata> ColorPalette;

    /// Another player's avatar, from a record of "body", "screen" and "colorPalette".
    static std::optional<CombinedMetadata> ReadIfComplete(const DataObject& avatar);
    /// `body` with a blank screen and neutral colours.
    static CombinedMetadata Unpainted(BodyMetadata body);
    /// Whether all three are set; the items themselves are not examined.
    [[nodiscard]] bool IsValid() const { return Body && Screen && ColorPalette; }
};

} // namespace Orvak::Pelto::Avatar
