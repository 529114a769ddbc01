#pragma once

#include "Engine/Scene/Application.h"
#include "Pelto/PeltoSDK.h"
#include "Sandbox/World.h"
#include "support/RunFixture.h"

namespace Orvak::Testing {

/// The real SDK on the real sandbox, with frames but without a game. The SDK is built by its first use, so a test can
/// still change the configuration or the sandbox's state before that.
class SdkFixture : public RunFixture {
protected:
    struct Options {
        Sandbox::Settings phone;
        /// A folder of `tests/fixtures` whose files hide the assets, such as "SampleHost".
        std::string overlay;
    };

    explicit SdkFixture(Options options = {});

    static Pelto::PeltoSDK& Sdk() { return Pelto::PeltoSDK::Instance(); }
    static Pelto::PeltoCore& Core() { return Sdk().Core(); }
    static Pelto::PeltoServices& Services() { return Sdk().Services(); }
    static Sandbox::World& World() { return Sandbox::World::Current(); }
    Engine::Application& App() { return *_application; }

    /// Performs the boot-up check, which brings the feature switches and the private settings.
    static void BootUp();
    /// Signs in one of the sandbox's people, and returns the player's id.
    static std::string SignIn(const std::string& handle = "ada");
    /// Quits and launches again on the same data.
    void RestartRun();

    // These do what the base's do, but run frames.
    static void Advance(double seconds);
    static bool PumpUntil(const std::function<bool()>& done, double seconds = 120);

    template <class T>
    static T Await(Task<T> task) {
        PumpUntil([&task] { return !task.IsPending(); });
        return task.Result();
    }

    /// The message that the task fails with; nothing if it succeeds.
    static std::optional<std::string> FailureOf(const Task<>& task);

    /// What was sent to a path that ends so, oldest first. Bodies are parsed.
    [[nodiscard]] std::vector<Sandbox::Request> Requests(std::string_view pathEnd = {}) const;
    /// The parameters of each analytics event of that name.
    static std::vector<Dynamic> Events(std::string_view name);
    /// The messages that reached crash reporting.
    static std::vector<std::string> Reports();
    /// What the fatal-error alert says; empty if it has not come up.
    static std::string FatalError();

private:
    void Launch();

    Options _options;
    std::vector<Sandbox::Request> _requests;
    Connection _requestSent;
    std::optional<Engine::Application> _application;
};

} // namespace Orvak::Testing
