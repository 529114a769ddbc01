/*
 * Loads pictures from a scripted network into a cache folder and checks both what was requested
 * and which files remain. Each load takes the full set of placements, so a name that is left out
 * loses its file. Entries that cannot be used must not stop the others from loading.
 */
#include "Pelto/Ads/MediaNetworkControl.h"

#include "Engine/Graphics/Picture.h"
#include "Pelto/Core/FileUtility.h"
#include "support/SdkFixture.h"

namespace Orvak::Pelto {
namespace {

using namespace testing;

class MediaNetworkControlTest : public Testing::SdkFixture {
protected:
    // The phone speaks Spanish while the localized picture exists only in English: the English one
    // is fetched, and its file name carries the phone's language, as in "espromo.png".
    MediaNetworkControlTest() : SdkFixture({.phone = {.language = "es"}}) {}

    /// An address that serves a picture once.
    static std::string Served(const std::string& path) {
        // The unusual size of 4 by 2 lets a test recognise this picture once it comes back out of
        // the cache.
        World().network.ReplyOnce(path, 200, Engine::Picture(4, 2, Colors::White).EncodePng());
        return World().backend.address + path;
    }

    static DynamicMap At(const std::string& url, const std::string& filetype = "png") {
        return {{"filetype", filetype}, {"imageUrl", url}};
    }

    static std::vector<std::string> CachedFiles() {
        std::vector<std::string> names;
        // Reads the folder itself, so the result does not depend on what the control believes it
        // has cached.
        for (const auto& file : FileUtility::DirectoryFileList(MediaNetworkControl::CacheFilename()))
            names.push_back(file.filename());
        return names;
    }

    MediaNetworkControl media;
};

TEST_F(MediaNetworkControlTest, DownloadsOnceAndKeepsOnlyWhatIsStillPlaced) {
    const DynamicMap promo{
        {"filetype", "png"}, {"isLocalized", true}, {"localizedImageUrls", DynamicMap{{"en", Served("/en.png")}}}};
    Await(media.Load(DynamicMap{{"promo", promo}, {"old", At(Served("/old.png"))}, {"blank", At("")}}));
    EXPECT_THAT(CachedFiles(), UnorderedElementsAre("espromo.png", "old.png"));

    // "old" is no longer placed and its file goes, while promo comes from the cache: its address
    // has still been requested just once.
    Await(media.Load(DynamicMap{{"promo", promo}}));
    EXPECT_THAT(CachedFiles(), ElementsAre("espromo.png"));
    EXPECT_THAT(Requests("/en.png"), SizeIs(1));
    EXPECT_EQ(Await(media.GetMediaAsset("promo"))->Sprite().Size(), Vec2(4, 2));
    EXPECT_FALSE(Await(media.GetMediaAsset("old")));
}

TEST_F(MediaNetworkControlTest, AFileNameThatLeavesTheCacheIsSkippedAndTheOthersLoad) {
    // Three ways for a file name to point outside the folder: a key with parent steps, a key that
    // is an absolute path, and a file type that carries the steps. They are refused before the
    // download, so no request goes out.
    Await(media.Load(DynamicMap{
        {"../../x", At(Served("/evil.png"))},
        {(DataFolder() / "y").string(), At(Served("/evil.png"))},
        {"z", At(Served("/evil.png"), "png/../../../z")},
        {"good", At(Served("/good.png"))},
    }));
    EXPECT_THAT(Requests("/evil.png"), IsEmpty());
    EXPECT_FALSE(Await(media.GetMediaAsset("../../x")));
    EXPECT_TRUE(Await(media.GetMediaAsset("good")));
}

TEST_F(MediaNetworkControlTest, ABrokenDownloadIsReportedAndLeavesNoFile) {
    World().network.LoseReply("/lost.png");
    // The lost reply does not fail the load as a whole; it shows up as one report, and the other
    // picture is cached as usual.
    Await(
        media.Load(DynamicMap{{"lost", At(World().backend.address + "/lost.png")}, {"good", At(Served("/good.png"))}}));
    EXPECT_THAT(CachedFiles(), ElementsAre("good.png"));
    EXPECT_THAT(Reports(), SizeIs(1));
}

} // namespace
} // namespace Orvak::Pelto
