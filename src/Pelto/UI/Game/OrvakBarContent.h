#pragma once

#include <memory>

namespace Orvak::Pelto::UI::Game {

/// The game's mode, which decides what the top bar shows.
class OrvakBarContent {
public:
    virtual ~OrvakBarContent() = default;
};

using BarContentPointer = std::shared_ptr<const OrvakBarContent>;

class NormalOrvakBarContent final : public OrvakBarContent {
public:
    static BarContentPointer CreateContent() { return std::make_shared<NormalOrvakBarContent>(); }
};

} // namespace Orvak::Pelto::UI::Game
