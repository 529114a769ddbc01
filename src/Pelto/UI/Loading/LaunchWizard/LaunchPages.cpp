/*
 * Runs the launch wizard's two pages, choosing a first avatar and receiving the welcome cubes.
 * Their controllers listen to the same initial inventory and can exist before it arrives, so the
 * views watch values instead of reading them once. LaunchWizard registers itself with the queue as
 * the page factory and puts the pages it is asked for into its container. Page and wizard
 * animations advance only through the Update methods here.
 */
#include "Pelto/UI/Loading/LaunchWizard/LaunchPages.h"

#include "Engine/Scene/Time.h"
#include "Pelto/Analytics/AnalyticsManager.h"
#include "Pelto/Analytics/PeltoAnalytics.h"
#include "Pelto/Avatar/AvatarService.h"
#include "Pelto/Localization/PeltoStrings.h"
#include "Pelto/PeltoCore.h"
#include "Pelto/PeltoServices.h"
#include "Pelto/UI/Avatar/Tiles/AvatarRadioButton.h"
#include "Pelto/UI/Binding/ViewFactory.h"
#include "Pelto/UI/Theme/Theme.h"

namespace Orvak::Pelto::UI {
namespace {

using Avatar::AvatarBodyRadioButtonController;
using Avatar::AvatarBodyRadioButtonData;

// Builds three buttons, pairing each body with the palette of the same number; all three share the
// first screen. Bodies and palettes are optional and are passed on as they are, even when empty.
RadioButtonsController::Buttons StartingAvatars(
    const Avatar::AvatarService& avatars, const Avatar::InitialInventoryMetadata& inventory) {
    // The names bind by position, so they depend on the order of the members in avatars.
    const auto& [bodies, screens, palettes] = inventory.avatars;
    const std::pair<const std::optional<Avatar::BodyMetadata>*, const std::optional<Avatar::ColorPaletteMetadata>*>
        looks[] = {
            {&bodies.initialBody1, &palettes.initialColorPalette1},
            {&bodies.initialBody2, &palettes.initialColorPalette2},
            {&bodies.initialBody3, &palettes.initialColorPalette3},
        };
    constexpr const char* Identifiers[] = {"initialAvatar1", "initialAvatar2", "initialAvatar3"};
    RadioButtonsController::Buttons buttons;
    for (const auto& [body, palette] : looks) {
        AvatarBodyRadioButtonData data;
        // The number of buttons made so far is the index: the first pass sees 0 and takes
        // "initialAvatar1", the third sees 2 and takes "initialAvatar3". Identifiers therefore
        // needs an entry for each look.
        data.ItemId = Identifiers[buttons.size()];
        data.RarityColor = PeltoSwatch::Grey20;
        data.Metadata = {.Body = *body, .Screen = screens.initialScreen1, .ColorPalette = *palette};
        buttons.push_back(std::make_shared<AvatarBodyRadioButtonController>(avatars, data, false));
    }
    return buttons;
}

void ShowPlace(Arcade::PageIndicatorDisplayController& indicator, const LaunchPageControllerBase& page) {
    indicator.RefreshIndexes(page.WizardQueue().PagableCount(), page.WizardQueue().PageIndex(page));
}

} // namespace

LaunchPickAvatarPageController::LaunchPickAvatarPageController(
    LaunchWizardQueue& queue, PeltoCore& core, PeltoServices& services)
    : LaunchPageControllerBase(queue), _headerController(core.PeltoConfig()), _services(services) {
    services.AvatarService()
        .InitialInventoryMetadata()
        .Subscribe([this](const std::optional<Avatar::InitialInventoryMetadata>& inventory) {
            // The inventory may not be there yet. The page then has no buttons from here until a
            // later value arrives.
            if (!inventory) return;
            _radioButtons.SetButtonControllers(StartingAvatars(_services.AvatarService(), *inventory));
            // The buttons must be set first, because the selection is taken from them. The list
            // has three entries, so front is valid. A further inventory replaces the buttons and
            // moves the selection back to the first.
            _radioButtons.SetActiveButton(_radioButtons.RadioButtonControllers().Value().front()->Data(), true);
        })
        .AddTo(_subscriptionGroup);
}

// The place is worked out when the page is about to show, from the queue as it is then.
void LaunchPickAvatarPageController::PageAboutToShow() {
    ShowPlace(_pageIndicator, *this);
}

void LaunchPickAvatarPageController::PickAvatarAndContinue() {
    // The cast gives null when nothing is selected or the data is of another kind. That is
    // reported and no avatar is posted, but the wizard still moves on, so the player is not stuck
    // on this page.
    const auto body = std::dynamic_pointer_cast<const AvatarBodyRadioButtonData>(_radioButtons.ActiveData().Value());
    if (body) {
        _services.AvatarService().PostCurrentAvatar(body->Metadata, true);
        AnalyticsManager::LogChooseWelcomeAvatar(body->Identifier());
    } else {
        PeltoAnalytics::ReportUnexpectedState("Invalid AvatarBodyRadioButtonData");
    }
    WizardQueue().NavigateToNextPage(*this);
}

LaunchReceiveGiftPageController::LaunchReceiveGiftPageController(
    LaunchWizardQueue& queue, PeltoCore& core, PeltoServices& services)
    : LaunchPageControllerBase(queue),
      _headerController(core.PeltoConfig()),
      _title(Tr("launch_wizard.free_gift_title", {{"amount", "0"}})) {
    services.AvatarService()
        .InitialInventoryMetadata()
        .Subscribe([this](const std::optional<Avatar::InitialInventoryMetadata>& inventory) {
            if (!inventory) return;
            // With 100 initial cubes the title gets "100" and the figure reads "+ 100". Until the
            // inventory arrives the title shows the 0 set above.
            const std::string amount = std::to_string(inventory->initialCubes);
            _title.SetValue(Tr("launch_wizard.free_gift_title", {{"amount", amount}}));
            _giftAmount.SetValue("+ " + amount);
        })
        .AddTo(_subscriptionGroup);
}

void LaunchReceiveGiftPageController::PageAboutToShow() {
    ShowPlace(_pageIndicator, *this);
}

void LaunchWizardPageBehaviour::Setup(std::shared_ptr<LaunchPageControllerBase> controller) {
    if (!Rebind(std::move(controller))) return;
    BindOpacity(Ui::ObjectRef(&Owner()), Controller().PageFaderController().Fade());
    // The controller decides when the page ends; its trigger destroys the object that carries this
    // view.
    Watch(Controller().OnDestroyTrigger(), [this] { Owner().Destroy(); });
}

void LaunchWizardPageBehaviour::Update() {
    // Without a controller there is no animation to advance, and a page already being destroyed
    // must not move its animation on.
    if (HasController() && !Owner().IsBeingDestroyed()) Controller().PageAnimation().Update(Engine::Time::Delta());
}

void LaunchPickAvatarPage::Build() {
    const Ui::Nodes content{
        Theme::Centered(Tr("launch_wizard.pick_avatar_title"), Theme::Title),
        Theme::Centered(Tr("launch_wizard.pick_avatar_description"), Theme::Muted),
        _avatarButtons.In(Ui::Grid{.columns = 3, .gap = Theme::Gap}).Margin({0, Theme::SmallGap}),
        Ui::Embed(&_pageIndicator),
        Theme::Button({.text = Tr("launch_wizard.continue"),
            .onTap = Call(&LaunchPickAvatarPageController::PickAvatarAndContinue)}),
    };
    Ui::Build(*this, _header.Above(content).Named("LaunchPickAvatarPage"));
}

void LaunchPickAvatarPage::BindPage() {
    _header.Setup(Controller().LoadingHeaderController());
    _pageIndicator->Setup(Controller().PageIndicator());
    // Watched because the controller replaces the whole list when an inventory arrives, which can
    // be after the page was built.
    Watch(Controller().RadioButtons().RadioButtonControllers(),
        [this](const RadioButtonsController::Buttons& buttons) { _avatarButtons.Show(buttons); });
}

void LaunchReceiveGiftPage::Build() {
    const Ui::Nodes gift{
        Ui::Image{.sprite = Theme::Emblem::Cube}.Size(64),
        Ui::Label{.ref = &_giftAmountLabel, .style = Theme::Display.WithColor(Theme::Cubes)},
    };
    const Ui::Nodes content{
        Theme::Centered({}, Theme::Title, &_titleLabel),
        Theme::Centered(Tr("launch_wizard.free_gift_description"), Theme::Muted),
        Ui::Row{.gap = Theme::Gap, .justify = Ui::Justify::Center, .children = gift}.Margin({0, Theme::Gap}),
        Ui::Embed(&_pageIndicator),
        Theme::Button({.text = Tr("launch_wizard.collect"),
            .onTap = Call(&LaunchReceiveGiftPageController::CollectGiftAndContinue)}),
    };
    Ui::Build(*this, _header.Above(content).Named("LaunchReceiveGiftPage"));
}

void LaunchReceiveGiftPage::BindPage() {
    _header.Setup(Controller().LoadingHeaderController());
    _pageIndicator->Setup(Controller().PageIndicator());
    // Bound, not set once, so both labels follow the amount when the inventory comes in late.
    Bind(_titleLabel, Controller().Title());
    Bind(_giftAmountLabel, Controller().GiftAmount());
}

// Picks the view by the controller's type. A new kind of page needs its own pair here.
void LaunchPageFactory::CreatePage(const LaunchPagePointer& controller, Engine::Object& parent) {
    ViewFactory<LaunchPageControllerBase>()
        .Shows<LaunchPickAvatarPageController, LaunchPickAvatarPage>()
        .Shows<LaunchReceiveGiftPageController, LaunchReceiveGiftPage>()
        .Create(controller, parent);
}

void LaunchWizard::Build() {
    Ui::Build(*this, Ui::Box{}.Fill().Ref(&_pageContainer));
}

// The queue gets a plain pointer to this view, which OnDestroyed takes back. Build must have run
// first, since pages are placed in the container it creates.
void LaunchWizard::Setup(LaunchWizardController& controller) {
    _controller = &controller;
    controller.WizardQueue().SetLaunchPageFactory(this);
    BindOpacity(_pageContainer, controller.ContentsVisibilityFaderController().Fade());
}

void LaunchWizard::Update() {
    // Updates can come before Setup, when there is no controller yet.
    if (_controller) _controller->WizardAnimation().Update(Engine::Time::Delta());
}

void LaunchWizard::OnDestroyed() {
    // Without this the queue would keep a pointer to a destroyed view and could ask it for the
    // next page.
    if (_controller) _controller->WizardQueue().SetLaunchPageFactory(nullptr);
}

void LaunchWizard::OpenLaunchPage(const LaunchPagePointer& controller) {
    LaunchPageFactory::CreatePage(controller, *_pageContainer);
}

} // namespace Orvak::Pelto::UI
