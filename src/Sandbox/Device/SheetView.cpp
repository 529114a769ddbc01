/*
 * Draws the phone's current sheet as a panel over the game. Refresh replaces the view as a whole:
 * it destroys the previous canvas and, if a sheet is current, embeds a new SheetView in a fresh
 * one. OnCreated builds the panel once; Update then fades in the backdrop and swaps the countdown
 * for the choices when the lock runs out. Taps and the back button are passed on to Sheets, which
 * holds the actual state.
 */
#include "Sandbox/Device/SheetView.h"

#include "Base/Runtime.h"
#include "Base/Text.h"
#include "Engine/Scene/Application.h"
#include "Engine/Scene/Time.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/Ui.h"
#include "Sandbox/Device/Sheets.h"

namespace Orvak::Sandbox {
namespace {

constexpr int AboveEverything = 1'000'000;
constexpr Vec2 SmallestCanvas{390, 700};
constexpr float FadeSeconds = 0.15f;
constexpr std::size_t LongestProminentQuote = 12;

constexpr Color Paper = Color::Rgb(0xFAFAFC);
constexpr Color Well = Color::Rgb(0xECEEF3);
constexpr Color Ink = Color::Rgb(0x1D2130);
constexpr Color Faint = Color::Rgb(0x5F6678);
constexpr Color Accent = Color::Rgb(0x2F5FD0);
constexpr Color Marker = Color::Rgb(0xFFD54A);

constexpr Engine::TextStyle Title{.size = 22, .bold = true, .color = Ink};
constexpr Engine::TextStyle Strong{.size = 16, .bold = true, .color = Ink};
constexpr Engine::TextStyle Body{.size = 15, .color = Faint};
constexpr Engine::TextStyle Small{.size = 13, .color = Faint};

// Keeps the canvas between calls of Refresh. Being a type of its own, it gives the runtime's
// singleton lookup a distinct key.
struct ShownSheet {
    Engine::Handle<Engine::Object> canvas;
};

/// Nothing for an empty text.
Ui::Node Words(const std::string& text, const Engine::TextStyle& style) {
    if (text.empty()) return {};
    // Markup is off, so that messages and links appear literally, whatever characters they
    // contain.
    return Ui::Label{.text = text, .style = style, .maxLines = 6, .markup = false};
}

Ui::Node Header(const std::string& app) {
    return Ui::Row{.children = {
                       Words(app, Small.WithBold()).Grow(),
                       Words("Sandbox", Small.WithBold().WithColor(Ink))
                           .Padding({10, 3})
                           .Background({.color = Marker, .radius = 12}),
                   }};
}

Ui::Node Illustration(const std::string& png) {
    if (png.empty()) return {};
    const auto sprite = Engine::Sprite::Decode(png);
    return Ui::Image{.sprite = sprite, .radius = 12}.Height(190);
}

Ui::Node Quote(const std::string& text) {
    if (text.empty()) return {};
    // The length is in bytes: a code of 12 ASCII characters is shown large and centred, one of 13
    // small and to the left.
    const bool isProminent = text.size() <= LongestProminentQuote;
    const Ui::Label label{
        .text = text,
        .style = isProminent ? Title : Small.WithColor(Ink),
        .align = isProminent ? Ui::TextAlign::Center : Ui::TextAlign::Left,
        .maxLines = 8,
        .markup = false,
    };
    return label.Padding(14).Background({.color = Well, .radius = 12});
}

Ui::Node Button(const std::string& label, Color fill, Color ink, std::function<void()> onTap) {
    const Ui::Button button{
        .onTap = std::move(onTap),
        .style = {.color = fill, .radius = 24},
        .children = {Words(label, Strong.WithColor(ink))},
    };
    return button.Height(48);
}

Ui::Node ListRow(const Sheet::Choice& choice, std::function<void()> onTap) {
    const Ui::Box monogram{
        .align = Ui::Align::Center,
        .children = {Words(Text::Utf16Truncate(choice.label, 1), Strong.WithColor(Colors::White))},
    };
    const Ui::Row row{
        .padding = 10,
        .gap = 12,
        .children =
            {
                monogram.Size(40).Background({.color = Accent, .radius = 20}),
                Ui::Column{.children = {Words(choice.label, Strong), Words(choice.detail, Small)}}.Grow(),
            },
    };
    return row.Background({.color = Well, .radius = 14}).OnTap(std::move(onTap));
}

} // namespace

void SheetView::Refresh(Sheets& sheets) {
    // Without an application no view is made, but Sheets keeps its state.
    if (!Engine::Application::Exists()) return;
    auto& shown = Runtime::Current().Singleton<ShownSheet>().canvas;
    // Emptied here, so the stored handle does not go on naming the old canvas when no new sheet
    // follows.
    if (const auto previous = std::exchange(shown, nullptr)) {
        previous->SetActive(false);
        previous->Destroy();
    }
    if (sheets.Current()) {
        const Vec2 screen = Engine::Screen::Current().size;
        // The smaller ratio wins, so the smallest canvas fits both ways. A screen of 1170 by 1400
        // gives min(3, 2) = 2, which leaves 585 by 700 units.
        const float scale = std::min(screen.x / SmallestCanvas.x, screen.y / SmallestCanvas.y);
        shown = &Ui::Canvas::Create("SandboxSheet", AboveEverything, scale).Owner();
        // A scene change must not remove the canvas while the sheet still waits for an answer.
        shown->KeepAcrossScenes();
        // `std::ref` hands the view the Sheets itself, so it reads the live lock time and answers
        // the real sheet.
        Ui::Append(*shown, Ui::Embed<SheetView>(nullptr, std::ref(sheets)).Fill());
    }
    // Runs with or without a sheet, so that closing the last one uncovers the application again.
    Engine::Application::Current().SetCovered(sheets.Current() != nullptr);
}

void SheetView::OnCreated() {
    // Refresh creates a view only while a sheet is current, so the pointer is not null here.
    const Sheet& sheet = *_sheets.Current();
    const auto dismiss = [this] {
        // Without this check, a late call from a view that has stopped could dismiss the sheet
        // that came after it.
        if (IsRunning()) _sheets.Dismiss();
    };
    const Ui::Label countdown{.ref = &_countdown, .style = Strong.WithColor(Faint)};
    const Ui::Column panel{
        .padding = {24, 20, 24, 28},
        .gap = 12,
        .children =
            {
                Header(sheet.app),
                Ui::Column{.gap = 4, .children = {Words(sheet.title, Title), Words(sheet.text, Body)}},
                Illustration(sheet.picture),
                Quote(sheet.quote),
                Choices(),
                Ui::Box{.align = Ui::Align::Center, .children = {countdown}}.Height(48).Ref(&_wait),
                Button(sheet.dismiss, Colors::Clear, Accent, dismiss).Named("SandboxDismiss"),
            },
    };
    Ui::Build(*this, Ui::Box{.children =
                                 {
                                     Ui::Shape{.style = {.color = Colors::Black.WithAlpha(0.55f)}}.Ref(&_scrim),
                                     panel.Background({.color = Paper, .radius = {24, 0}}).Dock(Ui::At::Bottom),
                                 }}
                         .BlocksTouches());
    // The back button acts like the dismiss button. The connection is kept in a member, so it
    // lasts beyond this method.
    _back = Engine::Application::Current().BackWhileCovered.Connect(dismiss);
    // Sets the opacity, the countdown and the visible parts before the first regular update. It
    // has to follow Build, which fills the references it uses.
    Update();
}

void SheetView::Update() {
    // Unscaled time lets the fade go on while the game's own time is slowed or stopped.
    _age += Engine::Time::UnscaledDelta();
    _scrim->SetOpacity(std::min(1.0f, _age / FadeSeconds));

    // Rounded up, so 2.1 seconds read as 3 and zero appears only when the lock is really over.
    const auto secondsLeft = std::chrono::ceil<std::chrono::seconds>(_sheets.TimeLocked()).count();
    _countdown->SetText(fmt::format("Ends in {}", secondsLeft));
    _wait->SetActive(secondsLeft > 0);
    // Stays hidden for a sheet without choices, which leaves just the dismiss button.
    _choices->SetActive(secondsLeft == 0 && !_choices->Children().empty());
}

Ui::Node SheetView::Choices() {
    Ui::Column column{.gap = 8};
    for (const Sheet::Choice& choice : _sheets.Current()->choices) {
        // The label is copied, so the handler does not depend on the loop's reference into the
        // sheet.
        const auto choose = [this, label = choice.label] { _sheets.Choose(label); };
        // Only a first choice without a detail gets the accent colour; a detail makes a list row
        // at any position. A plain "Deny" after a list of people is therefore a quiet button.
        const bool isFirst = column.children.empty();
        column.children.push_back(
            choice.detail.empty() ? Button(choice.label, isFirst ? Accent : Well, isFirst ? Colors::White : Ink, choose)
                                  : ListRow(choice, choose));
    }
    return column.Ref(&_choices);
}

} // namespace Orvak::Sandbox
