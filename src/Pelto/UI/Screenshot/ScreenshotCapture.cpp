/*
 * Turns a share request into a square picture and passes it to the share plugin. Requests come
 * through the screenshot controller's trigger or by a direct call, and both end in
 * CaptureScreenshot. That method builds a card for the kind of metadata and starts a routine,
 * which waits for the end of the frame, captures the card, destroys it and shares the picture. The
 * cards live under one transparent canvas that is kept across scenes.
 */
#include "Pelto/UI/Screenshot/ScreenshotCapture.h"

#include "Base/Runtime.h"
#include "Engine/Graphics/Picture.h"
#include "Engine/Scene/Application.h"
#include "Engine/Ui/Canvas.h"
#include "Pelto/Core/PeltoConfig.h"
#include "Pelto/Core/SharePlugin.h"
#include "Pelto/PeltoSDK.h"
#include "Pelto/UI/Avatar/Rendering/AvatarRenderer.h"
#include "Pelto/UI/Avatar/Rendering/AvatarRendererControllers.h"
#include "Pelto/UI/Theme/Theme.h"

namespace Orvak::Pelto::UI {
namespace {

// In canvas units, not pixels. The logo heights, text sizes and offsets in the cards below are
// chosen for this size, and Share scales the result up to PictureSize.
constexpr float CardSize = 360;

Ui::Node GameLogo(float height) {
    return Ui::Image{.sprite = PeltoSDK::Instance().Core().PeltoConfig().GameTitleLogo()}.Height(height);
}

Ui::Node ShareCard(const ImageScreenshotMetadata& metadata) {
    return Ui::Image{.sprite = metadata.BackgroundSprite,
        .fit = Ui::Fit::Cover,
        .children =
            {
                Ui::Column{.padding = 28,
                    .gap = Theme::Gap,
                    .justify = Ui::Justify::Center,
                    .children =
                        {
                            GameLogo(110),
                            Theme::Centered(metadata.Title, Theme::Display.WithSize(30)),
                            Theme::Centered(metadata.Subtitle, Theme::Heading).Hidden(metadata.Subtitle.empty()),
                        }}
                    .Background({.color = PeltoSwatch::Darken40}),
            }}
        .Named("ImageScreenshotShare");
}

// The avatar is 10 units smaller than the white shape behind it and is placed 5 units lower, which
// leaves an even white rim of 5 units around it.
Ui::Node ShareCard(const AvatarScreenshotMetadata& metadata) {
    const auto robot = std::make_shared<Avatar::AvatarBodyRendererController>(metadata.AvatarMetadata);
    return Ui::Box{
        .children =
            {
                Ui::Image{.sprite = "Images/Avatar/SlotMachine/rays", .tint = Colors::White.WithAlpha(0.2f)}
                    .Size(560)
                    .Anchor(Ui::At::Center, {0, 28}),
                Ui::Shape{.style = {.color = Colors::White, .radius = 38}}.Size(252).Anchor(Ui::At::Top, {0, -22}),
                Avatar::AvatarPicture(robot).Size(242).Anchor(Ui::At::Top, {0, -27}),
                GameLogo(76).Anchor(Ui::At::Bottom, {0, 6}),
            }}
        .Background({.color = PeltoSwatch::IndigoDark40, .gradientTo = PeltoSwatch::IndigoDark80})
        .Named("AvatarScreenshotShare");
}

} // namespace

ScreenshotCapture& ScreenshotCapture::Instance() {
    // The reference is needed: assigning to it below fills the runtime's own slot, so that later
    // calls find the same object.
    auto& instance = Runtime::Current().Singleton<Engine::Handle<ScreenshotCapture>>();
    if (!instance) {
        Engine::Object& canvas = Ui::Canvas::Create("ScreenshotCapture").Owner();
        canvas.KeepAcrossScenes();
        instance = &Ui::Create<ScreenshotCapture>(canvas);
    }
    return *instance;
}

void ScreenshotCapture::Build() {
    // Cards are appended under this element, so its zero opacity keeps them off the screen. Share
    // captures the card itself and not this canvas.
    Owner().Element()->SetOpacity(0);
    Watch(PeltoSDK::Instance().ResolveScreenshotController().CaptureScreenshotTrigger(),
        [this](Vec2 tapPosition, const ScreenshotMetadata& metadata) { CaptureScreenshot(tapPosition, metadata); });
}

void ScreenshotCapture::CaptureScreenshot(Vec2 tapPosition, const ScreenshotMetadata& metadata) {
    // A generic lambda, so that std::visit picks the ShareCard overload for the kind held by the
    // variant. A new kind of metadata needs an overload of its own and a ShareMessage field.
    const auto capture = [&](const auto& content) {
        Engine::Object& card = Ui::Append(Owner(), ShareCard(content).Size(CardSize).Anchor(Ui::At::BottomLeft));
        StartRoutine(Share(&card, content.ShareMessage, tapPosition));
    };
    std::visit(capture, metadata);
}

// The message and the position are taken by value because the routine goes on after
// CaptureScreenshot has returned, when the caller's metadata may be gone.
Task<> ScreenshotCapture::Share(Ui::ObjectRef card, std::string message, Vec2 tapPosition) {
    co_await EndOfFrame();
    // Measured on the screen, so the picture's size does not depend on the canvas scale. A card of
    // 360 units that covers 720 pixels gets a scale of 1080 / 720 = 1.5. The card must have been
    // laid out by now, as a width of zero has no usable scale.
    const float scale = PictureSize / card->Element()->ScreenRect().width;
    Engine::Picture picture = Engine::Application::Current().Capture(*card, scale);
    // Blending in software leaves opaque pixels a step or two short of full alpha.
    for (std::size_t alpha = 3; alpha < picture.Bytes().size(); alpha += 4) picture.Bytes()[alpha] = 0xFF;
    // The pixels are in the picture by now, so the card can go before the share sheet is asked
    // for.
    card->Destroy();
    SharePlugin::ShareImage(picture, message, tapPosition);
}

} // namespace Orvak::Pelto::UI
