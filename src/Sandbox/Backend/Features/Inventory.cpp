/*
 * Keeps what a player owns and pays with in the esports tree: items by kind, and the bank with its
 * balances. The ledger holds the worn avatar, the daily offer, the last sale and the flag for the
 * starting gift. Items enter the inventory through Give, which leaves an owned one as it is.
 * Purchases and spins go through Sell, which compares the client's balance with the real one, runs
 * the handler's own step to learn the price and the answer, and then debits.
 */
#include "Sandbox/Backend/Features/Inventory.h"

#include "Sandbox/Backend/Backend.h"
#include "Sandbox/Backend/Features.h"
#include "Sandbox/Backend/Features/AvatarCatalogue.h"

namespace Orvak::Sandbox {
namespace {

using AvatarCatalogue::Kind;
using AvatarCatalogue::Kinds;

const Dynamic& Rules() {
    return Seed("Avatars");
}

std::string OwnedPath(const std::string& userId, const Kind& kind) {
    return fmt::format("inventories/{}/avatars/{}", userId, kind.many);
}

std::string AvatarPath(const std::string& userId) {
    return PlayerPath(userId) + "/avatar";
}

std::string DailyOfferPath(const std::string& userId) {
    return PlayerPath(userId) + "/dailyAvatarOffer";
}

/// Puts the item into the inventory unless it is there, and returns the player's copy with "isNew" saying which.
Dynamic Give(Backend& backend, const std::string& userId, const Kind& kind, const Dynamic& item) {
    const std::string path = OwnedPath(userId, kind) + "/" + item.At("id").AsString();
    const bool isNew = !backend.state.esports.Has(path);
    // The item may belong to the seed or the catalogue, so the date is set on a clone.
    if (isNew) backend.state.esports.Set(path, item.Clone().Set("createdAt", Backend::Now()));
    return backend.state.esports.Get(path).Set("isNew", isNew);
}

Dynamic GiveAvatar(Backend& backend, const std::string& userId, const Dynamic& avatar) {
    Dynamic given;
    // Needs an item of each kind under its singular name. A random avatar and a daily bundle both
    // have that shape, and the bundle's price is passed over.
    for (const Kind& kind : Kinds) given.Set(kind.one, Give(backend, userId, kind, avatar.At(kind.one)));
    return given;
}

/// What a paid request gives, and for how much.
struct Sale {
    std::int64_t price = 0;
    Dynamic data;
};

struct Currency {
    const char* bankKey;
    const char* requestKey; ///< Holds the balance as the client saw it.
};

constexpr Currency Cubes{"cubes", "currentCubes"};
constexpr Currency Spins{"avatarSpins", "currentAvatarSpins"};

/// Makes the sale and debits its price. A request that names the balance from before the last sale, and is otherwise
/// the same, is a repeat and gets that sale's answer; any other wrong balance is refused.
Reply Sell(Backend& backend, const Request& request, const Currency& currency, const std::function<Sale()>& sell) {
    const std::string balancePath = EsportsBankPath(request.userId) + "/" + currency.bankKey;
    const std::string lastSalePath = PlayerPath(request.userId) + "/lastAvatarSale";
    // The text holds the balance that the client named, so two requests have equal signatures only
    // if they also name the same balance.
    const std::string signature = request.path + request.text;
    const std::int64_t balance = backend.state.esports.Get(balancePath).Int64Or();

    // With a balance of 100 and a price of 30, the first request names 100 and leaves 70. The same
    // request sent again still names 100, matches the signature and gets the stored answer without
    // a second debit. One that names 70 is a new purchase.
    if (request.Int(currency.requestKey) != balance) {
        const Dynamic last = backend.state.ledger.Get(lastSalePath);
        if (last["signature"].StringOr() != signature) RefuseInEnvelope(409, "The balance has changed");
        return Reply::Ok(last["data"]);
    }

    const Sale sale = sell();
    if (sale.price > balance) RefuseInEnvelope(402, "The balance is too low");
    backend.state.esports.Add(balancePath, -sale.price);
    // One sale is remembered per player, whichever currency it used, so a repeat of anything older
    // is refused.
    backend.state.ledger.Set(lastSalePath, DynamicMap{{"signature", signature}, {"data", sale.data}});
    return Reply::Ok(sale.data);
}

// Can be called again: items already owned stay as they are, and the flag in the ledger keeps the
// balances from being credited twice.
Reply Initialize(Backend& backend, const Request& request) {
    const Dynamic& start = Rules().At("start");
    Dynamic avatars;
    for (const Kind& kind : Kinds) {
        Dynamic items;
        for (const Dynamic& id : start.At(kind.many).AsList()) {
            const Dynamic item = AvatarCatalogue::FindItem(AvatarCatalogue::Items(kind), id.AsString());
            // Counted from 1 within each kind, as the size is read before the item goes in.
            const std::string name = fmt::format("initial{}{}", kind.titled, items.Size() + 1);
            items.Set(name, Give(backend, request.userId, kind, item));
        }
        avatars.Set(kind.many, items);
    }

    const std::string flagPath = PlayerPath(request.userId) + "/hasInventory";
    if (!backend.state.ledger.Has(flagPath)) {
        backend.state.ledger.Set(flagPath, true);
        const std::string bank = EsportsBankPath(request.userId) + "/";
        for (const char* key : {"cubes", "bolts", "avatarSpins"}) {
            // Added rather than set, so that whatever the bank already holds is kept.
            backend.state.esports.Add(bank + key, start.At(key).AsInt64());
        }
        // Leaves alone a level that is already in the bank.
        backend.state.esports.SetIfMissing(bank + "level", 1);
    }
    // Reports the starting amounts, on a repeated call too, and not the present balance.
    return Reply::Ok(DynamicMap{
        {"avatars", avatars}, {"initialCubes", start.At("cubes")}, {"initialAvatarSpins", start.At("avatarSpins")}});
}

Reply GetAvatar(Backend& backend, const Request& request) {
    return Reply::Ok(CurrentAvatarOf(backend, request.userId));
}

Reply SetAvatar(Backend& backend, const Request& request) {
    Dynamic avatar;
    for (const Kind& kind : Kinds) {
        const std::string& id = request.Id(fmt::format("{}Id", kind.one));
        const Dynamic item = backend.state.esports.Get(OwnedPath(request.userId, kind) + "/" + id);
        // Every kind is checked before the ledger is written, so a refusal leaves the worn avatar
        // as it was.
        if (item.IsNull()) RefuseInEnvelope(403, "The player does not own " + id);
        avatar.Set(kind.one, item);
    }
    // Stores the items themselves and not just their ids, so that readers of the avatar need no
    // look-up in the inventory.
    backend.state.ledger.Set(AvatarPath(request.userId), avatar);
    return Reply::Ok(avatar);
}

/// A whole avatar of the slot's rarity, from items that the player lacks for as long as there are any.
Dynamic MakeBundle(Backend& backend, const std::string& userId, const Dynamic& slot) {
    Dynamic bundle = DynamicMap{{"priceCubes", slot.At("priceCubes")}};
    for (const Kind& kind : Kinds) {
        const DynamicList all = AvatarCatalogue::ItemsOfRarity(kind, slot.At("rarity").AsString());
        const Dynamic owned = backend.state.esports.Get(OwnedPath(userId, kind));
        DynamicList lacking = all;
        std::erase_if(lacking, [&](const Dynamic& item) { return owned.Has(item["id"].AsString()); });
        // Once the player has every item of this rarity, the choice is among all of them again.
        // The catalogue therefore needs at least one item of each kind in each rarity on offer.
        bundle.Set(kind.one, backend.random.Pick(lacking.empty() ? all : lacking));
    }
    return bundle;
}

bool HasExpired(const Dynamic& offer) {
    // An offer that was never made has an expiry of 0 and so counts as expired, which is how a
    // player gets the first one.
    return offer["expiresAt"].Int64Or() <= Backend::Now();
}

Reply GetOffers(Backend& backend, const Request& request) {
    // Sends the daily offer as it is stored, even when it has expired; only RefreshDailyOffer
    // makes a new one.
    return Reply::Ok(DynamicMap{
        {"avatarSpinPriceCubes", Rules().At("spinPriceCubes")},
        {"screens", Rules().At("screens")},
        {"colorPalettes", Rules().At("colorPalettes")},
        {"dailyAvatarOffer", backend.state.ledger.Get(DailyOfferPath(request.userId))},
    });
}

Reply RefreshDailyOffer(Backend& backend, const Request& request) {
    Dynamic offer = backend.state.ledger.Get(DailyOfferPath(request.userId));
    // The same offer comes back until it expires, so asking again does not change the choice.
    if (!HasExpired(offer)) return Reply::Ok(offer);

    Dynamic bundles;
    for (const auto& [id, slot] : Rules().At("bundles").AsMap()) {
        // A bundle keeps its slot's id, by which BuyBundle finds the slot again to refill it.
        bundles.Set(id, MakeBundle(backend, request.userId, slot));
    }
    // The next midnight in UTC: an offer made at 15:00 on the 15th ends at 00:00 on the 16th.
    const DateTime midnight = StartOfDay(Clock::UtcNow()) + std::chrono::days(1);
    offer = DynamicMap{{"expiresAt", ToUnixMilliseconds(midnight)}, {"bundles", bundles}};
    backend.state.ledger.Set(DailyOfferPath(request.userId), offer);
    return Reply::Ok(offer);
}

Reply BuyBundle(Backend& backend, const Request& request) {
    return Sell(backend, request, Cubes, [&] {
        const std::string& id = request.Id("bundleId");
        const std::string path = DailyOfferPath(request.userId);
        const Dynamic offer = backend.state.ledger.Get(path);
        const Dynamic& bundle = offer["bundles"][id];
        if (HasExpired(offer) || bundle.IsNull()) RefuseInEnvelope(404, "This bundle is not on offer");

        GiveAvatar(backend, request.userId, bundle);
        // Refills the slot at once. This follows the giving, so that the new bundle leaves out the
        // items just bought while the player still lacks others.
        backend.state.ledger.Set(path + "/bundles/" + id, MakeBundle(backend, request.userId, Rules()["bundles"][id]));
        // The answer is the whole offer, with the new bundle already in it.
        return Sale{bundle.At("priceCubes").AsInt64(), backend.state.ledger.Get(path)};
    });
}

Backend::Handler BuyItem(const Kind& kind) {
    // The kind is captured by value because the handler outlives this call.
    return [kind](Backend& backend, const Request& request) {
        return Sell(backend, request, Cubes, [&] {
            const std::string& id = request.Id(fmt::format("{}Id", kind.one));
            // Looks in the rules' list of items for sale, which also holds the prices, and not in
            // the catalogue.
            const Dynamic item = AvatarCatalogue::FindItem(Rules().At(kind.many).AsList(), id);
            if (item.IsNull()) RefuseInEnvelope(404, "This item is not for sale");

            const Dynamic given = Give(backend, request.userId, kind, item);
            // Give changes nothing for an owned item, and the refusal comes before Sell debits, so
            // the player loses nothing.
            if (!given["isNew"].AsBool()) RefuseInEnvelope(409, "The player already owns this item");
            return Sale{item.At("priceCubes").AsInt64(), given};
        });
    };
}

Backend::Handler Spin(const Currency& currency, std::int64_t price) {
    return [currency, price](Backend& backend, const Request& request) {
        return Sell(backend, request, currency, [&] {
            // The price is the same whether or not the items are new. The "isNew" of each part
            // tells the client which ones are.
            return Sale{price, GiveAvatar(backend, request.userId, AvatarCatalogue::RandomAvatar(backend.random))};
        });
    };
}

Reply GetOdds(Backend& backend, const Request& request) {
    Dynamic odds;
    for (const Kind& kind : Kinds) {
        // Only the chance of a new item depends on what the player owns; the other two figures are
        // the same for everybody.
        const DynamicMap owned = backend.state.esports.Get(OwnedPath(request.userId, kind)).Entries();
        odds.Set(fmt::format("totalNumberOf{}", kind.titledMany), AvatarCatalogue::Items(kind).size());
        odds.Set(fmt::format("{}Probability", kind.one), Rules().At("odds"));
        odds.Set(fmt::format("new{}Probability", kind.titled), AvatarCatalogue::ChanceOfNewItem(kind, owned));
    }
    return Reply::Ok(odds);
}

Reply ClaimVipCubes(Backend& backend, const Request& request) {
    const std::string bank = EsportsBankPath(request.userId);
    // The day is UTC, so a claim at 23:59 can be followed by another at 00:00.
    const std::string today = FormatTime(Clock::UtcNow(), "%Y-%m-%d");
    if (backend.state.esports.Get(bank + "/lastClaimVipRewardsDay").StringOr() == today) {
        RefuseInEnvelope(409, "Today's cubes have been claimed");
    }

    const std::int64_t cubes = Seed("Bootup")["gameBootupConfig"].At("dailyVipCubesReward").AsInt64();
    backend.state.esports.Set(bank + "/lastClaimVipRewardsDay", today);
    backend.state.esports.Add(bank + "/cubes", cubes);
    return Reply::Ok(DynamicMap{{"claimedCubes", cubes}});
}

} // namespace

// Duels use this bank as well: their bolts, xp and level lie beside the cubes and spins.
std::string EsportsBankPath(const std::string& userId) {
    return "inventories/" + userId + "/bank";
}

Dynamic CurrentAvatarOf(const Backend& backend, const std::string& userId) {
    // What SetAvatar stored last, or null if there is nothing. DailyGroup shows it to the other
    // members as the player's picture.
    return backend.state.ledger.Get(AvatarPath(userId));
}

void AddInventory(Backend& backend) {
    backend.Route("POST", "/inventory/init", Initialize);
    backend.Route("GET", "/inventory/avatar", GetAvatar);
    backend.Route("POST", "/inventory/avatar", SetAvatar);
    backend.Route("GET", "/inventory/avatar-offers", GetOffers);
    backend.Route("POST", "/inventory/refresh-daily-avatars-offer", RefreshDailyOffer);
    backend.Route("POST", "/inventory/cubes-buy-daily-avatar", BuyBundle);
    backend.Route("POST", "/inventory/cubes-buy-screen", BuyItem(AvatarCatalogue::Screens));
    backend.Route("POST", "/inventory/cubes-buy-color-palette", BuyItem(AvatarCatalogue::ColorPalettes));
    backend.Route("POST", "/inventory/spin-avatar", Spin(Spins, 1));
    // The price in cubes is read once, when the route is added, while a spin paid with avatarSpins
    // costs one of them.
    backend.Route("POST", "/inventory/cubes-spin-avatar", Spin(Cubes, Rules().At("spinPriceCubes").AsInt64()));
    backend.Route("GET", "/inventory/avatar-probabilities", GetOdds);
    backend.Route("POST", "/inventory/claim-daily-vip-rewards", ClaimVipCubes);
    backend.PlayerDeleted.Add(
        [](Backend& backend, const std::string& userId) { backend.state.esports.Remove("inventories/" + userId); });
}

} // namespace Orvak::Sandbox
