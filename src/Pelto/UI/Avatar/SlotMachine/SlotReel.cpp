/*
 * Shows one reel as a clipped strip of tiles whose movement is worked out by the controller. Setup
 * hands the controller the measurements, and gets back the item controllers for which it creates
 * views. After that, a spin trigger starts the reel with its own delay, FixedUpdate advances it,
 * and a landing sets off the flash and sparks. The item views only copy positions, pictures and
 * badges from their controllers.
 */
#include "Pelto/UI/Avatar/SlotMachine/SlotReel.h"

#include "Engine/Animation/Tweens.h"
#include "Engine/Scene/Time.h"
#include "Engine/World/ParticleSystem.h"
#include "Pelto/Core/PeltoSwatch.h"
#include "Pelto/UI/Avatar/Tiles/AvatarTile.h"

namespace Orvak::Pelto::Avatar {
namespace {

class SlotReelItem final : public UI::ControllerView<SlotReelItemController> {
public:
    void Setup(std::shared_ptr<SlotReelItemController> controller) {
        // Stops here when Rebind reports nothing to bind, so the watches below aren't added.
        if (!Rebind(std::move(controller))) return;
        Watch(Controller().VerticalAnchorPosition(), [this](float y) { Owner().SetLocalPosition({0, y}); });
        Watch(Controller().Renderer(), [this](const auto& renderer) { _tile->SetRenderer(renderer); });
        Watch(Controller().RarityColor(), [this](Color color) { _tile->SetRarityColor(color); });
        Watch(Controller().HasRarityBadge(), [this](bool shown) { _tile->ShowRarityBadge(shown); });
        Watch(Controller().HasNewBadge(), [this](bool shown) { _tile->ShowNewBadge(shown); });
        Watch(Controller().ShowBadges(), [this](bool shown) {
            // Only turning true plays the pop. Turning false leaves the tile as it is.
            if (shown) _tile->PopBadges();
        });
    }

private:
    void Build() override {
        Ui::Build(*this, Ui::Embed<AvatarTile>(&_tile).Size(SlotReel::ReelItemHeight).Anchor(Ui::At::Center));
    }

    AvatarTileRef _tile;
};

// Waits for Play, like the cabinet's confetti, and Flash calls it at each landing.
Engine::ParticleEffect LandingSparks() {
    return {
        .sprite = Engine::Sprite::Load("Images/Avatar/SlotMachine/sparkle"),
        .colors = {Colors::White, PeltoSwatch::BrandYellow},
        .burst = 12,
        .radius = 36,
        .lifetime = {0.35f, 0.6f},
        .speed = {90, 200},
        .drag = 4,
        .size = {10, 20},
        .endScale = 0.3f,
        .followsObject = true,
        .playsWhenEnabled = false,
    };
}

} // namespace

SlotReelConstructionData SlotReel::ConstructionData() {
    constexpr float Spacing = ReelItemHeight * SpacingFactor;
    // The last value lies one whole step below the lowest item. With two items below the centre,
    // that would be three steps of height plus spacing, measured downwards and so negative.
    return {
        ItemsAboveCount, ItemsBelowCount, ReelItemHeight, Spacing, -(ReelItemHeight + Spacing) * (ItemsBelowCount + 1)};
}

void SlotReel::Build() {
    const Ui::Node drum = Ui::Shape{.style = {.color = PeltoSwatch::IndigoLight20, .radius = 10}};
    // Clipping hides the tiles that wait above and below the window.
    const Ui::Node items = Ui::Node().Clipped().Ref(&_slotItemsContainer);
    const Ui::Node shade = Ui::Image{.sprite = "Images/Avatar/SlotMachine/drum_shade", .fit = Ui::Fit::Stretch};
    const Ui::Node flash = Ui::Shape{.style = {.color = Colors::White, .radius = 12}}.Opacity(0).Ref(&_flash);
    const Ui::Node sparks = Ui::Node().Ref(&_sparks).With<Engine::ParticleSystem>(nullptr, LandingSparks());

    const Ui::Nodes layers{
        drum.Fill(),
        items.Fill().Margin({0, 1}),
        shade.Fill().Margin(-0.5f),
        flash.Size(WindowSize.x).Anchor(Ui::At::Center),
        sparks.Anchor(Ui::At::Center),
    };
    Ui::Build(*this, Ui::Box{.children = layers}.Size(WindowSize.x, WindowSize.y));
}

void SlotReel::Setup(std::shared_ptr<SlotReelController> controller) {
    if (!Rebind(std::move(controller))) return;
    // The controller decides how many items there are, and calls this for each one, which gets a
    // view inside the clipped container.
    Controller().ConstructSlotReel(ConstructionData(), [this](const SlotReelController::ItemPointer& item) {
        Ui::Create<SlotReelItem>(*_slotItemsContainer).Setup(item);
    });
    Watch(Controller().PerformSpinTrigger(), [this](const SpinInventoryMetadata& result) {
        // All reels are triggered at once. The delay given to each when it was built is what makes
        // them stop one after another.
        Controller().StartSpin({.StartDelay = _startDelay, .WinningMetadata = result});
    });
    Watch(Controller().LandedTrigger(), [this] { Flash(); });
}

void SlotReel::FixedUpdate() {
    // Fixed steps make the reel's movement independent of the frame rate. Before Setup there is no
    // controller to advance.
    if (HasController()) Controller().FixedStep(Engine::Time::FixedDelta);
}

void SlotReel::Flash() {
    // The opacity is set directly and then faded, so each landing starts from the same brightness,
    // even if an earlier fade hasn't finished.
    _flash->SetOpacity(0.7f);
    Engine::Tweens::Fade(*_flash, 0, 0.4f);
    _sparks->Get<Engine::ParticleSystem>()->Play();
}

} // namespace Orvak::Pelto::Avatar
