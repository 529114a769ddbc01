#pragma once

#include "Sandbox/Backend/Backend.h"
#include "Sandbox/Backend/Network.h"
#include "Sandbox/Cloud/Accounts.h"
#include "Sandbox/Cloud/CloudApp.h"
#include "Sandbox/Device/Ads.h"
#include "Sandbox/Device/Notifications.h"
#include "Sandbox/Device/Phone.h"
#include "Sandbox/Device/Store.h"

namespace Orvak::Sandbox {

/// Everything outside the app, for one run.
class World final {
public:
    /// Makes the run's world and installs it as the platform's services. Throws `StateFileError` if the data folder is
    /// in use or its database is damaged.
    static World& Start(const Settings& settings = {});
    static World& Current();

    /// Use `Start`: the parts rely on living as long as the run.
    explicit World(const Settings& settings);

    /// The phone opens the app with this link.
    void OpenLink(const std::string& url);
    /// A push message arrives: {"data": {...}, "opened": false}, or just the data of one that the player taps.
    void Push(const Dynamic& message);
    /// Signs one of "Data/Sandbox/People.json" in with Google without the chooser, and returns the player's id.
    std::string SignInAs(const std::string& handle);

    State state;

private:
    /// Before the parts that draw ids.
    [[maybe_unused]] bool _idsAreSeeded;

public:
    Accounts accounts;
    Network network;

private:
    HttpServer _server;

public:
    Backend backend;
    CloudApp cloud;
    Phone phone;
    Ads ads;
    Store store;
    Notifications notifications;
};

} // namespace Orvak::Sandbox
