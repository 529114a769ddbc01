#pragma once

#include "Pelto/Avatar/AvatarService.h"
#include "Pelto/Esports/EsportsService.h"
#include "support/SignedInFixture.h"

namespace Orvak::Testing {

/// A new player, who has the starting inventory but no avatar yet. The inventory is followed.
class AvatarFixture : public SignedInFixture {
protected:
    AvatarFixture() { FollowInventory(); }

    static Pelto::Avatar::AvatarService& Avatars() { return Services().AvatarService(); }
    static Pelto::Esports::EsportsBankData Bank() { return Services().EsportsService().EsportsBank().Value(); }

    static void StartUp() {
        SignedInFixture::StartUp();
        FollowInventory();
    }

    /// The first owned item of each kind.
    static Pelto::Avatar::CombinedMetadata StarterAvatar() {
        const auto inventory = Avatars().AvatarInventory().Value();
        return {inventory->Bodies().at(0), inventory->Screens().at(0), inventory->ColorPalettes().at(0)};
    }

    /// Writes below the player's inventory as the backend would, and lets the listeners hear of it.
    static void SetInventory(const std::string& path, const Dynamic& value) {
        World().state.esports.Set("inventories/" + UserId() + "/" + path, value);
        Advance(0.1);
    }

    static void ReplyNext(const std::string& path, int status, const std::string& body) {
        World().network.ReplyOnce(path, status, body);
    }

    /// The bodies of the requests that set the current avatar.
    [[nodiscard]] std::vector<std::string> AvatarPosts() const {
        std::vector<std::string> bodies;
        for (const Sandbox::Request& request : Requests("/inventory/avatar")) {
            if (request.method == "POST") bodies.push_back(request.text);
        }
        return bodies;
    }

private:
    static void FollowInventory() {
        Avatars().EnableListeners(true);
        Advance(0.1);
    }
};

} // namespace Orvak::Testing
