#include "Base/Files.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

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

TEST(FilesTest, AFileIsReadWholeWhetherItsSizeIsKnownOrNot) {
    const TemporaryFolder folder;
    std::string large(200'000, '\0');
    for (std::size_t i = 0; i < large.size(); ++i) large[i] = static_cast<char>(i * 7);
    WriteAtomic(folder.Path() / "large", large);
    EXPECT_EQ(Read(folder.Path() / "large"), large);

    // The system gives its own files a size of nothing.
    const auto status = Read("/proc/self/status");
    ASSERT_TRUE(status);
    EXPECT_TRUE(status->starts_with("Name:"));
    EXPECT_NE(status->find("VmRSS:"), std::string::npos);
}

TEST(FilesTest, APrivateFolderAndEachFolderMadeForItAreTheOwnersOnlyWhateverTheUmask) {
    const TemporaryFolder folder;
    const mode_t umask = ::umask(0);
    CreatePrivateFolder(folder.Path() / "a" / "b" / "c");
    WriteAtomic(folder.Path() / "d" / "e" / "file", "text");
    ::umask(umask);
    for (const char* made : {"a", "a/b", "a/b/c", "d", "d/e"})
        EXPECT_EQ(fs::status(folder.Path() / made).permissions(), fs::perms::owner_all) << made;
}

TEST(FilesTest, MakingAFolderPrivateTakesOthersPermissionsFromAllInItButNotFromWhatALinkPointsAt) {
    const TemporaryFolder folder;
    const TemporaryFolder elsewhere;
    const fs::path root = folder.Path() / "data";
    WriteAtomic(root / "inner" / "file", "text");
    WriteAtomic(elsewhere.Path() / "target", "text");
    fs::create_symlink(elsewhere.Path() / "target", root / "link");
    for (const fs::path& path : {root, root / "inner", root / "inner" / "file", elsewhere.Path() / "target"})
        fs::permissions(path, fs::perms::all);

    MakePrivate(root);
    EXPECT_EQ(fs::status(root).permissions(), fs::perms::owner_all);
    EXPECT_EQ(fs::status(root / "inner").permissions(), fs::perms::owner_all);
    EXPECT_EQ(fs::status(root / "inner" / "file").permissions(), fs::perms::owner_all);
    EXPECT_EQ(fs::status(elsewhere.Path() / "target").permissions(), fs::perms::all);
    EXPECT_THROW(MakePrivate(folder.Path() / "missing"), std::system_error);
}

} // namespace
} // namespace Orvak::Files
