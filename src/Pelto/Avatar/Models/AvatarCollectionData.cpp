/*
 * Builds the catalogue of avatar pictures from packaged JSON and looks parts up in it. Main parses
 * the data when the current runtime has no catalogue yet and keeps the result there. The
 * constructor passes each entry to ReadComponent, which picks the concrete class from its "kind"
 * text. Later lookups match the identifier first and that class second, so an entry must suit
 * both. Sprites are not loaded with the catalogue but when a layer is first asked for its picture.
 */
#include "Pelto/Avatar/Models/AvatarCollectionData.h"

#include "Base/Json.h"
#include "Base/Runtime.h"
#include "Engine/Resources/Resources.h"
#include "Pelto/Analytics/PeltoAnalytics.h"

namespace Orvak::Pelto::Avatar {
namespace {

Vec2 ReadAnchor(const Dynamic& json, std::string_view key) {
    const Dynamic& anchor = json.At(key);
    // The first index is typed because a bare 0 is also a null pointer constant and could compete
    // with a text key; 1 cannot.
    return {static_cast<float>(anchor[std::size_t{0}].AsDouble()), static_cast<float>(anchor[1].AsDouble())};
}

// The name is optional here, unlike the anchors: a part without this layer gets an unnamed one,
// which LayerSprite does not try to load.
AvatarSpriteLayer ReadLayer(const Dynamic& json, std::string_view key) {
    return AvatarSpriteLayer(json[key].StringOr());
}

// Returns the concrete class, not the base, so that ReadHead and ReadTorso can still fill in their
// own anchors and ReadSingle its type.
template <class Kind>
std::unique_ptr<Kind> ReadLayered(const Dynamic& json) {
    auto part = std::make_unique<Kind>();
    part->baseLayer = ReadLayer(json, "baseLayer");
    part->detailLayer = ReadLayer(json, "detailLayer");
    part->mainAnchor = ReadAnchor(json, "mainAnchor");
    return part;
}

std::unique_ptr<AvatarBaseObject> ReadSingle(const Dynamic& json, AvatarComponentType type) {
    auto part = ReadLayered<AvatarComponent>(json);
    part->type = type;
    return part;
}

std::unique_ptr<AvatarBaseObject> ReadPair(const Dynamic& json, AvatarComponentType type) {
    auto pair = std::make_unique<AvatarPairComponent>();
    pair->bottomBaseLayer = ReadLayer(json, "bottomBaseLayer");
    pair->bottomDetailLayer = ReadLayer(json, "bottomDetailLayer");
    pair->topBaseLayer = ReadLayer(json, "topBaseLayer");
    pair->topDetailLayer = ReadLayer(json, "topDetailLayer");
    pair->type = type;
    pair->bottomAnchor = ReadAnchor(json, "bottomAnchor");
    pair->topAnchor = ReadAnchor(json, "topAnchor");
    return pair;
}

std::unique_ptr<AvatarBaseObject> ReadHead(const Dynamic& json) {
    auto head = ReadLayered<AvatarHead>(json);
    head->screenAnchor = ReadAnchor(json, "screenAnchor");
    head->hatAnchor = ReadAnchor(json, "hatAnchor");
    head->accessoryAnchor = ReadAnchor(json, "accessoryAnchor");
    head->topEarAnchor = ReadAnchor(json, "topEarAnchor");
    head->bottomEarAnchor = ReadAnchor(json, "bottomEarAnchor");
    return head;
}

std::unique_ptr<AvatarBaseObject> ReadTorso(const Dynamic& json) {
    auto torso = ReadLayered<AvatarBody>(json);
    torso->neckAnchor = ReadAnchor(json, "neckAnchor");
    torso->topArmAnchor = ReadAnchor(json, "topArmAnchor");
    torso->bottomArmAnchor = ReadAnchor(json, "bottomArmAnchor");
    return torso;
}

// The class chosen here decides which typed lookup finds the part: "ear" becomes an
// AvatarPairComponent, so Find<AvatarComponent> gives null for it.
std::unique_ptr<AvatarBaseObject> ReadComponent(const Dynamic& json) {
    const std::string& kind = json.At("kind").AsString();
    if (kind == "torso") return ReadTorso(json);
    if (kind == "head") return ReadHead(json);
    if (kind == "arm") return ReadPair(json, AvatarComponentType::Arm);
    if (kind == "ear") return ReadPair(json, AvatarComponentType::Ear);
    if (kind == "screen") return ReadSingle(json, AvatarComponentType::Screen);
    if (kind == "headAccessory") return ReadSingle(json, AvatarComponentType::HeadAccessory);
    if (kind == "hat") return ReadSingle(json, AvatarComponentType::Hat);
    if (kind == "background") return ReadSingle(json, AvatarComponentType::Background);
    // This leaves the collection's constructor too, so a single unknown kind keeps the whole
    // catalogue from being built.
    throw DynamicError("Unknown kind of avatar component: " + kind);
}

} // namespace

const Engine::Sprite& AvatarSpriteLayer::LayerSprite() const {
    // A load that yields a null sprite leaves the cache empty, so the next call tries again.
    if (!_cachedSprite && !_spriteName.empty()) _cachedSprite = Engine::Sprite::Load(_spriteName);
    return _cachedSprite;
}

AvatarCollectionData::AvatarCollectionData(const Dynamic& json) : _identifier(json.At("identifier").AsString()) {
    for (const Dynamic& component : json.At("allComponents").AsList()) {
        _allComponents.push_back(ReadComponent(component));
        // Set here once for all kinds, since the readers above do not touch it.
        _allComponents.back()->identifier = component.At("identifier").AsString();
    }
}

const AvatarBaseObject* AvatarCollectionData::AvatarObjectForIdentifier(std::string_view objId) const {
    for (const auto& component : _allComponents) {
        // The parts live on the heap, so the pointer stays good even if the collection itself is
        // moved, as Main does.
        if (component->identifier == objId) return component.get();
    }
    return nullptr;
}

const AvatarCollections& AvatarCollections::Main() {
    Runtime& run = Runtime::Current();
    if (const auto* loaded = run.Find<AvatarCollections>()) return *loaded;
    const Dynamic robots = Json::Parse(Engine::Resources::Load("Avatar/Data/robot_collection").value());
    // The parsed JSON ends with this call; the collection can outlive it because the readers copy
    // the text they keep.
    return run.Emplace<AvatarCollections>(AvatarCollectionData(robots));
}

const AvatarCollectionData* AvatarCollections::CollectionForType(std::string_view type) const {
    if (type == AvatarCollectionType::RobotCollection) return &robotCollectionData;
    PeltoAnalytics::ReportUnexpectedState("Unknown avatar collection: " + std::string(type));
    return nullptr;
}

} // namespace Orvak::Pelto::Avatar
