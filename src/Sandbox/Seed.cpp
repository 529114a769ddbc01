/*
 * Loads the sandbox's JSON data and pictures when they are first asked for and keeps them in a
 * cache that belongs to the `Runtime`. `SeedEntry` searches what `Seed` returns, while `Overlaid`
 * merges changes into a copy.
 */
#include "Sandbox/Seed.h"

#include "Base/Runtime.h"
#include "Engine/Graphics/Picture.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Resources/Resources.h"
#include "Sandbox/State/TimedJson.h"

#include <map>

namespace Orvak::Sandbox {
namespace {

struct SeedCache {
    std::map<std::string, Dynamic> seeds;
    /// Drawn once, since any local client may ask for them again and again on the main thread. Only the pictures
    /// that there are, so that the names asked for cannot fill it.
    std::map<std::string, std::string> pictures;
};

Dynamic ReadSeed(const std::string& name) {
    try {
        return TimedJson::Parse(Engine::Resources::Load("Data/Sandbox/" + name).value_or(""));
    } catch (const DynamicError& error) {
        throw std::runtime_error(fmt::format("The sandbox data \"{}\" is missing or broken: {}", name, error.what()));
    }
}

} // namespace

const Dynamic& Seed(const std::string& name) {
    auto& seeds = Runtime::Current().Singleton<SeedCache>().seeds;
    // A read that throws stores nothing, so the next call tries again. References handed out
    // earlier stay valid, since a `std::map` does not move its elements when it grows.
    if (!seeds.contains(name)) seeds.emplace(name, ReadSeed(name));
    return seeds.at(name);
}

Dynamic SeedEntry(const std::string& name, std::string_view member, const Dynamic& value) {
    for (const Dynamic& entry : Seed(name).Items())
        if (entry[member] == value) return entry;
    return {};
}

std::optional<std::string> SeedPicture(const std::string& fileName) {
    constexpr std::string_view Extension = ".png";
    if (!fileName.ends_with(Extension)) return std::nullopt;
    auto& pictures = Runtime::Current().Singleton<SeedCache>().pictures;
    if (const auto found = pictures.find(fileName); found != pictures.end()) return found->second;
    const std::string path = "Images/Sandbox/" + fileName.substr(0, fileName.size() - Extension.size());
    if (!Engine::Resources::Exists(path)) return std::nullopt;
    return pictures.emplace(fileName, Engine::Sprite::Load(path).ToPicture().EncodePng()).first->second;
}

Dynamic Overlaid(const Dynamic& base, const Dynamic& changes) {
    // The merge goes deeper only where both sides are maps: {a: 1, b: {c: 2}} with {b: {d: 3}}
    // gives {a: 1, b: {c: 2, d: 3}}. A list or plain value replaces the base as a whole. A null
    // change keeps the base, so it cannot remove a member.
    if (changes.IsNull()) return base.Clone();
    if (!base.IsMap() || !changes.IsMap()) return changes.Clone();
    Dynamic result = base.Clone();
    for (const auto& [key, change] : changes.AsMap()) result.Set(key, Overlaid(base[key], change));
    return result;
}

} // namespace Orvak::Sandbox
