/*
 * Answers the boot-up request with one record put together in layers, and serves the pictures that
 * it points to. The seed comes first, then the build number, placements and products, then the
 * enciphered settings, and the ledger's overrides last. Both routes are public.
 */
#include "Base/Crypto.h"
#include "Sandbox/Backend/Backend.h"
#include "Sandbox/Backend/Features.h"

namespace Orvak::Sandbox {
namespace {

// The names stay readable and only the values are enciphered, each on its own, with the game's
// passphrase. AsString means that a client key has to be a string in the seed.
DynamicMap PrivateSettings(const Backend& backend) {
    DynamicMap settings{{"ridaBaseUrl", backend.address + "/rida"}, {"esportsBaseUrl", backend.address}};
    settings.Merge(Seed("ClientKeys").AsMap());
    DynamicMap enciphered;
    for (const auto& [name, value] : settings)
        enciphered.Set(name, Crypto::EncryptWithPassphrase(value.AsString(), backend.game.passphrase));
    return enciphered;
}

/// The seed names each placement's picture, since its address changes with the port.
Dynamic Placements(const Backend& backend) {
    DynamicMap placements;
    for (const auto& [id, placement] : Seed("Bootup")["placements"].Entries()) {
        placements.Set(id, DynamicMap{
                               {"type", placement.At("type")},
                               {"filetype", "png"},
                               {"imageUrl", backend.PictureUrl(placement.At("picture").AsString())},
                               {"isLocalized", false},
                           });
    }
    return placements;
}

/// The ledger's "bootup" overrides any part of the record, for example to demand an update.
Reply Bootup(Backend& backend, const Request& request) {
    if (request.Parameter("gameId") != backend.game.gameId) Refuse(400, "Unknown game");
    if (request.Parameter("platformId") != backend.game.platformId) Refuse(400, "Unknown platform");

    // A clone, because the lines below write into the record and the seed serves later requests
    // too.
    DynamicMap record = Seed("Bootup").AsMap().Clone();
    record.Set("buildNumber", backend.game.buildNumber);
    record.Set("placements", Placements(backend));
    record.Set("products", Seed("Products"));
    record.Merge(PrivateSettings(backend));
    // The overlay comes after the encryption, so an override of an enciphered setting goes out
    // just as the ledger holds it.
    return Reply::Ok(Overlaid(record, backend.state.ledger.Get("bootup")));
}

Reply Picture(Backend& /*backend*/, const Request& request) {
    const auto png = SeedPicture(request.Parameter("file"));
    if (!png) Refuse(404, "No such picture");
    return {.text = *png, .contentType = "image/png"};
}

} // namespace

void AddBootup(Backend& backend) {
    backend.PublicRoute("GET", "/api/v0/bootup", Bootup);
    backend.PublicRoute("GET", "/pictures/{file}", Picture);
}

} // namespace Orvak::Sandbox
