#include "App/Settings.h"
#include "Base/Files.h"
#include "Drive/Driver.h"
#include "Engine/Graphics/Picture.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Ui/Widgets/ImageWidget.h"
#include "support/SampleHost/SampleHost.h"

#include <gmock/gmock.h>

namespace Orvak::App {
namespace {

/// Velmora and the sample host, another game on the SDK, which a player must be able to tell apart.
const struct {
    std::string_view program;
    Host host;
    std::string_view name;
    std::string_view greeting;
} Programs[] = {
    {"velmora", {}, "Velmora", "Welcome to Velmora."},
    {"velmora-sample-host", Testing::SampleHost(), "Pelto Sample Host", "Welcome to the Pelto Sample Host,"},
};

/// From the first screen to the tutorial's greeting, by way of the sandbox's sheet, which names the program.
std::string SignIn(std::string_view name, std::string_view greeting) {
    return fmt::format(R"(
        until "I agree"
        tap "I agree"
        until "Sign in with Google"
        tap "Sign in with Google"
        until "to continue to {}"
        tap "Ada Fenwick"
        until "{}")",
        name, greeting);
}

/// The window's title is checked where there is a window, by the first run's test.
TEST(HostTest, EachProgramGoesByItsOwnNameOnTheSandboxsSheetsAndInItsTutorial) {
    for (const auto& p : Programs) Drive::Driver({.host = p.host}).Run(SignIn(p.name, p.greeting));
}

/// The pixels of the picture that the object of that name shows.
Engine::Picture PictureOf(std::string_view name) {
    const Engine::Object* object = Engine::Scene::Current().Find(name);
    const auto* image = object ? object->FindInChildren<Ui::ImageWidget>() : nullptr;
    return image ? image->Sprite().ToPicture() : Engine::Picture();
}

TEST(HostTest, TheSampleHostShowsNeitherVelmorasNameNorItsIconNorItsLogos) {
    std::vector<std::vector<Engine::Picture>> brands;
    for (const auto& p : Programs) {
        Drive::Driver driver({.host = p.host});
        driver.Run("until #GameLogo");
        std::vector<Engine::Picture> brand{
            Engine::Sprite::Load(Settings().Window(false, p.host.title).icon).ToPicture(), PictureOf("GameLogo")};
        driver.Run(SignIn(p.name, p.greeting));
        driver.RunFile(Files::ProgramFolder() / "journeys" / "steps" / "tutorial.drive");
        brand.push_back(PictureOf("Logo"));
        brands.push_back(std::move(brand));
    }
    EXPECT_NE(Programs[1].host.title, Programs[0].host.title);
    for (std::size_t i = 0; i < brands[0].size(); ++i) {
        EXPECT_FALSE(brands[0][i].IsEmpty()) << i;
        EXPECT_FALSE(brands[1][i].IsEmpty()) << i;
        EXPECT_NE(brands[1][i], brands[0][i]) << "the window's icon, the first screen's logo, home's logo: " << i;
    }
}

/// Each takes the options that the README gives for `./run`, whichever program it starts.
TEST(HostTest, EachProgramsHelpListsTheOptionsOfTheReadme) {
    for (const auto& p : Programs) {
        const Files::TemporaryFolder folder;
        const auto output = folder.Path() / "output";
        const int status = std::system(
            fmt::format("'{}' --help >'{}' 2>&1", (Files::ProgramFolder() / p.program).string(), output.string())
                .c_str());
        const std::string help = Files::Read(output).value();
        EXPECT_EQ(status, 0) << help;
        for (const char* option :
            {"--data", "--screen", "--seed", "--now", "--language", "--apps", "--verbose", "link TEXT"})
            EXPECT_THAT(help, testing::HasSubstr(option)) << p.program;
    }
}

} // namespace
} // namespace Orvak::App
