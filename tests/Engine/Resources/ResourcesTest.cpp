#include "Engine/Resources/Resources.h"

#include "Engine/Resources/Preferences.h"
#include "support/RunFixture.h"

#include <gmock/gmock.h>

namespace Orvak::Engine {
namespace {

using testing::ElementsAre;
using ResourcesTest = Testing::RunFixture;
using PreferencesTest = Testing::RunFixture;

TEST_F(ResourcesTest, FindsFilesWithoutTheirExtensionInOverlaysFirst) {
    for (const char* file : {"root/Levels/1.txt", "root/Levels/2.txt", "overlay/Levels/2.json", "secret.txt"}) {
        Files::WriteAtomic(DataFolder() / file, file);
    }
    std::vector<std::string> missing;
    Resources::Missing().Add([&](const std::string& path) { missing.push_back(path); });
    Resources::SetRoot(DataFolder() / "root");
    EXPECT_EQ(Resources::Load("Levels/2"), "root/Levels/2.txt");
    Resources::AddOverlay(DataFolder() / "overlay");

    EXPECT_EQ(Resources::Load("Levels/2"), "overlay/Levels/2.json");
    EXPECT_THAT(Resources::List("Levels"), ElementsAre("1", "2"));
    EXPECT_FALSE(Resources::Exists("../secret"));
    EXPECT_FALSE(Resources::Exists((DataFolder() / "secret").string()));
    EXPECT_FALSE(Resources::Load("Nowhere/3"));
    EXPECT_THAT(missing, ElementsAre("Nowhere/3"));
}

TEST_F(PreferencesTest, ValuesAreSavedUnaskedSoonAndAtTheEnd) {
    Preferences::Current().SetString("name", "Ada");
    Advance(1);
    EXPECT_THAT(Files::Read(DataFolder() / "preferences.json").value(), testing::HasSubstr("Ada"));

    Preferences::Current().SetFloat("volume", 1);
    Preferences::Current().DeleteKey("name");
    RestartRun();
    EXPECT_EQ(Preferences::Current().GetFloat("volume"), 1);
    EXPECT_EQ(Preferences::Current().GetInt("volume", -1), -1);
    EXPECT_FALSE(Preferences::Current().HasKey("name"));
}

TEST_F(PreferencesTest, ADamagedFileIsSetAsideRatherThanOverwritten) {
    Files::WriteAtomic(DataFolder() / "preferences.json", "{\"cut");
    Preferences::Current().SetInt("level", 3);
    RestartRun();

    EXPECT_EQ(Preferences::Current().GetInt("level"), 3);
    EXPECT_EQ(Files::Read(DataFolder() / "preferences.json.damaged"), "{\"cut");
}

} // namespace
} // namespace Orvak::Engine
