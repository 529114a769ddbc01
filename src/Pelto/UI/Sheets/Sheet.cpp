/*
 * Shows a sheet that slides up from the bottom over a scrim, and creates such sheets for the sheet
 * service. Setup fills the card with the controller's views and then subscribes to its behaviour,
 * which supplies the fades, the slide and the resize as progress values. Update feeds time to that
 * behaviour, and its destroy trigger ends the sheet.
 */
#include "Pelto/UI/Sheets/Sheet.h"

#include "Engine/Scene/Time.h"
#include "Pelto/UI/Arcade/Framework/SafeAreaLayout.h"
#include "Pelto/UI/InterfaceConstants.h"
#include "Pelto/UI/Sheets/Claim/ClaimSheetSections.h"
#include "Pelto/UI/Theme/Theme.h"

namespace Orvak::Pelto::UI::Sheets {

void Sheet::Build() {
    const Ui::Node contents =
        Ui::Column{.children = {Ui::Column{}.Ref(&_contents), Ui::Embed<Arcade::ArcadeSafeFooter>()}};
    const Ui::Node card =
        Ui::Box{.children = {Ui::Box{}.Fill().Ref(&_background), contents.Ref(&_contentsContainer)}}.Background(
            {.color = Theme::Surface, .radius = {24, 0}});
    const Ui::Nodes layers{
        Ui::Shape{.style = {.color = Theme::Scrim}}.Ref(&_scrim),
        card.Dock(Ui::At::Bottom).MaxWidth(InterfaceConstants::MainPanelWidth).Ref(&_card),
    };
    Ui::Build(*this, Ui::Box{.children = layers}.Fill().BlocksTouches().Named("Sheet"));
}

void Sheet::Setup(std::shared_ptr<SheetControllerBase> controller) {
    if (!Rebind(std::move(controller))) return;
    // Comes before the subscriptions, because Slide and Resize measure the contents that are made
    // here.
    CreateSheetContents(SharedController(), *_background, *_contents);
    const SheetBehaviourController& behaviour = Controller().Behaviour();
    BindOpacity(_scrim, behaviour.BackgroundFade());
    BindOpacity(_contents, behaviour.ContentsFade());
    BindOpacity(_contentsContainer, behaviour.ContentsContainerFade());
    Watch(behaviour.Translation(), [this](float progress) { Slide(progress); });
    Watch(behaviour.Resize(), [this](float progress) { Resize(progress); });
    // The new contents are not laid out yet, so this is the height of the old ones.
    Watch(behaviour.CaptureHeightTrigger(), [this] { _previousHeight = _card->Size().y; });
    Watch(behaviour.DestroySheetTrigger(), [this] { Owner().Destroy(); });
}

void Sheet::Update() {
    if (HasController()) Controller().Behaviour().Update(Engine::Time::Delta());
}

// Places the card below its resting position by the part of the way still to go. With contents 400
// high and a top offset of 24, progress 0 gives -424, 0.25 gives -318 and 1 gives 0. The offset
// takes whatever stands out above the card off the screen too.
void Sheet::Slide(float progress) {
    const float distance = ContentsHeight() + Controller().Behaviour().TopOffset();
    _card->Owner().SetLocalPosition({0, distance * (progress - 1)});
}

// Pins the card between the captured height and the new one: from 300 to 500, progress 0.5 gives
// 400. At the end the captured height is dropped, and the empty height lets the card follow its
// contents again.
void Sheet::Resize(float progress) {
    if (progress >= 1) _previousHeight.reset();
    _card->Place().height =
        _previousHeight ? std::optional(Lerp(*_previousHeight, ContentsHeight(), progress)) : std::nullopt;
}

// Measures the container and not the card, whose height may be pinned by Resize. The width is
// capped as the card's is, since it decides how text wraps.
float Sheet::ContentsHeight() const {
    return _contentsContainer
        ->Measure(std::min(InterfaceConstants::MainPanelWidth, Arcade::SafeAreaMetrics::Current().screen.x))
        .y;
}

void SheetsFactory::Setup(SheetService& sheetService) {
    _sheetService = &sheetService;
    sheetService.SetSheetsFactory(this);
}

void SheetsFactory::OpenSheet(const std::shared_ptr<SheetControllerBase>& controller) {
    Ui::Create<Sheet>(Owner()).Setup(controller);
    // Told only after Setup, when the new sheet is already subscribed to its controller.
    _sheetService->SheetOpened(controller);
}

void SheetsFactory::OnDestroyed() {
    // The service holds a plain pointer to this factory, which must not outlast it. The pointer
    // here is null if Setup never ran.
    if (_sheetService) _sheetService->SetSheetsFactory(nullptr);
}

} // namespace Orvak::Pelto::UI::Sheets
