/*
 * Runs the SDK in a bare engine against the sandbox, without the game's own screens. Launch builds
 * the application, the sandbox and the SDK's life cycle in that order, and a restart repeats it in
 * a new run. Time passes in frames of 20 ms, each followed by a pump, while requests are recorded
 * as they are sent.
 */
#include "support/SdkFixture.h"

#include "Base/Json.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Scene/Object.h"
#include "Pelto/Core/BootupAppChecker.h"
#include "Pelto/PeltoLifeCycle.h"
#include "Pelto/UI/Alerts/FatalErrorController.h"

#include <cmath>

namespace Orvak::Testing {
namespace {

constexpr float FrameSeconds = 0.02f;

long FramesIn(double seconds) {
    // Rounds to the nearest frame: 0.05 seconds gives 3 frames, and 0.005 gives none.
    return std::lround(seconds / FrameSeconds);
}

} // namespace

SdkFixture::SdkFixture(Options options) : _options(std::move(options)) {
    Launch();
}

void SdkFixture::Launch() {
    if (!_options.overlay.empty())
        Engine::Resources::AddOverlay(Files::ProgramFolder() / "fixtures" / _options.overlay);
    _application.emplace();
    _requestSent = Sandbox::World::Start(_options.phone).network.RequestSent.Connect([this](Sandbox::Request request) {
        // A body that is not JSON is recorded as null. The list is not emptied here, so requests
        // from before a restart stay in it.
        request.body = Json::TryParse(request.text).value_or(Dynamic());
        _requests.push_back(std::move(request));
    });
    // Created last, so that requests the life cycle causes are already being recorded.
    Engine::Object::Create("Pelto").Add<Pelto::PeltoLifeCycle>();
}

void SdkFixture::BootUp() {
    Await(Services().BootupAppChecker().PerformBootupChecks());
}

std::string SdkFixture::SignIn(const std::string& handle) {
    Sdk(); // It must exist to hear of the sign-in.
    return World().SignInAs(handle);
}

void SdkFixture::RestartRun() {
    // The application belongs to the old run, so it goes before that run is replaced.
    _application.reset();
    RunFixture::RestartRun();
    Launch();
}

void SdkFixture::Advance(double seconds) {
    // A condition that never holds makes this run the full number of frames.
    PumpUntil([] { return false; }, seconds);
}

bool SdkFixture::PumpUntil(const std::function<bool()>& done, double seconds) {
    Pump();
    // The condition is checked before the count, so one that comes true on the last frame still
    // succeeds. With zero seconds it is checked once, after the first pump.
    for (long frames = FramesIn(seconds); !done(); --frames) {
        if (frames <= 0) return false;
        Engine::Application::Current().Step(FrameSeconds);
        Pump();
    }
    return true;
}

std::optional<std::string> SdkFixture::FailureOf(const Task<>& task) {
    if (!PumpUntil([&task] { return !task.IsPending(); })) throw std::logic_error("The task never ended.");
    return task.IsSucceeded() ? std::nullopt : std::optional(MessageOf(task.Error()));
}

std::vector<Sandbox::Request> SdkFixture::Requests(std::string_view pathEnd) const {
    // Filters a copy, so the full record stays for later calls.
    auto requests = _requests;
    std::erase_if(requests, [pathEnd](const Sandbox::Request& request) { return !request.path.ends_with(pathEnd); });
    return requests;
}

std::vector<Dynamic> SdkFixture::Events(std::string_view name) {
    std::vector<Dynamic> parameters;
    for (const auto& event : World().cloud.Analytics().Events()) {
        if (event.name == name) parameters.push_back(event.details);
    }
    return parameters;
}

std::vector<std::string> SdkFixture::Reports() {
    std::vector<std::string> messages;
    for (const auto& crash : World().cloud.CrashReporter().Crashes()) messages.push_back(crash.name);
    return messages;
}

std::string SdkFixture::FatalError() {
    return Core().FatalErrorController().ErrorMessage().Value();
}

} // namespace Orvak::Testing
