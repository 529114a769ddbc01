/*
 * Builds the sandbox's parts around one shared state, connects them and installs them as the
 * platform's services. The constructor adds the backend's features before starting it, and then
 * subscribes to the phone's events. The finished world lives in the current runtime, where Current
 * looks it up. Links, pushes and direct sign-ins come in through the public methods, which pass
 * them to the cloud part and, for links, on to the app.
 */
#include "Sandbox/World.h"

#include "Base/Ids.h"
#include "Base/Runtime.h"
#include "Engine/Scene/Application.h"
#include "Platform/Services.h"
#include "Sandbox/Backend/Features.h"
#include "Sandbox/Device/SheetView.h"

namespace Orvak::Sandbox {
namespace {

bool SeedIds(const State& state, const Settings& settings) {
    if (!settings.repeatableIds) return false;
    const auto starts = static_cast<std::uint64_t>(state.ledger.Get("starts").Int64Or());
    Ids::SeedThisRun(Runtime::Current().Options().seed, starts);
    return true;
}

} // namespace

World& World::Start(const Settings& settings) {
    World& world = Runtime::Current().Emplace<World>(settings);
    const std::string& address = world.backend.address;
    Platform::Install({
        .cloud = world.cloud,
        .googleSignIn = world.phone,
        .ads = world.ads,
        .attribution = world.cloud.Analytics(),
        .store = world.store,
        .review = world.phone,
        .notifications = world.notifications,
        .device = world.phone,
        .hosts = {.backend = address, .location = address, .twitter = address},
    });
    return world;
}

World& World::Current() {
    World* world = Runtime::Current().Find<World>();
    if (!world) throw std::logic_error("The sandbox has not been started.");
    return *world;
}

// Members are initialised in the order in which the header declares them, so the state exists
// before the ids are seeded from it, and both come before the accounts.
World::World(const Settings& settings)
    : state(Runtime::Current().DataFolder()),
      _idsAreSeeded(SeedIds(state, settings)),
      accounts(state),
      _server(
          [this](Request request, HttpServer::Respond respond) {
              // Requests pass through the network, which can lose or replace their replies.
              // `backend` is reached through `this` only when a request is carried, which lets the
              // server be made first: the backend's constructor needs its address.
              network.Carry(std::move(request), std::move(respond),
                  [this](Request arrived) { return backend.Handle(std::move(arrived)); });
          },
          [this](const Request& request) { return accounts.AcceptsIdToken(request.BearerToken()); }),
      backend(state, accounts, Registration::Load(), _server.Address()),
      cloud(state, accounts, network),
      phone(backend, network, settings),
      ads(phone),
      store(phone),
      notifications(phone) {
    state.Transact([this] { AddFeatures(backend); });
    backend.Start();
    phone.sheets.Changed.Add([this] { SheetView::Refresh(phone.sheets); });
    phone.LinkOpened.Add([this](const std::string& url) { OpenLink(url); });
}

void World::OpenLink(const std::string& url) {
    if (url.starts_with("https://") || url.starts_with("http://")) cloud.DynamicLinks().Deliver(url);
    // The link is captured by value because the caller's string may be gone when the task runs.
    // Whether there is an app to open it is also decided then.
    Runtime::Current().Post([url] {
        if (Engine::Application::Exists()) Engine::Application::Current().OpenDeepLink(url);
    });
}

void World::Push(const Dynamic& message) {
    const bool isWrapped = message["data"].IsMap();
    // In a bare message, a member named "opened" is ordinary data and does not affect the flag.
    Platform::PushMessage push{.opened = !isWrapped || message["opened"].BoolOr(true)};
    for (const auto& [key, value] : (isWrapped ? message["data"] : message).Entries())
        push.data[key] = value.ToString();
    cloud.Messaging().Deliver(std::move(push));
}

std::string World::SignInAs(const std::string& handle) {
    const auto user = cloud.Auth().SignInAtOnce(accounts.IssueCredential(Platform::ProviderId::Google, handle));
    cloud.Auth().StateChanged();
    return user.userId;
}

} // namespace Orvak::Sandbox
