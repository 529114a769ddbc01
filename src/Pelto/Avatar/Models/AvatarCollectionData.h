#pragma once

#include "Base/Color.h"
#include "Engine/Graphics/Sprite.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Orvak {
class Dynamic;
}

/// The pictures that avatars are drawn from. A base layer is tinted by the palette and a detail layer is not. Anchors
/// are sprite pixels from the pivot, with y growing downwards.
namespace Orvak::Pelto::Avatar {

enum class AvatarComponentType { Body, Head, Arm, Ear, Screen, HeadAccessory, Hat, Background };

class AvatarSpriteLayer final {
public:
    AvatarSpriteLayer() = default;
    explicit AvatarSpriteLayer(std::string spriteName) : _spriteName(std::move(spriteName)) {}

    /// Loaded on first use; null for a layer that the part does not have.
    [[nodiscard]] const Engine::Sprite& LayerSprite() const;

private:
    std::string _spriteName;
    mutable Engine::Sprite _cachedSprite;
};

struct AvatarBaseObject {
    virtual ~AvatarBaseObject() = default;

    std::string identifier;
};

/// A part that is drawn once.
struct AvatarLayeredObject : AvatarBaseObject {
    AvatarSpriteLayer baseLayer;
    AvatarSpriteLayer detailLayer;
    Vec2 mainAnchor;
};

/// A hat, head accessory, screen or background.
struct AvatarComponent final : AvatarLayeredObject {
    AvatarComponentType type = AvatarComponentType::Hat;
};

/// Arms or ears: the bottom one is drawn behind what they are attached to, the top one in front.
struct AvatarPairComponent final : AvatarBaseObject {
    AvatarSpriteLayer bottomBaseLayer;
    AvatarSpriteLayer bottomDetailLayer;
    AvatarSpriteLayer topBaseLayer;
    AvatarSpriteLayer topDetailLayer;
    AvatarComponentType type = AvatarComponentType::Arm;
    Vec2 bottomAnchor;
    Vec2 topAnchor;
};

struct AvatarHead final : AvatarLayeredObject {
    Vec2 screenAnchor;
    Vec2 hatAnchor;
    Vec2 accessoryAnchor;
    Vec2 topEarAnchor;
    Vec2 bottomEarAnchor;
};

/// The torso.
struct AvatarBody final : AvatarLayeredObject {
    Vec2 neckAnchor;
    Vec2 topArmAnchor;
    Vec2 bottomArmAnchor;
};

/// Every render component of one avatar style.
class AvatarCollectionData final {
public:
    static constexpr std::string_view BackgroundId = "background";

    explicit AvatarCollectionData(const Dynamic& json);

    [[nodiscard]] const std::string& Identifier() const { return _identifier; }
    /// The first component of that identifier, or null.
    [[nodiscard]] const AvatarBaseObject* AvatarObjectForIdentifier(std::string_view objId) const;

    template <class Kind>
    [[nodiscard]] const Kind* Find(std::string_view objId) const {
        return dynamic_cast<const Kind*>(AvatarObjectForIdentifier(objId));
    }

private:
    std::string _identifier;
    std::vector<std::unique_ptr<AvatarBaseObject>> _allComponents;
};

namespace AvatarCollectionType {
inline constexpr std::string_view RobotCollection = "robot";
}

struct AvatarCollections {
    AvatarCollectionData robotCollectionData;

    /// The packaged collections.
    static const AvatarCollections& Main();
    /// Reports an unknown type and gives null.
    [[nodiscard]] const AvatarCollectionData* CollectionForType(std::string_view type) const;
};

/// The components and tints of one avatar. Any component may be null.
struct AvatarConfigData {
    const AvatarComponent* Background = nullptr;
    Color BackgroundColor;
    const AvatarHead* Head = nullptr;
    Color HeadColor;
    const AvatarBody* Torso = nullptr;
    Color TorsoColor;
    const AvatarPairComponent* Arms = nullptr;
    Color ArmsColor;
    const AvatarPairComponent* Ears = nullptr;
    Color EarsColor;
    const AvatarComponent* Hat = nullptr;
    Color HatColor;
    const AvatarComponent* HeadAccessory = nullptr;
    Color HeadAccessoryColor;
    const AvatarComponent* Screen = nullptr;
};

} // namespace Orvak::Pelto::Avatar
