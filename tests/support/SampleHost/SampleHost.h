#pragma once

#include "App/GameRun.h"

namespace Orvak::Testing {

/// Stands for another game built on the SDK, one that switches on what Velmora leaves off. The files in
/// `tests/fixtures/SampleHost` take the place of the assets of the same path, and its tables give their own values of
/// the keys that they have: its name, logo, icon and greeting are its own, so that nobody takes it for the game.
App::Host SampleHost();

} // namespace Orvak::Testing
