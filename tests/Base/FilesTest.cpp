#include "Base/Files.h"

#include <gtest/gtest.h>

namespace Orvak::Files {
namespace {

namespace fs = std::filesystem;

TEST(FilesTest, AnAtomicWriteReplacesTheFilePrivatelyAndLeavesNoDraft) {
    const TemporaryFolder folder;
    const fs::path file = folder.Path() / "new" / "save";
    WriteAtomic(file, "a longer text");
    WriteAtomic(file, "short");
    EXPECT_THROW(WriteAtomic(file.parent_path(), "onto a folder"), std::system_error);

    EXPECT_EQ(Read(file), "short");
    EXPECT_EQ(Read(file.parent_path()), std::nullopt);
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(std::distance(fs::recursive_directory_iterator(folder.Path()), {}), 2);
}

} // namespace
} // namespace Orvak::Files
