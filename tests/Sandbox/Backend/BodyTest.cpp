#include "Sandbox/Backend/Body.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace Orvak::Sandbox {
namespace {

using testing::ElementsAreArray;

constexpr std::size_t Longest = Body::Longest;

struct Pieces {
    const char* name;
    std::vector<std::size_t> sizes;
    std::vector<bool> taken;
    std::size_t kept;
};

TEST(BodyTest, APieceThatWouldPassTheLimitIsRefusedAndWhatCameBeforeItStays) {
    const Pieces cases[] = {
        {"the whole limit at once", {Longest}, {true}, Longest},
        {"one byte past it at once", {Longest + 1}, {false}, 0},
        {"up to it in pieces, then one more byte", {Longest - 1, 1, 1}, {true, true, false}, Longest},
        {"past it in the second piece", {Longest - 10, 11, 10}, {true, false, true}, Longest},
        {"a piece that would wrap the count around", {10, ~std::size_t(0) - 5}, {true, false}, 10},
    };
    const std::string bytes(Longest + 1, 'x');
    for (const Pieces& pieces : cases) {
        Body body;
        std::vector<bool> taken;
        std::size_t offered = 0;
        for (const std::size_t size : pieces.sizes) {
            const bool isTaken = body.Append(bytes.data(), size);
            taken.push_back(isTaken);
            if (isTaken) offered += size;
        }
        EXPECT_THAT(taken, ElementsAreArray(pieces.taken)) << pieces.name;
        EXPECT_EQ(body.Size(), pieces.kept) << pieces.name;
        EXPECT_TRUE(body.Text() == std::string_view(bytes).substr(0, offered)) << pieces.name;
    }
}

} // namespace
} // namespace Orvak::Sandbox
