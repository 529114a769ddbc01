#pragma once

#include "App/GameRun.h"

namespace Orvak::Testing {

/// Stands for another game built on the SDK, one that switches on what Velmora leaves off. The files in
/// `tests/fixtures/SampleHost` take the place of the assets of the same path.
App::Host SampleHost();

} // namespace Orvak::Testing
