#pragma once

#include "support/SdkFixture.h"

namespace Orvak::Testing {

/// The SDK after its real start-up, with "ada" signed in and every service attached. The first scene is an empty one.
class SignedInFixture : public SdkFixture {
protected:
    /// With `Start::Later` the test can prepare the sandbox, and then calls `StartUp` itself.
    enum class Start { Now, Later };

    explicit SignedInFixture(Options options = {}, Start start = Start::Now);

    /// Runs the start-up to its end, and throws if it fails. Call it again after `RestartRun`.
    static void StartUp();

    static std::string UserId() { return Sdk().UserId(); }

    // The default database as the backend sees it. "{uid}" and "{game}" in a path are filled in.
    static Dynamic Stored(std::string_view path);
    /// Also runs the frames in which the listeners hear of it.
    static void Store(std::string_view path, Dynamic value);
};

} // namespace Orvak::Testing
