/*
 * Checks how Resources looks names up through a root folder and the overlays above it, and how
 * Preferences keeps values from one run to the next. Both work on real files under the fixture's
 * DataFolder. Files are planted there first, and the results are read back through the classes or
 * straight from the disk.
 */
#include "Engine/Resources/Resources.h"

#include "Base/Json.h"
#include "Engine/Resources/Preferences.h"
#include "support/RunFixture.h"

#include <gmock/gmock.h>

namespace Orvak::Engine {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using ResourcesTest = Testing::RunFixture;
using PreferencesTest = Testing::RunFixture;

TEST_F(ResourcesTest, FindsFilesWithoutTheirExtensionInOverlaysFirst) {
    // Each file contains its own path, so the text that Load returns tells which file was chosen.
    for (const char* file : {"root/Levels/1.txt", "root/Levels/2.txt", "overlay/Levels/2.json", "secret.txt"}) {
        Files::WriteAtomic(DataFolder() / file, file);
    }
    std::vector<std::string> missing;
    Resources::Missing().Add([&](const std::string& path) { missing.push_back(path); });
    Resources::SetRoot(DataFolder() / "root");
    EXPECT_EQ(Resources::Load("Levels/2"), "root/Levels/2.txt");
    Resources::AddOverlay(DataFolder() / "overlay");

    EXPECT_EQ(Resources::Load("Levels/2"), "overlay/Levels/2.json");
    // "2" exists in both layers, with different extensions, but is listed once.
    EXPECT_THAT(Resources::List("Levels"), ElementsAre("1", "2"));
    // Both names lead to a file that exists, one by climbing out of the root and one by an
    // absolute path, so it is the form of the name that is refused. Neither check is reported as
    // missing, as the last line shows.
    EXPECT_FALSE(Resources::Exists("../secret"));
    EXPECT_FALSE(Resources::Exists((DataFolder() / "secret").string()));
    EXPECT_FALSE(Resources::Load("Nowhere/3"));
    EXPECT_THAT(missing, ElementsAre("Nowhere/3"));
}

TEST_F(ResourcesTest, ATableTakesEachOverlaysMembersOverThoseBelowIt) {
    const struct {
        std::string_view root;
        std::string_view overlay;
        std::optional<std::string_view> table; ///< As JSON.
    } cases[] = {
        {R"({"name": "Velmora", "id": "velmora"})", R"({"name": "Sample"})", R"({"name":"Sample","id":"velmora"})"},
        {R"({"name": "Velmora"})", "", R"({"name":"Velmora"})"},
        {"", R"({"name": "Sample"})", R"({"name":"Sample"})"},
        {"", "", std::nullopt},
        {R"({"name": "Velmora"})", R"(["Sample"])", std::nullopt},
        {R"({"name": "Velmora"})", R"({"name": )", std::nullopt},
    };
    Resources::SetRoot(DataFolder() / "root");
    Resources::AddOverlay(DataFolder() / "overlay");
    for (const auto& c : cases) {
        for (const auto& [layer, text] : {std::pair{"root", c.root}, std::pair{"overlay", c.overlay}}) {
            const fs::path file = DataFolder() / layer / "Config.json";
            // Removes what the previous row left, which would otherwise stand in for an absent
            // file.
            fs::remove(file);
            if (!text.empty()) Files::WriteAtomic(file, text);
        }
        const auto table = Resources::LoadTable("Config");
        EXPECT_EQ(table ? std::optional(Json::Write(*table)) : std::nullopt, c.table) << c.root << " " << c.overlay;
    }
    // The root's file holds a valid table after the last row, so it is the path that fails here.
    EXPECT_FALSE(Resources::LoadTable("../root/Config"));
}

TEST_F(PreferencesTest, ValuesAreSavedUnaskedSoonAndAtTheEnd) {
    Preferences::Current().SetString("name", "Ada");
    Advance(1);
    EXPECT_THAT(Files::Read(DataFolder() / "preferences.json").value(), testing::HasSubstr("Ada"));

    Preferences::Current().SetFloat("volume", 1);
    Preferences::Current().DeleteKey("name");
    // Nothing advances the clock after the last two changes, so they survive only if the end of
    // the run writes them.
    RestartRun();
    EXPECT_EQ(Preferences::Current().GetFloat("volume"), 1);
    // A value stored as a float isn't converted: asked for as an int, it gives the default.
    EXPECT_EQ(Preferences::Current().GetInt("volume", -1), -1);
    EXPECT_FALSE(Preferences::Current().HasKey("name"));
}

// The cut-off text must end up unchanged under the new name, while the value set afterwards is
// saved in a fresh file.
TEST_F(PreferencesTest, ADamagedFileIsSetAsideRatherThanOverwritten) {
    Files::WriteAtomic(DataFolder() / "preferences.json", "{\"cut");
    Preferences::Current().SetInt("level", 3);
    RestartRun();

    EXPECT_EQ(Preferences::Current().GetInt("level"), 3);
    EXPECT_EQ(Files::Read(DataFolder() / "preferences.json.damaged"), "{\"cut");
}

} // namespace
} // namespace Orvak::Engine
