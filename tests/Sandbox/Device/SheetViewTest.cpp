/*
 * Runs the application through a scripted driver and opens the phone's sign-in sheet over it
 * twice, first to cancel and then to choose an account. While a sheet is up the application must
 * be paused, and the back press and the tap meant for the sheet must not reach the game.
 */
#include "Drive/Driver.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/Time.h"
#include "Sandbox/World.h"

#include <gtest/gtest.h>

namespace Orvak::Sandbox {
namespace {

TEST(SheetViewTest, ASheetPausesTheGameAndTakesItsInput) {
    Drive::Driver driver({.host = {.start = [] {}}});
    bool gameSawInput = false;
    driver.Application().AfterUpdate.Add([&] {
        const Engine::Input& input = Engine::Input::Current();
        // Stays true once set, so input seen in even a single frame of the run is caught at the
        // end.
        gameSawInput = gameSawInput || input.backWentDown || input.pointerWentDown || input.pointerWentUp;
    });
    const Platform::GoogleSignInConfiguration client{Seed("ClientKeys")["googleWebClientId"].AsString(), true};

    const auto cancelled = World::Current().phone.SignIn(client);
    driver.Run("until \"Choose an account\"\nwait 0.1");
    EXPECT_TRUE(driver.Application().IsPaused());
    EXPECT_EQ(Engine::Time::Delta(), 0);
    // Back closes the sheet, which ends the sign-in with an exception instead of an account.
    driver.Run("back\nabsent \"Sandbox\"");
    EXPECT_THROW(cancelled.Result(), Platform::GoogleSignInException);

    const auto chosen = World::Current().phone.SignIn(client);
    driver.Run("until \"Ben Okoro\"\ntap \"Ben Okoro\"");
    EXPECT_EQ(chosen.Result().email, "ben@example.com");
    EXPECT_FALSE(driver.Application().IsPaused());
    EXPECT_FALSE(gameSawInput);
}

} // namespace
} // namespace Orvak::Sandbox
