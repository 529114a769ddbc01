/*
 * Builds robot meshes from the catalogue and shop data and checks them by geometry instead of by
 * picture. Complete avatars go through a renderer controller, whose mesh must have the full number
 * of parts and stay within its tile. The anchor arithmetic is tested separately on hand-made
 * pieces passed straight to the static mesh builder.
 */
#include "Base/Json.h"
#include "Engine/Resources/Resources.h"
#include "Pelto/Avatar/Models/AvatarCollectionData.h"
#include "Pelto/Avatar/Models/AvatarRecords.h"
#include "Pelto/UI/Avatar/Rendering/AvatarRendererControllers.h"
#include "support/RunFixture.h"

namespace Orvak::Pelto::Avatar {
namespace {

/// The background, two layers for each of eight pieces, and the screen.
constexpr std::size_t WholeRobot = 18;

class AvatarRendererTest : public Testing::RunFixture {
protected:
    static Dynamic Load(std::string_view path) { return Json::Parse(Engine::Resources::Load(path).value()); }

    static std::size_t LayerCount(const CombinedMetadata& avatar) {
        return AvatarBodyRendererController(avatar).AvatarMesh({100, 100}).parts.size();
    }

    // Vertices lie four to a quad, so quad 2 owns vertices 8 to 11. Averaging them gives the
    // centre whatever order the corners come in.
    static Vec2 CentreOfQuad(const Engine::Mesh& mesh, std::size_t quad) {
        Vec2 sum;
        for (std::size_t corner = 0; corner < 4; ++corner) sum += mesh.vertices.at(4 * quad + corner).position;
        return sum / 4;
    }

    GeneratedInventoryMetadata _catalogue = GeneratedInventoryMetadata::FromJson(Load("Avatar/Data/generated_data"));
};

TEST_F(AvatarRendererTest, EveryItemOfTheCatalogueAndTheShopDrawsWholeInsideItsTile) {
    const auto shop = AvatarOffersMetadata::FromJson(Load("Data/Sandbox/Avatars"));
    // The binding is a reference, so the shop's items are appended to the fixture's own catalogue.
    auto& [bodies, screens, palettes] = _catalogue;
    screens.insert(screens.end(), shop.screens.begin(), shop.screens.end());
    screens.push_back(ScreenMetadata::GenericSpinMetadata());
    palettes.insert(palettes.end(), shop.colorPalettes.begin(), shop.colorPalettes.end());
    // The loop below runs over the bodies and wraps the other two lists with a modulo. Having more
    // bodies than either guarantees that each screen and palette is drawn at least once.
    ASSERT_GT(bodies.size(), std::max(screens.size(), palettes.size()));

    for (std::size_t index = 0; index < bodies.size(); ++index) {
        AvatarBodyRendererController renderer(
            {bodies[index], screens[index % screens.size()], palettes[index % palettes.size()]});
        const Engine::Mesh& mesh = renderer.AvatarMesh({100, 100});
        EXPECT_EQ(mesh.parts.size(), WholeRobot) << bodies[index].id;
        // Sprites have a thin clear margin.
        const Rect tile = Rect::Around({}, {100, 100}).Expanded(1);
        for (const auto& vertex : mesh.vertices) ASSERT_TRUE(tile.Contains(vertex.position)) << bodies[index].id;
    }
    EXPECT_TRUE(Logged().Lines(LogLevel::Error).empty());
}

TEST_F(AvatarRendererTest, AMissingPartTakesWhatHangsOnItAlong) {
    const auto without = [&](BodyComponent BodyComponents::* part, std::string id) {
        // A copy, so that breaking one part leaves the catalogue intact for the next call.
        BodyMetadata body = _catalogue.bodies.front();
        (body.components.*part).id = std::move(id);
        return LayerCount(CombinedMetadata::Unpainted(body));
    };
    EXPECT_EQ(without(&BodyComponents::torso, "unknown"), 1u);
    // 7 is the background plus three pieces of two layers; the pieces that depend on the head are
    // gone with it.
    EXPECT_EQ(without(&BodyComponents::head, "unknown"), 7u);
    EXPECT_EQ(without(&BodyComponents::ears, "hat_cap"), WholeRobot - 4);
    // With a body but neither screen nor colours, nothing is drawn, not even the background.
    EXPECT_EQ(LayerCount({.Body = _catalogue.bodies.front()}), 0u);
}

TEST_F(AvatarRendererTest, PartsMeetAtTheirAnchors) {
    // All three pieces share one sprite and have only a detail layer, so each yields one quad and
    // the anchors alone set the centres apart.
    const AvatarSpriteLayer layer("Images/Avatar/Screens/1");
    AvatarBody torso;
    torso.detailLayer = layer;
    torso.mainAnchor = {10, 50};
    torso.neckAnchor = {4, -30};
    AvatarHead head;
    head.detailLayer = layer;
    head.mainAnchor = {6, 40};
    head.hatAnchor = {2, -35};
    AvatarComponent hat;
    hat.detailLayer = layer;
    hat.mainAnchor = {-3, 15};

    const Engine::Mesh mesh =
        AvatarBodyRendererController::CreateAvatarMesh({.Head = &head, .Torso = &torso, .Hat = &hat}, {100, 200});

    // Unscaled centres of torso, head and hat, measured from the bottom middle of the 100 by 200
    // area. Vertically the head is at 50 + 30 + 40 = 120 and the hat at 120 + 35 + 15 = 170.
    // Horizontally the signs differ by joint: -10 - 4 + 6 = -8 for the head, then -8 + 2 + 3 = -3
    // for the hat.
    const Vec2 offsets[] = {{-10, 50}, {-8, 120}, {-3, 170}};
    for (std::size_t quad = 0; quad < 3; ++quad) {
        EXPECT_LT(Distance(CentreOfQuad(mesh, quad), Vec2{0, -100} + offsets[quad] * 0.76f), 0.001f) << quad;
    }
}

} // namespace
} // namespace Orvak::Pelto::Avatar
