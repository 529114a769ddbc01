/*
 * Checks how the storage service keeps its index of downloaded pictures in step with the cloud and
 * with the disk. Tests either refresh from a sponsor description or a list of banners, or write an
 * index file by hand and have Setup load it. The service's cache in memory and the saved index are
 * separate copies, so a test that edits the file must call Setup again before the service sees the
 * change.
 */
#include "Pelto/Storage/StorageService.h"

#include "Base/Files.h"
#include "Base/Json.h"
#include "Pelto/PeltoServices.h"
#include "support/SdkFixture.h"

#include <gmock/gmock.h>

namespace Orvak::Pelto {
namespace {

using namespace testing;

class StorageServiceTest : public Testing::SdkFixture {
protected:
    static StorageService& Storage() { return Services().StorageService(); }

    // Builds a description with one sponsor. In each pair the first string becomes the banner's
    // type, which serves as its key in the cache, and the second names the picture in the cloud.
    static std::string Sponsor(const std::vector<std::pair<std::string, std::string>>& banners) {
        DynamicList list;
        for (const auto& [type, file] : banners) list.emplace_back(DynamicMap{{"type", type}, {"imageUrl", file}});
        const DynamicMap sponsor{{"name", "Harbour Café"}, {"loadingBanners", list}};
        return Json::Write(DynamicMap{{"viewDuration", 3}, {"sponsors", DynamicList{sponsor}}});
    }
};

TEST_F(StorageServiceTest, TheIndexSurvivesItsFileAndPurgesWhatWasUsedLongestAgo) {
    StorageCache cache;
    // Makes 101 entries, each last used an hour before the one preceding it, so "100" starts out
    // as the oldest.
    for (int age = 0; age <= 100; ++age)
        cache.AddOrUpdateData(std::to_string(age), StartTime - std::chrono::hours(age), "md5");
    // Using "100" makes it recent again, which leaves "99" as the one unused for longest and the
    // only name to purge.
    cache.AccessData("100");
    Await(StorageHelper::SaveStorageCache(StorageService::CachePath(), cache));

    Await(Storage().Setup());
    EXPECT_TRUE(Storage().Cache().HasValidData("7", "md5"));
    EXPECT_FALSE(Storage().Cache().IsDirty());
    EXPECT_THAT(Storage().Cache().DataToPurge(), ElementsAre("99"));
}

TEST_F(StorageServiceTest, AMissingIndexIsEmptyButADamagedOneFails) {
    EXPECT_NO_THROW(Await(Storage().Setup()));
    EXPECT_THAT(Storage().Cache().AllFilenames(), IsEmpty());
    // The same service is set up a second time, so Setup has to read the file afresh and can't
    // rest on the empty index it already has.
    Files::WriteAtomic(StorageService::CachePath(), "not an index");
    EXPECT_THROW(Await(Storage().Setup()), DynamicError);
}

TEST_F(StorageServiceTest, BannersSurviveARestartButAKeyThatIsNoPlainNameIsNeitherFetchedNorRead) {
    const std::string sponsor = Sponsor({
        {"splash", "HomeBanner.png"},
        {"../../escape", "HomeBanner.png"},
        {"sub/dir", "HomeBanner.png"},
        {"lost", "NoSuchPicture.png"},
    });
    // The list comes back empty even though three of the four banners are not stored: two for
    // their keys, and "lost" because its picture doesn't exist.
    EXPECT_THAT(Await(Storage().RefreshForSponsor(sponsor)), IsEmpty());
    EXPECT_THAT(Storage().Cache().AllFilenames(), ElementsAre("splash"));
    for (const char* path : {"remoteData/../../escape.png", "remoteData/sub/dir.png", "remoteData/lost.png"})
        EXPECT_FALSE(std::filesystem::exists(DataFolder() / path)) << path;

    // Drops what the service holds in memory, so the name and the picture below must come from the
    // disk.
    RestartRun();
    Await(Storage().Setup());
    EXPECT_THAT(Storage().Cache().AllFilenames(), ElementsAre("splash"));
    EXPECT_GT(Await(Storage().RetrieveSpriteData("splash")).Size().x, 16);
    // Asking for a sprite by a bad key gives an empty result, whereas asking for its path throws.
    EXPECT_FALSE(Await(Storage().RetrieveSpriteData("../../escape")));
    EXPECT_THROW((void)StorageService::LocalPath("../../escape"), std::invalid_argument);
}

TEST_F(StorageServiceTest, AFileThatTheCloudChangedIsForgottenAndFetchedAgain) {
    const std::vector<RemoteFilePair> banners{{"splash", "HomeBanner.png"}};
    Await(Storage().RefreshRemoteCache(banners));
    // Changes the hash in the saved index and loads it again. To the service this looks the same
    // as a cloud file that has changed since it was fetched.
    StorageCache stale = Await(StorageService::LoadRemoteStorage());
    stale.AddOrUpdateData("splash", StartTime, "an older hash");
    Await(StorageHelper::SaveStorageCache(StorageService::CachePath(), stale));
    Await(Storage().Setup());

    // This refresh only forgets: it returns the outdated pair, deletes the picture and saves an
    // index without it. Fetching is left to the next refresh.
    EXPECT_THAT(Await(Storage().RefreshRemoteCache(banners)), ElementsAre(banners.front()));
    EXPECT_FALSE(std::filesystem::exists(StorageService::LocalPath("splash")));
    EXPECT_THAT(Await(StorageService::LoadRemoteStorage()).AllFilenames(), IsEmpty());

    Await(Storage().RefreshRemoteCache(banners));
    EXPECT_TRUE(std::filesystem::exists(StorageService::LocalPath("splash")));
    EXPECT_FALSE(Storage().Cache().HasValidData("splash", "an older hash"));
}

TEST_F(StorageServiceTest, ADescriptionWithoutSponsorsEmptiesTheCacheAndAnUnreadableOneChangesNothing) {
    Await(Storage().RefreshForSponsor(Sponsor({{"splash", "HomeBanner.png"}})));
    Await(Storage().RefreshForSponsor("not a description"));
    // A text that can't be parsed says nothing about the sponsors, so the cache stays, unlike with
    // the valid but empty list below.
    EXPECT_THAT(Storage().Cache().AllFilenames(), ElementsAre("splash"));

    Await(Storage().RefreshForSponsor(R"({"viewDuration": 3, "sponsors": []})"));
    EXPECT_THAT(Await(StorageService::LoadRemoteStorage()).AllFilenames(), IsEmpty());
    EXPECT_FALSE(std::filesystem::exists(StorageService::LocalPath("splash")));
}

} // namespace
} // namespace Orvak::Pelto
