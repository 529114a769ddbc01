#pragma once

#include <string_view>

namespace Orvak::Engine {
class Animator;
class Object;
} // namespace Orvak::Engine

/// The crab's visit. It walks in, waits (waving its sign if "Sign" is set), and walks out. "Happy" ends the wait with a
/// dance, and "Shop" suspends it.
namespace Orvak::Velmora::CrabAnimation {

inline constexpr std::string_view EndState = "Crab_End";

/// `crab` has the children "Sign", "LegsLeft" and "LegsRight".
Engine::Animator& AddTo(Engine::Object& crab);

} // namespace Orvak::Velmora::CrabAnimation
