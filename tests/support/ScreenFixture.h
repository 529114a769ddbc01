#pragma once

#include "Drive/Driver.h"
#include "Pelto/PeltoSDK.h"
#include "Sandbox/World.h"

#include <gtest/gtest.h>

namespace Orvak::Testing {

/// The whole game where `journeys/signed_in.drive` leaves it, for tests that mix script lines with C++.
class ScreenFixture : public testing::Test {
protected:
    explicit ScreenFixture(Drive::DriverOptions options = {}) : _driver(std::move(options)) {
        _driver.RunFile(Files::ProgramFolder() / "journeys" / "signed_in.drive");
    }

    void TearDown() override { _driver.Quit(); }

    static Pelto::PeltoSDK& Sdk() { return Pelto::PeltoSDK::Instance(); }
    Drive::Driver& Driver() { return _driver; }
    void Play(std::string_view script) { _driver.Run(script); }

    /// The parameters of each analytics event of that name.
    static std::vector<Dynamic> Events(std::string_view name) {
        std::vector<Dynamic> found;
        for (const auto& event : Sandbox::World::Current().cloud.Analytics().Events()) {
            if (event.name == name) found.push_back(event.details);
        }
        return found;
    }

private:
    Drive::Driver _driver;
};

} // namespace Orvak::Testing
