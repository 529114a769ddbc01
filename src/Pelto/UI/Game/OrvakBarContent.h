/*
 * Describes the current mode as a small immutable object that is passed around as a shared pointer
 * to const. The normal and zen contents carry no data, so their type alone is the message, while
 * the league content also holds the attempt from which the bar's countdown takes its period.
 */
#pragma once

#include "Pelto/League/Models/LeagueAttemptActions.h"

#include <memory>

namespace Orvak::Pelto::UI::Game {

/// The game's mode, which decides what the top bar shows.
class OrvakBarContent {
public:
    // Makes the base polymorphic, so that a holder of a `BarContentPointer` can find out which
    // mode it has.
    virtual ~OrvakBarContent() = default;
};

using BarContentPointer = std::shared_ptr<const OrvakBarContent>;

class NormalOrvakBarContent final : public OrvakBarContent {
public:
    static BarContentPointer CreateContent() { return std::make_shared<NormalOrvakBarContent>(); }
};

class ZenOrvakBarContent final : public OrvakBarContent {
public:
    static BarContentPointer CreateContent() { return std::make_shared<ZenOrvakBarContent>(); }
};

class LeagueOrvakBarContent final : public OrvakBarContent {
public:
    static BarContentPointer CreateContent(League::AttemptAvailableData attempt) {
        return std::make_shared<LeagueOrvakBarContent>(std::move(attempt));
    }

    // Public because `std::make_shared` in `CreateContent` has to reach it.
    explicit LeagueOrvakBarContent(League::AttemptAvailableData attempt) : _attemptAvailableData(std::move(attempt)) {}

    [[nodiscard]] League::LeagueTime::Period CurrentPeriod() const { return _attemptAvailableData.CurrentPeriod; }

private:
    League::AttemptAvailableData _attemptAvailableData;
};

} // namespace Orvak::Pelto::UI::Game
