/*
 * Checks a store of pictures on disk: what is stored under a key comes back equal, also from a
 * second store on the same folder, and a file that is damaged or of another kind counts as no
 * picture. The fixture gives each test a temporary folder and a store in a subfolder of it.
 * Several tests change files behind the store's back, expect Load to find nothing, then call Store
 * and expect the picture again. Others open stores with a budget of their own to see what is
 * dropped, or put links in the way and check that what they point at stays as it was.
 */
#include "Engine/Graphics/Detail/PictureStore.h"

#include "Base/Files.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <future>
#include <sys/stat.h>
#include <unistd.h>

namespace Orvak::Engine {
namespace {

namespace fs = std::filesystem;

/// A picture whose every pixel differs from its neighbours, so that any damage shows.
Picture Pattern(int width, int height, int seed = 0) {
    Picture picture(width, height);
    // The cast wraps at 256: byte 40 gets 280 - 256 = 24 with seed 0. Seeds 0, 1 and 2 differ in
    // every byte, so a picture taken from the wrong place cannot pass for the right one.
    for (std::size_t i = 0; i < picture.Bytes().size(); ++i)
        picture.Bytes()[i] = static_cast<std::uint8_t>(i * 7 + seed);
    return picture;
}

/// What stands where the store's folder goes, and how to make it.
struct PlaceOfFolder {
    const char* what;
    // Called once the place has been cleared. The functions hold references to the test's local
    // paths, so they must not outlive the test.
    std::function<void()> make;
};

class PictureStoreTest : public testing::Test {
protected:
    // Repeats the store's own naming of its files, on which every test that damages or replaces a
    // file depends.
    [[nodiscard]] fs::path FileOf(const std::string& key) const { return _folder.Path() / "pictures" / (key + ".pic"); }

    // A file that cannot be read gives an empty string, the same as an empty file.
    [[nodiscard]] std::string Bytes(const std::string& key) const { return Files::Read(FileOf(key)).value_or(""); }

    void Overwrite(const std::string& key, const std::string& bytes) const {
        // The stream is a temporary, closed at the end of the statement, so the bytes are in the
        // file before the next Load.
        std::ofstream(FileOf(key), std::ios::binary | std::ios::trunc) << bytes;
    }

    // Must stay above the store, whose path is built from it: members are made in the order they
    // are declared.
    Files::TemporaryFolder _folder;
    PictureStore _store{_folder.Path() / "pictures"};
    const std::string _key = PictureStore::KeyOf("Village", 2, "<svg/>");
};

TEST_F(PictureStoreTest, KeepsAPictureUnderItsNameSizeAndContents) {
    EXPECT_FALSE(_store.Load(_key));
    const Picture picture = Pattern(30, 20);
    _store.Store(_key, picture);
    EXPECT_EQ(_store.Load(_key), picture);
    EXPECT_EQ(PictureStore(_folder.Path() / "pictures").Load(_key), picture) << "in a later launch";

    // Each key differs from the fixture's in one part only: the name, the size, or a single space
    // in the contents.
    for (const std::string& other : {PictureStore::KeyOf("Beach", 2, "<svg/>"),
             PictureStore::KeyOf("Village", 3, "<svg/>"), PictureStore::KeyOf("Village", 2, "<svg />")}) {
        EXPECT_NE(other, _key);
        EXPECT_FALSE(_store.Load(other));
    }
}

// The permissions are compared whole, 0700 for the folder and 0600 for the file, so one bit more
// for the group or for others fails.
TEST_F(PictureStoreTest, OnlyItsOwnerCanReadIt) {
    _store.Store(_key, Pattern(4, 4));
    EXPECT_EQ(fs::status(_folder.Path() / "pictures").permissions(), fs::perms::owner_all);
    EXPECT_EQ(fs::status(FileOf(_key)).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(PictureStoreTest, TakesADamagedOrForeignFileForNoneAndReplacesIt) {
    const Picture picture = Pattern(30, 20);
    _store.Store(_key, picture);
    const std::string good = Bytes(_key);
    const std::string otherKey = PictureStore::KeyOf("Beach", 2, "<svg/>");
    // A sound file of the same length under another key. Only a check of the key itself can tell
    // that it does not belong under the first.
    _store.Store(otherKey, Pattern(30, 20, 1));

    std::string flippedPixel = good;
    // 30 x 20 pixels of 4 bytes are 2400 bytes, so the middle of the file falls among them. The
    // length stays the same, and one changed bit must be enough to refuse the file.
    flippedPixel[good.size() / 2] ^= 1;
    std::string wider = good;
    wider[5] = 31; // the width, whose pixels the file then lacks
    std::string huge = good;
    // Fills eight bytes from the width on, so that the size claimed is far beyond what a picture
    // may have and must be refused before it is used to reserve memory or to count bytes.
    huge.replace(5, 8, std::string(8, '\xFF'));
    const struct {
        const char* what;
        std::string bytes;
    } damaged[] = {
        {"empty", ""},
        {"cut short", good.substr(0, good.size() - 1)},
        {"one byte longer", good + "x"},
        {"a pixel changed", flippedPixel},
        {"a larger size", wider},
        {"a size past the largest", huge},
        {"another picture's file", Bytes(otherKey)},
        {"not a picture", std::string(good.size(), 'x')},
    };
    for (const auto& [what, bytes] : damaged) {
        Overwrite(_key, bytes);
        EXPECT_FALSE(_store.Load(_key)) << what;
    }
    // The last damaged file is still in place here, so this Store has to overwrite it.
    _store.Store(_key, picture);
    EXPECT_EQ(_store.Load(_key), picture);
}

TEST_F(PictureStoreTest, DropsThePicturesUsedLongestAgoToStayWithinItsBudget) {
    const Picture picture = Pattern(64, 64); // 16 kB each
    // 48 kB is exactly the pixels of three pictures, 3 x 16384 = 49152 bytes. What the files hold
    // besides pixels puts three of them over, so the third Store has to drop one.
    PictureStore store(_folder.Path() / "pictures", 48 << 10);
    const auto key = [](int number) { return PictureStore::KeyOf("Picture", number, "<svg/>"); };
    store.Store(key(1), picture);
    store.Store(key(2), picture);
    // The first is used after the second was made; file times are set, as they may be coarse.
    const auto now = fs::file_time_type::clock::now();
    fs::last_write_time(FileOf(key(1)), now - std::chrono::hours(1));
    fs::last_write_time(FileOf(key(2)), now - std::chrono::hours(2));
    // Loading counts as a use, which leaves the second picture as the one used longest ago.
    ASSERT_TRUE(store.Load(key(1)));

    store.Store(key(3), picture);
    EXPECT_TRUE(store.Load(key(1)));
    EXPECT_FALSE(store.Load(key(2)));
    EXPECT_TRUE(store.Load(key(3)));
    std::uintmax_t total = 0;
    // Counts whatever lies in the folder, so a leftover of writing would count against the budget
    // too.
    for (const auto& entry : fs::directory_iterator(_folder.Path() / "pictures")) total += entry.file_size();
    EXPECT_LE(total, 48u << 10);
}

TEST_F(PictureStoreTest, KeepsWhatALaunchMakesAtItsWindowForTheLaunchesAfter) {
    // About what loading, the home screen, the map and a level make, in pictures of a megabyte each.
    const struct {
        const char* window;
        int width;
        int height;
        int pictures;
    } sessions[] = {
        {"a 1920 x 1080 desktop's", 468, 936, 13},
        {"a 3840 x 2160 desktop's", 936, 1872, 53},
    };
    const Picture picture = Pattern(512, 512);
    const auto key = [](int number) { return PictureStore::KeyOf("Picture", number, "<svg/>"); };
    for (const auto& [window, width, height, pictures] : sessions) {
        SCOPED_TRACE(window);
        // A folder for each window, so that the second session does not start with the first one's
        // pictures.
        const fs::path folder = _folder.Path() / std::to_string(width);
        for (int launch = 1; launch <= 3; ++launch) {
            // A new store each time, so that only the files carry over from launch to launch.
            PictureStore store(folder, PictureStore::BudgetFor(width * height));
            int read = 0;
            for (int number = 0; number < pictures; ++number) {
                if (store.Load(key(number))) {
                    ++read;
                } else {
                    store.Store(key(number), picture);
                }
            }
            // Each launch also opens a level that it had not before.
            for (int number = 0; number < pictures / 4; ++number) store.Store(key(1000 * launch + number), picture);
            if (launch > 1) EXPECT_EQ(read, pictures) << "launch " << launch;
        }
    }
}

/// Of that size, with nothing written: the file system gives zeros.
void Sparse(const fs::path& file, std::uintmax_t size) {
    // Makes the file and closes it at once, since resize_file needs one that exists.
    std::ofstream{file};
    fs::resize_file(file, size);
}

/// Loads on a thread of its own, so that a read that never ends fails the test instead of holding it up.
std::optional<Picture> LoadPromptly(const PictureStore& store, const std::string& key, const fs::path& file) {
    auto loading = std::async(std::launch::async, [&] { return store.Load(key); });
    if (loading.wait_for(std::chrono::seconds(1)) == std::future_status::ready) return loading.get();
    ADD_FAILURE() << "loading took longer than a second";
    // A reader that waits for a pipe's writer gets the end of the file once one comes and goes.
    ::close(::open(file.c_str(), O_WRONLY | O_NONBLOCK));
    // Waits for the thread, which uses the caller's arguments by reference. Leaving without it
    // would not help, as the future of std::async waits in its destructor too.
    return loading.get();
}

TEST_F(PictureStoreTest, TakesOnlyARegularFileOfAPicturesSizeAndNeverFollowsALink) {
    const Picture picture = Pattern(30, 20);
    const fs::path elsewhere = _folder.Path() / "elsewhere.pic";
    _store.Store(_key, picture);
    // A good picture under the right key, so that only the link to it can be the reason for
    // refusing it.
    fs::copy_file(FileOf(_key), elsewhere);
    const struct {
        const char* what;
        std::function<void(const fs::path&)> make;
    } files[] = {
        {"a file of 4 GB", [](const fs::path& file) { Sparse(file, std::uintmax_t{4} << 30); }},
        {"a file of 1 TB", [](const fs::path& file) { Sparse(file, std::uintmax_t{1} << 40); }},
        {"a link to an endless device", [](const fs::path& file) { fs::create_symlink("/dev/zero", file); }},
        {"a named pipe", [](const fs::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }},
        {"a link to a good picture", [&](const fs::path& file) { fs::create_symlink(elsewhere, file); }},
        {"a folder", [](const fs::path& file) { fs::create_directory(file); }},
    };
    for (const auto& [what, make] : files) {
        SCOPED_TRACE(what);
        const fs::path file = FileOf(_key);
        fs::remove(file);
        make(file);
        EXPECT_FALSE(LoadPromptly(_store, _key, file));
        // An empty folder is taken away by hand, as a file cannot be renamed over one. The other
        // kinds stay for Store to replace.
        if (fs::is_directory(fs::symlink_status(file))) fs::remove(file);
        _store.Store(_key, picture);
        // symlink_status looks at the link itself, so a link left in place fails even if it leads
        // to a regular file.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file))) << "replaced";
        EXPECT_EQ(_store.Load(_key), picture);
    }
    EXPECT_EQ(Files::Read(elsewhere), Bytes(_key)) << "what a link pointed at is left alone";
}

TEST_F(PictureStoreTest, ReadsNothingThroughALinkInPlaceOfItsFolder) {
    const fs::path other = _folder.Path() / "other";
    const Picture foreign = Pattern(30, 20, 1);
    // Stored under the same key, so that a Load which followed the link would find a valid
    // picture, told from the test's own by its seed.
    PictureStore(other).Store(_key, foreign);
    const fs::path pictures = _folder.Path() / "pictures";
    const fs::path hop = _folder.Path() / "hop";
    const PlaceOfFolder folders[] = {
        {"a link to a folder of pictures", [&] { fs::create_directory_symlink(other, pictures); }},
        {"a link to a link to it",
            [&] {
                fs::create_directory_symlink(other, hop);
                fs::create_directory_symlink(hop, pictures);
            }},
    };
    for (const auto& [what, make] : folders) {
        SCOPED_TRACE(what);
        // Removes a link itself and not what it leads to, so the other folder lasts through both
        // cases.
        fs::remove_all(pictures);
        fs::remove(hop);
        make();
        EXPECT_FALSE(_store.Load(_key));
        const Picture own = Pattern(30, 20, 2);
        _store.Store(_key, own);
        EXPECT_EQ(_store.Load(_key), own) << "in a folder made anew";
        EXPECT_EQ(PictureStore(other).Load(_key), foreign) << "what the link pointed at is left alone";
    }
}

TEST_F(PictureStoreTest, DeletesNothingOutsideItsOwnFolder) {
    const fs::path other = _folder.Path() / "other";
    fs::create_directory(other);
    for (int number = 0; number < 20; ++number) std::ofstream(other / (std::to_string(number) + ".pic")) << "kept";
    const fs::path pictures = _folder.Path() / "pictures";
    const PlaceOfFolder folders[] = {
        {"a link to another folder", [&] { fs::create_directory_symlink(other, pictures); }},
        {"a file", [&] { std::ofstream(pictures) << "not a folder"; }},
        {"a link to a file", [&] { fs::create_symlink(other / "1.pic", pictures); }},
        {"a folder with a link to a file in another",
            [&] {
                fs::create_directory(pictures);
                fs::create_symlink(other / "2.pic", pictures / "link.pic");
            }},
    };
    for (const auto& [what, make] : folders) {
        SCOPED_TRACE(what);
        fs::remove_all(pictures);
        make();
        // Over its budget at the first picture, so that it drops all it can.
        PictureStore store(pictures, 1024);
        store.Store(_key, Pattern(30, 20));
        store.Store(PictureStore::KeyOf("Beach", 2, "<svg/>"), Pattern(30, 20));
        EXPECT_TRUE(fs::is_directory(fs::symlink_status(pictures))) << "made anew";
        // Twenty entries mean that nothing was deleted there and that no picture was written there
        // either.
        EXPECT_EQ(std::distance(fs::directory_iterator(other), fs::directory_iterator()), 20);
        for (int number = 0; number < 20; ++number)
            EXPECT_EQ(Files::Read(other / (std::to_string(number) + ".pic")), "kept") << number;
    }
}

} // namespace
} // namespace Orvak::Engine
