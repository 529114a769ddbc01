/*
 * Builds the views of a task's pages and ties them to their controllers. Build lays out the nodes
 * and fills the references and handles; BindPage uses these to show the controller's values, so it
 * has to come second. Taps travel the other way, through callbacks into the controller. Page and
 * Burst give the pages a common layout, RidaQuestion and RidaImageScroll show the picture for both
 * kinds of question, and RidaPageFactory picks the view that belongs to a controller.
 */
#include "Pelto/UI/Wizards/Rida/RidaPages.h"

#include "Engine/Scene/Time.h"
#include "Pelto/Localization/PeltoStrings.h"
#include "Pelto/UI/Binding/ViewFactory.h"
#include "Pelto/UI/Theme/Theme.h"
#include "Pelto/UI/Widgets/BusySpinner.h"

#include <algorithm>

namespace Orvak::Pelto::UI {
namespace {

using Result = RidaFinishPageController::Result;

constexpr std::string_view TicketPicture = "Images/Rida/img_large_ticket";
constexpr std::string_view FailedPicture = "Images/Rida/img_rida_failed";
constexpr float PictureHeight = 340;

/// Tickets thrown up around the big one.
ParticlePositions TicketBurst() {
    // The positions lie between about 146 and 158 units from the origin, which makes a ring around
    // the 150-unit picture that Burst places at the same centre.
    return {
        {.Position = {-128, 70}, .Angle = 24, .Scale = 1.3f, .Alpha = 0.7f},
        {.Position = {132, 86}, .Angle = -18, .Scale = 1.1f, .Alpha = 0.7f},
        {.Position = {-150, -40}, .Angle = -12, .Scale = 1.0f, .Alpha = 0.6f},
        {.Position = {146, -54}, .Angle = 30, .Scale = 1.4f, .Alpha = 0.8f},
        {.Position = {-70, 134}, .Angle = -30, .Scale = 0.9f, .Alpha = 0.6f},
        {.Position = {64, 140}, .Angle = 12, .Scale = 0.8f, .Alpha = 0.5f},
        {.Position = {-92, -118}, .Angle = 40, .Scale = 0.9f, .Alpha = 0.6f},
        {.Position = {96, -120}, .Angle = -36, .Scale = 1.0f, .Alpha = 0.6f},
    };
}

std::vector<ParticleSpriteMap> SpritesOf(std::string_view picture) {
    return {{.Type = ParticleSpriteType::Particle0, .ParticleSprite = Engine::Sprite::Load(picture)}};
}

/// The burst behind a big picture, as the middle of a celebratory page.
Ui::Node Burst(Engine::Handle<ParticleEngine>* engine, std::string_view picture) {
    // The particles come first in the list so that the picture is drawn over them.
    const Ui::Nodes layers{
        Ui::Embed(engine, TicketBurst()).Anchor(Ui::At::Center),
        Ui::Image{.sprite = picture}.Size(150).Anchor(Ui::At::Center),
    };
    // The height equals that of the waiting space in RidaFinishPage, so exchanging one for the
    // other leaves the words below in place.
    return Ui::Box{.children = layers}.Height(300);
}

/// Hands a drag on the picture to the scroll.
class PanSurface final : public Ui::Control {
public:
    explicit PanSurface(std::function<void(Vec2)> pan) : _pan(std::move(pan)) {}

    // Every direction is accepted because an enlarged picture moves along both axes.
    [[nodiscard]] bool AcceptsDrag(Vec2 /*direction*/) const override { return true; }
    void OnDrag(Vec2 /*point*/, Vec2 delta) override { _pan(delta); }

private:
    std::function<void(Vec2)> _pan;
};

/// A page: the header at the top, `middle` between two spaces and `footer` at the foot.
Ui::Node Page(Engine::Handle<RidaPageHeader>* header, const Ui::Nodes& middle, Ui::Node footer, std::string name) {
    // The two spacers, one before the middle and one after it, take up the spare height and so
    // push the footer to the bottom.
    Ui::Nodes content{Ui::Embed(header), Ui::Spacer()};
    content.insert(content.end(), middle.begin(), middle.end());
    content.push_back(Ui::Spacer());
    content.push_back(std::move(footer));
    return WizardPageFrame(Ui::Column{.padding = 24, .gap = Theme::Gap, .children = content}).Named(std::move(name));
}

} // namespace

void RidaPageHeader::Build() {
    const Ui::Nodes row{
        Theme::Icon("Tickets", Theme::Tickets),
        Ui::Label{.text = Tr("rida.header"), .style = Theme::Strong}.Grow(),
        Theme::IconButton("Close",
            [this] {
                // The button exists as soon as the header is built, but the controller arrives
                // with Setup; a tap in between does nothing.
                if (_controller) _controller->CloseButtonTapped();
            })
            .Named("RidaClose"),
    };
    Ui::Build(*this, Ui::Row{.gap = Theme::SmallGap, .children = row});
}

void RidaButton::Build() {
    const Ui::Node label = Ui::Label{.ref = &_label, .text = _text, .style = Theme::Strong.WithSize(17), .fit = true};
    Ui::Build(*this,
        Ui::Button{
            .ref = &_button,
            .onTap = _onTap,
            .style = {.radius = Theme::Round},
            .padding = {20, 0},
            .children = {label},
        }
            .Height(54));
    // Has to follow the build, which fills _button and _label. It also gives the button its
    // colour, which the style above leaves out.
    RefreshAppearance();
}

// Usable only after Build, since the refresh dereferences the button and its label.
void RidaButton::SetEnabled(bool enabled) {
    _isEnabled = enabled;
    RefreshAppearance();
}

void RidaButton::RefreshAppearance() {
    const Color color = _type == ButtonType::No    ? PeltoSwatch::RidaRed
                        : _type == ButtonType::Yes ? PeltoSwatch::RidaGreen
                                                   : PeltoSwatch::RidaBlue;
    _button->SetInteractable(_isEnabled);
    // The colours below show that it is disabled; the button's own fading would darken the answers' colours too.
    _button->Element().feedback.opacity = 1;
    // Only a disabled Submit button turns dark. A disabled Yes stays green and a disabled No stays
    // red, with the paler label as the sign.
    _button->SetColor(_isEnabled || _type != ButtonType::Submit ? color : PeltoSwatch::Darken30);
    _label->SetColor(_isEnabled ? PeltoSwatch::GreyWhite : PeltoSwatch::Lighten80);
}

void RidaImageScroll::Build() {
    // Listed from back to front: the pan surface covers the whole picture to receive the drags,
    // and the spinner lies above both.
    const Ui::Nodes layers{
        Ui::Image{.ref = &_image}.Fill(),
        Ui::Box{}.Fill().With<PanSurface>(nullptr, [this](Vec2 delta) { Pan(delta); }),
        Ui::Embed<Widgets::BusySpinner>().Ref(&_spinner).Anchor(Ui::At::Center).Named("PictureSpinner"),
    };
    const Ui::Nodes zoom{
        Ui::Spacer(),
        Theme::IconButton("Minus", [this] { ZoomOut(); }).Named("ZoomOut"),
        Theme::IconButton("Plus", [this] { ZoomIn(); }).Named("ZoomIn"),
    };
    // The viewport clips its layers, so a picture at six times its size stays within the frame.
    // The zoom buttons sit outside it and are neither scaled nor covered.
    const Ui::Nodes parts{
        Ui::Box{.children = layers}
            .Grow()
            .Clipped()
            .Background({.color = Theme::Surface, .radius = Theme::Radius})
            .Ref(&_viewport),
        Ui::Row{.children = zoom},
    };
    Ui::Build(*this, Ui::Column{.children = parts});
    // Starts without a picture, which hides the image and shows the spinner. The references it
    // uses are filled by the build above.
    SetSprite({});
}

// The picture and the spinner are never active together; the zoom is left as it is.
void RidaImageScroll::SetSprite(const Engine::Sprite& sprite) {
    _image->SetSprite(sprite);
    _image->Owner().SetActive(static_cast<bool>(sprite));
    _spinner->SetActive(!sprite);
}

// A step beyond the limits has no effect: from 6, ZoomIn asks for 7 and gets 6. The empty pan then
// applies the new limits to the old position. With a viewport 300 wide, a picture moved by 280 at
// factor 3 is pulled back to 150 at factor 2, where no more is allowed.
void RidaImageScroll::SetZoom(int factor) {
    _zoomFactor = std::clamp(factor, MinZoom, MaxZoom);
    _image->Owner().SetScale(static_cast<float>(_zoomFactor));
    Pan({});
}

void RidaImageScroll::Pan(Vec2 delta) {
    // The picture may move until its edge meets the viewport's.
    const Rect local = _viewport->Element()->LocalRect();
    // Drags are measured in screen pixels but positions in local units. If the viewport is 300
    // units wide and covers 600 pixels, a drag of 40 pixels moves the picture 20 units. A width of
    // zero would divide by zero, so the drag is then taken as it is.
    const Rect screen = _viewport->Element()->ScreenRect();
    const float unitsPerPixel = screen.width > 0 ? local.width / screen.width : 1;
    // The picture fills the viewport at factor 1, so each side overhangs by half of the added
    // size. With a width of 300, factor 3 allows 300 units either way, and factor 1 allows none,
    // which keeps the picture centred.
    const Vec2 reach = local.Size() * (static_cast<float>(_zoomFactor - 1) / 2);
    const Vec2 moved = _image->Owner().LocalPosition() + delta * unitsPerPixel;
    // Each axis is limited by itself, so a slanting drag still slides along an edge that has been
    // reached.
    _image->Owner().SetLocalPosition({std::clamp(moved.x, -reach.x, reach.x), std::clamp(moved.y, -reach.y, reach.y)});
}

void RidaQuestion::Build() {
    const Ui::Nodes parts{
        Ui::Label{.ref = &_jobLabel, .style = Theme::Muted, .align = Ui::TextAlign::Center},
        Ui::Embed(&_imageScroll).Height(PictureHeight),
        Ui::Label{.ref = &_descriptionLabel, .style = Theme::Title.WithSize(21), .align = Ui::TextAlign::Center},
    };
    Ui::Build(*this, Ui::Column{.gap = Theme::Gap, .children = parts});
}

// Takes the base controller, so both kinds of question use this one view. As long as the sprite is
// null, the scroll keeps its spinner up.
void RidaQuestion::Setup(RidaQuestionPageController& controller) {
    Bind(_jobLabel, controller.JobLabel());
    Bind(_descriptionLabel, controller.JobDescription());
    Watch(controller.JobSprite(), [this](const Engine::Sprite& sprite) { _imageScroll->SetSprite(sprite); });
}

void RidaStartPage::Build() {
    const Ui::Nodes middle{
        Burst(&_particleEngine, TicketPicture),
        Theme::Centered({}, Theme::Display.WithSize(30), &_titleLabel),
        Theme::Centered({}, Theme::Muted.WithSize(16), &_messageLabel),
    };
    // No handle is kept for this button, since it starts enabled and the page never changes that.
    const Ui::Node start = Ui::Embed<RidaButton>(
        nullptr, RidaButton::ButtonType::Submit, Tr("rida.start"), Call(&RidaStartPageController::StartButtonTapped));
    Ui::Build(*this, Page(&_header, middle, start, "RidaStartPage"));
}

void RidaStartPage::BindPage() {
    _header->Setup(Controller().HeaderController());
    Bind(_titleLabel, Controller().PageTitle());
    Bind(_messageLabel, Controller().PageMessage());
    _particleEngine->Setup(Controller().ParticleEngineController(), SpritesOf(TicketPicture));
}

// The animation moves only by the time passed in here. The particle controller was built on the
// same animation, so the burst depends on this call too. The check covers frames in which the page
// has no controller yet.
void RidaStartPage::Update() {
    if (HasController()) Controller().Animation().Update(Engine::Time::Delta());
}

void RidaImagePage::Build() {
    // The callbacks look the controller up when tapped, so building the page does not need one.
    const Ui::Nodes answers{
        Ui::Embed(
            &_noButton, RidaButton::ButtonType::No, Tr("rida.no"), [this] { Controller().SubmitBooleanData(false); }),
        Ui::Embed(
            &_yesButton, RidaButton::ButtonType::Yes, Tr("rida.yes"), [this] { Controller().SubmitBooleanData(true); }),
    };
    Ui::Build(*this,
        Page(&_header, {Ui::Embed(&_question)}, Ui::Grid{.gap = Theme::Gap, .children = answers}, "RidaImagePage"));
}

void RidaImagePage::BindPage() {
    _header->Setup(Controller().HeaderController());
    _question->Setup(Controller());
    // Both answers wait for the picture. SubmitBooleanData checks only that the page is showing,
    // so it is the disabled buttons that hold back an answer to an unseen picture.
    Watch(Controller().HasLoadedImage(), [this](bool loaded) {
        _noButton->SetEnabled(loaded);
        _yesButton->SetEnabled(loaded);
    });
}

void RidaNumberEntryPage::Build() {
    const Ui::Input input{
        .ref = &_input,
        .maxLength = 12,
        .onChanged =
            [this](const std::string& text) {
                // Text may change while the page has no controller or is inactive, and such
                // changes are not validated. Twelve digits fit the field but can exceed an int:
                // "999999999999" is refused by ParseInput, and Submit stays disabled.
                if (HasController() && Owner().IsActiveInHierarchy()) Controller().ValidateInput(text);
            },
    };
    const Ui::Nodes middle{
        Ui::Embed(&_question),
        Ui::Label{.ref = &_placeholderLabel, .style = Theme::Muted},
        Theme::Field(input),
    };
    // The text is parsed again at the tap rather than kept from validation. ParseResult turns
    // unreadable text into 0, so the button must be disabled for such text, or that 0 would be
    // sent as an answer.
    const Ui::Node submit = Ui::Embed(&_submitButton, RidaButton::ButtonType::Submit, Tr("rida.submit"),
        [this] { Controller().SubmitNumberData(RidaNumberEntryPageController::ParseResult(_input->Text())); });
    Ui::Build(*this, Page(&_header, middle, submit, "RidaNumberEntryPage"));
}

void RidaNumberEntryPage::BindPage() {
    _header->Setup(Controller().HeaderController());
    _question->Setup(Controller());
    Bind(_placeholderLabel, Controller().NumberInputPlaceholder());
    Watch(Controller().CanSubmit(), [this](bool canSubmit) { _submitButton->SetEnabled(canSubmit); });
}

void RidaFinishPage::Build() {
    // The three figures share one place in the column, and BindPage activates the one that fits
    // the result.
    const Ui::Nodes figure{
        Burst(&_successParticleEngine, TicketPicture).Ref(&_successContainer),
        Burst(&_failureParticleEngine, FailedPicture).Ref(&_failureContainer),
        // The busy indicator shows while the answers travel.
        Ui::Box{}.Height(300).Ref(&_waitingSpace),
    };
    const Ui::Nodes middle{
        Ui::Column{.children = figure},
        Theme::Centered({}, Theme::Display.WithSize(30), &_titleLabel),
        Theme::Centered({}, Theme::Muted.WithSize(16), &_messageLabel),
    };
    const Ui::Node close = Ui::Embed(&_submitButton, RidaButton::ButtonType::Submit, Tr("rida.close"),
        Call(&RidaFinishPageController::FinishButtonTapped));
    Ui::Build(*this, Page(&_header, middle, close, "RidaFinishPage"));
}

void RidaFinishPage::BindPage() {
    _header->Setup(Controller().HeaderController());
    Bind(_titleLabel, Controller().PageTitle());
    Bind(_messageLabel, Controller().PageMessage());
    _successParticleEngine->Setup(Controller().SuccessParticleEngineController(), SpritesOf(TicketPicture));
    _failureParticleEngine->Setup(Controller().FailureParticleEngineController(), SpritesOf(FailedPicture));
    // Each result activates exactly one of the three, so the column keeps the height of a single
    // figure.
    Watch(Controller().FinishResult(), [this](Result result) {
        _successContainer->SetActive(result == Result::Success);
        _failureContainer->SetActive(result == Result::Failure);
        _waitingSpace->SetActive(result == Result::Waiting);
    });
    // Failure enables the button just as success does, so the player can leave after either
    // verdict.
    Watch(Controller().CanCloseWizard(), [this](bool canClose) { _submitButton->SetEnabled(canClose); });
}

// Both bursts were built on this one animation, so a single call advances whichever of them is
// visible.
void RidaFinishPage::Update() {
    if (HasController()) Controller().Animation().Update(Engine::Time::Delta());
}

// Each line pairs a controller type with the view that shows it. A new kind of page needs its own
// pair here, or nothing is created for it.
void RidaPageFactory::CreatePage(const std::shared_ptr<RidaPageControllerBase>& controller, Engine::Object& parent) {
    ViewFactory<RidaPageControllerBase>()
        .Shows<RidaStartPageController, RidaStartPage>()
        .Shows<RidaImagePageController, RidaImagePage>()
        .Shows<RidaNumberEntryPageController, RidaNumberEntryPage>()
        .Shows<RidaFinishPageController, RidaFinishPage>()
        .Create(controller, parent);
}

} // namespace Orvak::Pelto::UI
