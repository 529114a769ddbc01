/*
 * Draws avatar items from the packaged catalogue by the odds in the seed data. Draw picks a rarity
 * first and then an item within it, so an item's chance depends on how many share its rarity;
 * ChanceOfNewItem works out its figure on the same basis.
 */
#include "Sandbox/Backend/Features/AvatarCatalogue.h"

#include "Base/Json.h"
#include "Base/Random.h"
#include "Base/Runtime.h"
#include "Engine/Resources/Resources.h"
#include "Sandbox/Seed.h"

#include <algorithm>

namespace Orvak::Sandbox::AvatarCatalogue {
namespace {

struct Packaged {
    Dynamic items = Json::Parse(Engine::Resources::Load("Avatar/Data/generated_data").value());
};

const DynamicMap& Odds() {
    return Seed("Avatars").At("odds").AsMap();
}

std::string DrawRarity(Random& random) {
    double rest = random.NextDouble();
    for (const auto& [rarity, chance] : Odds()) {
        rest -= chance.AsDouble();
        if (rest < 0) return rarity;
    }
    // Reached if the chances add up to slightly less than the number drawn, as rounding can cause.
    return Odds().Keys().back();
}

} // namespace

const DynamicList& Items(const Kind& kind) {
    return Runtime::Current().Singleton<Packaged>().items.At(kind.many).AsList();
}

DynamicList ItemsOfRarity(const Kind& kind, std::string_view rarity) {
    DynamicList items = Items(kind);
    std::erase_if(items, [&](const Dynamic& item) { return item["rarity"].AsString() != rarity; });
    return items;
}

Dynamic FindItem(const DynamicList& items, std::string_view id) {
    const auto found = std::ranges::find_if(items, [&](const Dynamic& item) { return item["id"].AsString() == id; });
    return found == items.end() ? Dynamic() : found->Clone();
}

Dynamic Draw(const Kind& kind, Random& random) {
    return random.Pick(ItemsOfRarity(kind, DrawRarity(random))).Clone();
}

double ChanceOfNewItem(const Kind& kind, const DynamicMap& owned) {
    double total = 0;
    for (const auto& [rarity, chance] : Odds()) {
        const DynamicList items = ItemsOfRarity(kind, rarity);
        const auto missing =
            std::ranges::count_if(items, [&](const Dynamic& item) { return !owned.Has(item["id"].AsString()); });
        // If 1 of 4 items is missing at a chance of 0.7, and 2 of 2 at 0.3, the total is 0.175 +
        // 0.3 = 0.475. A rarity in the odds needs at least one item, or this divides zero by zero.
        total += chance.AsDouble() * static_cast<double>(missing) / static_cast<double>(items.size());
    }
    return total;
}

Dynamic RandomAvatar(Random& random) {
    Dynamic avatar;
    for (const Kind& kind : Kinds) avatar.Set(kind.one, Draw(kind, random));
    return avatar;
}

} // namespace Orvak::Sandbox::AvatarCatalogue
