#include "Engine/Graphics/Detail/PictureStore.h"

#include "Base/Files.h"

#include <gtest/gtest.h>

#include <fstream>

namespace Orvak::Engine {
namespace {

namespace fs = std::filesystem;

/// A picture whose every pixel differs from its neighbours, so that any damage shows.
Picture Pattern(int width, int height, int seed = 0) {
    Picture picture(width, height);
    for (std::size_t i = 0; i < picture.Bytes().size(); ++i)
        picture.Bytes()[i] = static_cast<std::uint8_t>(i * 7 + seed);
    return picture;
}

class PictureStoreTest : public testing::Test {
protected:
    [[nodiscard]] fs::path FileOf(const std::string& key) const { return _folder.Path() / "pictures" / (key + ".pic"); }

    [[nodiscard]] std::string Bytes(const std::string& key) const { return Files::Read(FileOf(key)).value_or(""); }

    void Overwrite(const std::string& key, const std::string& bytes) const {
        std::ofstream(FileOf(key), std::ios::binary | std::ios::trunc) << bytes;
    }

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

    for (const std::string& other : {PictureStore::KeyOf("Beach", 2, "<svg/>"),
             PictureStore::KeyOf("Village", 3, "<svg/>"), PictureStore::KeyOf("Village", 2, "<svg />")}) {
        EXPECT_NE(other, _key);
        EXPECT_FALSE(_store.Load(other));
    }
}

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
    _store.Store(otherKey, Pattern(30, 20, 1));

    std::string flippedPixel = good;
    flippedPixel[good.size() / 2] ^= 1;
    std::string wider = good;
    wider[5] = 31; // the width, whose pixels the file then lacks
    std::string huge = good;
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
    _store.Store(_key, picture);
    EXPECT_EQ(_store.Load(_key), picture);
}

TEST_F(PictureStoreTest, DropsThePicturesUsedLongestAgoToStayWithinItsBudget) {
    const Picture picture = Pattern(64, 64); // 16 kB each
    PictureStore store(_folder.Path() / "pictures", 48 << 10);
    const auto key = [](int number) { return PictureStore::KeyOf("Picture", number, "<svg/>"); };
    store.Store(key(1), picture);
    store.Store(key(2), picture);
    // The first is used after the second was made; file times are set, as they may be coarse.
    const auto now = fs::file_time_type::clock::now();
    fs::last_write_time(FileOf(key(1)), now - std::chrono::hours(1));
    fs::last_write_time(FileOf(key(2)), now - std::chrono::hours(2));
    ASSERT_TRUE(store.Load(key(1)));

    store.Store(key(3), picture);
    EXPECT_TRUE(store.Load(key(1)));
    EXPECT_FALSE(store.Load(key(2)));
    EXPECT_TRUE(store.Load(key(3)));
    std::uintmax_t total = 0;
    for (const auto& entry : fs::directory_iterator(_folder.Path() / "pictures")) total += entry.file_size();
    EXPECT_LE(total, 48u << 10);
}

} // namespace
} // namespace Orvak::Engine
