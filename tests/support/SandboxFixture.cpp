/*
 * Starts the sandbox inside a run and sends its backend requests as the signed-in player. Prepare
 * builds a request, and Send pumps until the reply is there and parses it.
 */
#include "support/SandboxFixture.h"

namespace Orvak::Testing {

SandboxFixture::SandboxFixture() {
    Sandbox::World::Start().SignInAs("ada");
}

std::string SandboxFixture::UserId() {
    return World().cloud.Auth().CurrentUser().value().userId;
}

void SandboxFixture::Restart() {
    RestartRun();
    // The sandbox is started again within the new run. Nobody is signed in here, unlike in the
    // constructor.
    Sandbox::World::Start();
}

std::string SandboxFixture::Join(const std::string& handle) {
    const std::string userId = World().SignInAs(handle);
    EXPECT_EQ(Post("/api/v0/user/profile/initialise", {{"hasWallet", true}}).status, 200);
    return userId;
}

Engine::HttpRequest SandboxFixture::Prepare(std::string method, const std::string& path, const Dynamic& body) {
    // The token is issued for whoever is signed in at this moment, so a request prepared before
    // another Join keeps the earlier player.
    return {
        .method = std::move(method),
        .url = World().backend.address + path,
        .headers = {{"Authorization", "Bearer " + World().accounts.IssueIdToken(UserId())},
            {"Content-Type", "application/json"}},
        .body = body.IsNull() ? "" : Json::Write(body),
    };
}

SandboxFixture::Answer SandboxFixture::Send(Engine::HttpRequest request) {
    const Engine::HttpResponse response = Await(Engine::Http::Send(std::move(request)));
    // A reply that is not JSON leaves `json` null, and its text can still be read.
    return {response.status, Json::TryParse(response.body).value_or(Dynamic()), response.body};
}

void SandboxFixture::Choose(const std::string& label) {
    // Posted work runs first, so that a sheet it opens is there to choose from.
    Pump();
    EXPECT_TRUE(World().phone.sheets.Choose(label)) << "The phone does not offer " << label;
    Pump();
}

} // namespace Orvak::Testing
