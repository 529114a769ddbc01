/*
 * Redeems a store purchase token for gems or cubes. DeliverPlayProduct checks the product and the
 * sale, ties the token to a player, and runs Deliver through Once, keyed by that token. Deliver
 * credits the currency, records the purchase in the player's bank and adds what BoostForPurchase
 * returns to the reply. The recorded purchases decide later whether a first-purchase bonus is
 * still due.
 */
#include "Sandbox/Backend/Backend.h"
#include "Sandbox/Backend/Features.h"
#include "Sandbox/Backend/Features/Boosts.h"
#include "Sandbox/Backend/Features/Inventory.h"

namespace Orvak::Sandbox {
namespace {

bool HasBought(const Backend& backend, const std::string& userId, const Dynamic& productId) {
    const DynamicMap purchases = backend.state.database.Get(backend.BankPath(userId) + "/purchasedProducts").Entries();
    return std::ranges::any_of(purchases, [&](const auto& entry) { return entry.second["productId"] == productId; });
}

// The bonus comes with the first purchase of each product: 100 cubes with a bonus of 20 give 120
// the first time and 100 after that.
void DeliverCubes(Backend& backend, const std::string& userId, const Dynamic& product) {
    const int bonus = HasBought(backend, userId, product["productId"]) ? 0 : product["firstPurchaseBonusCubes"].IntOr();
    backend.state.esports.Add(EsportsBankPath(userId) + "/cubes", product["cubes"].IntOr() + bonus);
}

/// Returns the reply's data.
Dynamic Deliver(Backend& backend, const std::string& userId, const Dynamic& product) {
    const std::string bank = backend.BankPath(userId);
    const std::string key = backend.state.NewId("purchase");
    const Dynamic& productId = product.At("productId");

    Tree& database = backend.state.database;
    // Cubes go to the esports bank and gems to the game's own bank. A product with cubes delivers
    // no gems, even if it lists some.
    if (product["cubes"].IntOr() > 0) {
        DeliverCubes(backend, userId, product);
    } else {
        const int gems = product["gems"].IntOr();
        database.Add(bank + "/hardCurrency", gems);
        database.Set(bank + "/productsToProcess/" + key, DynamicMap{{"productId", productId}, {"hardCurrency", gems}});
    }
    // Must come after DeliverCubes: HasBought reads these entries, and would otherwise find this
    // very purchase and withhold the bonus.
    database.Set(
        bank + "/purchasedProducts/" + key, DynamicMap{{"productId", productId}, {"purchasedAt", Backend::Now()}});
    return DynamicMap{{"productId", productId}}.Merge(BoostForPurchase(backend, userId, product["price"].DoubleOr()));
}

Reply DeliverPlayProduct(Backend& backend, const Request& request) {
    const std::string& productId = request.String("productId");
    const std::string& token = request.Id("purchaseToken");
    const Dynamic product = SeedEntry("Products", "productId", productId);
    // A token without a recorded sale reads as null, which equals no product id, so one comparison
    // covers both an unknown token and a token for another product.
    if (product.IsNull() || backend.state.ledger.Get("storeSales/" + token) != productId)
        Refuse(400, "The store knows of no such purchase");
    // A purchase belongs to the player who redeemed it first; a repeat is theirs alone.
    const std::string buyer = "storeBuyers/" + token;
    // Once is keyed by the token alone and does not tell players apart, so the owner has to be
    // checked before it.
    if (const Dynamic owner = backend.state.ledger.Get(buyer); !owner.IsNull() && owner != request.userId)
        Refuse(409, "This purchase belongs to another player");
    backend.state.ledger.Set(buyer, request.userId);
    return Reply::Ok(backend.Once("purchases", token, [&] { return Deliver(backend, request.userId, product); }));
}

} // namespace

void AddShop(Backend& backend) {
    backend.Route("POST", "/api/v0/shop/deliver-play-product", DeliverPlayProduct);
}

} // namespace Orvak::Sandbox
