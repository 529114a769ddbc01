#include "Pelto/Storage/StorageService.h"

#include "support/RunFixture.h"

namespace Orvak::Pelto {
namespace {

using namespace testing;
using StorageServiceTest = Testing::RunFixture;

TEST_F(StorageServiceTest, TheIndexSurvivesItsFileAndPurgesWhatWasUsedLongestAgo) {
    StorageCache cache;
    for (int age = 0; age <= 100; ++age)
        cache.AddOrUpdateData(std::to_string(age), StartTime - std::chrono::hours(age), "md5");
    cache.AccessData("100");
    Await(StorageHelper::SaveStorageCache(StorageService::CachePath(), cache));

    StorageService service;
    Await(service.Setup());
    EXPECT_TRUE(service.Cache().HasValidData("7", "md5"));
    EXPECT_FALSE(service.Cache().IsDirty());
    EXPECT_THAT(service.Cache().DataToPurge(), ElementsAre("99"));
}

TEST_F(StorageServiceTest, AMissingIndexIsEmptyButADamagedOneFails) {
    StorageService service;
    EXPECT_NO_THROW(Await(service.Setup()));
    Files::WriteAtomic(StorageService::CachePath(), "not an index");
    EXPECT_THROW(Await(service.Setup()), DynamicError);
}

} // namespace
} // namespace Orvak::Pelto
