/*
 * Runs the welcome pages on a single layout. Build either goes straight on to the next scene, when
 * the save says that the tutorial was seen, or lays out the screen once and keeps handles to the
 * parts that change. Each tap on the button advances the phase and refills those parts from the
 * page table. The tap on the last page records the tutorial as seen and leaves.
 */
#include "Game/Tutorial/TutorialScreen.h"

#include "Engine/Scene/Scene.h"
#include "Game/Localization/GameStrings.h"
#include "Game/Save/GameDataControl.h"
#include "Game/Tessarin/Screens/Transition.h"
#include "Game/Theme/Effects.h"
#include "Game/Theme/Motion.h"
#include "Game/Theme/Theme.h"
#include "Game/Tutorial/ObjectHolder.h"

namespace Orvak::Velmora {
namespace {

constexpr const char* NextScene = "Tessarin/Scenes/HomeScreen";

// What changes from page to page. The keys are looked up with GameText each time a page is set up,
// and the table is indexed by the phase, so its order must follow TutorialPhase.
struct Page {
    const char* textKey;
    const char* buttonKey;
    TutorialObjectType object;
};

/// One for each phase.
constexpr std::array Pages{
    Page{"tutorial.hi_im_spark", "tutorial.yes", TutorialObjectType::Drink},
    Page{"tutorial.collect_tickets", "tutorial.cool", TutorialObjectType::Tickets},
    Page{"tutorial.if_you_win", "tutorial.lets_go", TutorialObjectType::Phone},
};

} // namespace

void TutorialScreen::BuildScene() {
    Engine::Object::Create(SceneName).Add<TutorialScreen>();
}

void TutorialScreen::Build() {
    // This path returns before the layout, so the labels and the object holder are never built and
    // SetupForCurrentPhase must not run on it.
    if (GameDataControl::Instance().GameTutorialSeen()) {
        // The scene lasts for one frame, in which the loading screen's picture had better stay than blink.
        Ui::Append(Canvas(), Theme::Backdrop("Backgrounds/Sunset"));
        return Engine::Scene::Current().Load(NextScene);
    }

    const Ui::Node illustration = Ui::Embed(&_objectHolder);
    const Ui::Nodes sections{
        Ui::Spacer(),
        Theme::Spotlight(illustration, 180, Colors::White).Plus(Effects::Twinkle({220, 170})),
        Ui::Spacer(),
        SpeechBubble(),
        Theme::Picture("Fox/WholeHappy", 180).Pivot(Ui::At::Bottom).Then(Motion::Sway(2)),
        Theme::Button({.onTap = [this] { OnContinueClick(); }, .label = &_continueButtonText})
            .Width(200)
            .Margin({0, 12, 0, 0})
            .Named("ContinueButton"),
    };
    Ui::Append(Canvas(), Theme::Backdrop("Backgrounds/Tutorial"));
    AddContent(Ui::Column{.padding = {20, 24}, .align = Ui::Align::Center, .children = sections});
    // Must follow the layout, because it writes through the handles that the nodes above were
    // given.
    SetupForCurrentPhase();
}

Ui::Node TutorialScreen::SpeechBubble() {
    constexpr Engine::ShapeStyle Edge{.color = Theme::Cream, .radius = 22, .borderWidth = 3, .borderColor = Theme::Ink};
    constexpr float TailSize = 22;
    // A square turned by 45 degrees and centred near the bubble's lower edge, so that only its
    // lower corner shows as the tail. The inner one measures 22 - 2 * 3 = 16, which leaves 3 of
    // the outline on each side, as wide as the bubble's border.
    const auto tail = [](float size, Color color) {
        const Engine::ShapeStyle style{.color = color, .radius = size / 6};
        return Ui::Shape{.style = style}.Size(size).Anchor(Ui::At::Bottom, {0, 2}).Pivot(Ui::At::Center).Rotated(45);
    };
    // The tail's outline lies behind the bubble and its filling in front, so that the two share one edge.
    const Ui::Nodes layers{
        tail(TailSize, Theme::Ink),
        Ui::Shape{.style = Edge}.Fill(),
        tail(TailSize - 2 * Edge.borderWidth, Theme::Cream),
        Theme::Text({}, Theme::Body, &_descriptionText).Margin({20, 12}),
    };
    return Ui::Box{.children = layers}.Width(310).MinHeight(112).Margin({0, 0, 0, TailSize / 2});
}

void TutorialScreen::SetupForCurrentPhase() {
    // A phase without a page throws std::out_of_range here.
    const Page& page = Pages.at(static_cast<std::size_t>(_phase));
    _descriptionText->SetText(GameText(page.textKey));
    _continueButtonText->SetText(GameText(page.buttonKey));
    _objectHolder->ShowObject(page.object);
}

void TutorialScreen::OnContinueClick() {
    // This class sets the flag only here, so a player who quits on an earlier page starts again
    // from the first.
    if (_phase == TutorialPhase::CashOut) {
        GameDataControl::Instance().SetGameTutorialSeen(true);
        return Tessarin::ScreenTransition::To(NextScene).PerformTransition();
    }
    // Whatever is not Hello goes on to CashOut, so a further phase needs its own step here as well
    // as a page.
    _phase = _phase == TutorialPhase::Hello ? TutorialPhase::Tickets : TutorialPhase::CashOut;
    SetupForCurrentPhase();
}

} // namespace Orvak::Velmora
