#pragma once

#include "Base/Json.h"
#include "Engine/Net/Http.h"
#include "Sandbox/World.h"
#include "support/RunFixture.h"

namespace Orvak::Testing {

/// A run with the sandbox and no game, in which "ada" is signed in. Requests go over real HTTP.
class SandboxFixture : public RunFixture {
protected:
    struct Answer {
        int status = 0; ///< Zero if the connection failed.
        Dynamic json;
        std::string text;

        [[nodiscard]] const Dynamic& Data() const { return json["data"]; }
    };

    SandboxFixture();

    static Sandbox::World& World() { return Sandbox::World::Current(); }
    static Sandbox::State& State() { return World().state; }
    /// The signed-in player's id.
    static std::string UserId();

    /// Begins another run on the same data.
    void Restart();
    /// Signs this person in and makes their profile. Returns the player's id.
    static std::string Join(const std::string& handle = "ada");

    /// A request with the signed-in player's token.
    static Engine::HttpRequest Prepare(std::string method, const std::string& path, const Dynamic& body = {});
    static Answer Send(Engine::HttpRequest request);
    static Answer Get(const std::string& path) { return Send(Prepare("GET", path)); }
    static Answer Post(const std::string& path, const DynamicMap& body = {}) {
        return Send(Prepare("POST", path, body));
    }
    static Answer Put(const std::string& path, const DynamicMap& body = {}) { return Send(Prepare("PUT", path, body)); }

    /// Makes that choice on the phone's sheet, and fails the test if there is none such.
    static void Choose(const std::string& label);
};

} // namespace Orvak::Testing
