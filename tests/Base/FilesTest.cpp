/*
 * Tests file writing, reading and folder permissions against the real file system, each test in
 * temporary folders of its own. Failures that depend on who is asking are provoked in child
 * processes, which can change their user without changing the test's, and which report back
 * through a pipe.
 */
#include "Base/Files.h"

#include <gtest/gtest.h>

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Orvak::Files {
namespace {

namespace fs = std::filesystem;

TEST(FilesTest, AnAtomicWriteReplacesTheFilePrivatelyAndLeavesNoDraft) {
    const TemporaryFolder folder;
    const fs::path file = folder.Path() / "new" / "save";
    WriteAtomic(file, "a longer text");
    // The second text is shorter, so a write over the old bytes in place would leave the end of
    // the first behind.
    WriteAtomic(file, "short");
    EXPECT_THROW(WriteAtomic(file.parent_path(), "onto a folder"), std::system_error);

    EXPECT_EQ(Read(file), "short");
    EXPECT_EQ(Read(file.parent_path()), std::nullopt);
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    // Two entries, the folder "new" and the file "save": neither the writes nor the one that
    // failed left anything beside them.
    EXPECT_EQ(std::distance(fs::recursive_directory_iterator(folder.Path()), {}), 2);
}

TEST(FilesTest, AFileIsReadWholeWhetherItsSizeIsKnownOrNot) {
    const TemporaryFolder folder;
    std::string large(200'000, '\0');
    // Since 7 and 256 share no factor, each run of 256 bytes holds every byte value, NUL included.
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
    // With a umask of 0 the system trims no permissions, so the private ones must come from the
    // calls themselves. The umask belongs to the whole process, and is put back before the checks.
    const mode_t umask = ::umask(0);
    CreatePrivateFolder(folder.Path() / "a" / "b" / "c");
    WriteAtomic(folder.Path() / "d" / "e" / "file", "text");
    ::umask(umask);
    for (const char* made : {"a", "a/b", "a/b/c", "d", "d/e"})
        EXPECT_EQ(fs::status(folder.Path() / made).permissions(), fs::perms::owner_all) << made;
}

/// What making the folder says, in a child process that runs as the given user: "made", or the error's message.
std::string CreateAs(std::optional<uid_t> user, const fs::path& folder) {
    int pipe[2];
    if (::pipe(pipe) != 0) return "no pipe";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipe[0]);
        std::string said = "made";
        // The user is changed last: without root the process could no longer change its groups.
        if (user && (::setgroups(0, nullptr) != 0 || ::setgid(*user) != 0 || ::setuid(*user) != 0)) said = "no user";
        try {
            if (said == "made") CreatePrivateFolder(folder);
        } catch (const std::system_error& error) {
            said = error.what();
        }
        // The child then leaves by _exit, which runs no destructors, so it does not delete the
        // temporary folder that the parent still uses.
        [[maybe_unused]] const auto written = ::write(pipe[1], said.data(), said.size());
        ::_exit(0);
    }
    ::close(pipe[1]);
    std::string said;
    std::array<char, 512> buffer{};
    // Reads until every writing end is closed. The parent has to close its own first, or this loop
    // would never end.
    for (ssize_t got = 0; (got = ::read(pipe[0], buffer.data(), buffer.size())) > 0;) said.append(buffer.data(), got);
    ::close(pipe[0]);
    ::waitpid(child, nullptr, 0);
    return said;
}

TEST(FilesTest, AFolderThatCannotBeMadeIsTheOneNamedWhoeverAsksAndWhereverItStops) {
    const TemporaryFolder folder;
    // Open to all, so that a user other than the one running the test can reach what is made in it.
    fs::permissions(folder.Path(), fs::perms::all);
    WriteAtomic(folder.Path() / "file", "text");
    fs::permissions(folder.Path() / "file", fs::perms::all);
    fs::create_directory(folder.Path() / "locked");
    // Reading and searching stay allowed, so a path through the folder can be followed and only
    // making something in it fails.
    fs::permissions(folder.Path() / "locked",
        fs::perms::all & ~(fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write));
    const struct {
        fs::path wanted;
        bool rootMakesIt; ///< Root may write in a folder that is closed to others.
    } cases[] = {
        {"/proc/velmora", false},
        {"/proc/velmora/deeper", false},
        {folder.Path() / "file" / "velmora", false},
        {folder.Path() / "locked" / "velmora", true},
        {folder.Path() / "locked" / "a" / "b", true},
    };
    // The running user, and whoever else the test can become: a player who is not root meets other failures.
    std::vector<std::optional<uid_t>> users = {std::nullopt};
    // Only root can become another user; otherwise the cases run just once, as the running user.
    if (::getuid() == 0) users.emplace_back(65534);
    for (const auto& user : users) {
        const bool isRoot = user ? *user == 0 : ::getuid() == 0;
        for (const auto& c : cases) {
            const std::string said = CreateAs(user, c.wanted);
            const std::string who = user ? "user " + std::to_string(*user) : "the running user";
            if (isRoot && c.rootMakesIt) {
                EXPECT_EQ(said, "made") << c.wanted << " as " << who;
            } else {
                // The message must start with the folder that was asked for, even when a parent
                // stopped it: for "locked/a/b" it names b, though a could not be made.
                EXPECT_TRUE(said.starts_with("Cannot write to " + c.wanted.string() + ":")) << said << " as " << who;
            }
            // What root made must go before the next user's turn, or that user would find the
            // folder already there. Where nothing was made, the error is of no interest.
            std::error_code ignored;
            fs::remove_all(folder.Path() / "locked" / "velmora", ignored);
            fs::remove_all(folder.Path() / "locked" / "a", ignored);
        }
    }
}

TEST(FilesTest, MakingAFolderPrivateTakesOthersPermissionsFromAllInItButNotFromWhatALinkPointsAt) {
    const TemporaryFolder folder;
    const TemporaryFolder elsewhere;
    const fs::path root = folder.Path() / "data";
    WriteAtomic(root / "inner" / "file", "text");
    WriteAtomic(elsewhere.Path() / "target", "text");
    fs::create_symlink(elsewhere.Path() / "target", root / "link");
    // The link's target is opened to all as well, so that a change made through the link would
    // show.
    for (const fs::path& path : {root, root / "inner", root / "inner" / "file", elsewhere.Path() / "target"})
        fs::permissions(path, fs::perms::all);

    MakePrivate(root);
    EXPECT_EQ(fs::status(root).permissions(), fs::perms::owner_all);
    EXPECT_EQ(fs::status(root / "inner").permissions(), fs::perms::owner_all);
    // Only the permissions of others go. The owner's stay as they were, so 0777 becomes 0700, for
    // a file too.
    EXPECT_EQ(fs::status(root / "inner" / "file").permissions(), fs::perms::owner_all);
    EXPECT_EQ(fs::status(elsewhere.Path() / "target").permissions(), fs::perms::all);
    EXPECT_THROW(MakePrivate(folder.Path() / "missing"), std::system_error);
}

} // namespace
} // namespace Orvak::Files
