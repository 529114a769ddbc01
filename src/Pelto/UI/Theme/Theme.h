#pragma once

#include "Engine/Ui/Ui.h"
#include "Pelto/Core/PeltoSwatch.h"

/// The one look of the SDK's screens: black, with dark rounded cards and white text. Sizes are logical pixels.
namespace Orvak::Pelto::UI::Theme {

// Surfaces, from the back to the front.
inline constexpr Color Backdrop = PeltoSwatch::GreyBlack;
inline constexpr Color Surface = PeltoSwatch::Grey90;
inline constexpr Color Raised = PeltoSwatch::Grey80;
inline constexpr Color Scrim = PeltoSwatch::Darken70;
inline constexpr Color Hairline = PeltoSwatch::Lighten90;

inline constexpr Color Ink = PeltoSwatch::GreyWhite;
inline constexpr Color MutedInk = PeltoSwatch::Grey30;
inline constexpr Color FaintInk = PeltoSwatch::Grey40;

inline constexpr Color Accent = PeltoSwatch::BrandBlue;
inline constexpr Color Good = PeltoSwatch::BrandGreen;
inline constexpr Color Bad = PeltoSwatch::RidaRed;
inline constexpr Color Tickets = PeltoSwatch::BrandPurple;
inline constexpr Color Sats = PeltoSwatch::BrandOrange;
inline constexpr Color Bolts = PeltoSwatch::BrandYellow;
inline constexpr Color Cubes = PeltoSwatch::BrandPink;
inline constexpr Color Vip = PeltoSwatch::BrandPink;

inline constexpr Engine::TextStyle Display{.size = 36, .bold = true};
inline constexpr Engine::TextStyle Title{.size = 24, .bold = true};
inline constexpr Engine::TextStyle Heading{.size = 18, .bold = true};
inline constexpr Engine::TextStyle Strong{.size = 15, .bold = true};
inline constexpr Engine::TextStyle Body{.size = 15};
inline constexpr Engine::TextStyle Muted{.size = 14, .color = MutedInk};
inline constexpr Engine::TextStyle Caption{.size = 12, .color = FaintInk};
inline constexpr Engine::TextStyle Tag{.size = 11, .bold = true};
inline constexpr Engine::TextStyle Amount{.size = 16, .bold = true};

inline constexpr float Gutter = 16; ///< Inside cards, and between them and the screen's edge.
inline constexpr float Gap = 12;
inline constexpr float SmallGap = 6;
inline constexpr float Radius = 16;
inline constexpr float SmallRadius = 10;
inline constexpr float Round = 1000;
inline constexpr float IconSize = 24;
inline constexpr float ButtonHeight = 48;

inline constexpr Engine::ShapeStyle CardLook{.color = Surface, .radius = Radius};
inline constexpr Engine::ShapeStyle DialogLook{.color = Surface,
    .radius = 24,
    .borderWidth = 1,
    .borderColor = Hairline,
    .shadow = {PeltoSwatch::Darken40, {0, -8}, 24}};

/// The coloured emblems.
namespace Emblem {
inline constexpr std::string_view Ticket = "Images/Pelto/Ticket";
inline constexpr std::string_view Sats = "Images/Pelto/Sats";
inline constexpr std::string_view Bolt = "Images/Pelto/Bolt";
inline constexpr std::string_view Xp = "Images/Pelto/Xp";
inline constexpr std::string_view Cube = "Images/Pelto/Cube";
inline constexpr std::string_view Vip = "Images/Pelto/Vip";
inline constexpr std::string_view Logo = "Images/Pelto/Logo";
/// A white ring with a bright quarter, to be turned.
inline constexpr std::string_view Spinner = "Images/Pelto/Spinner";
} // namespace Emblem

/// One of the white line icons in Images/Pelto/Icons, by name.
Engine::Sprite IconSprite(std::string_view name);
Ui::Node Icon(std::string_view name, Color color = Ink, float size = IconSize, Ui::ImageRef* ref = nullptr);
/// The icon on a disc of its own colour, faded.
Ui::Node IconBadge(std::string_view name, Color color = Accent, float size = 40, Ui::ImageRef* ref = nullptr);
/// The icon with room for a finger around it. The object has the icon's name.
Ui::Node IconButton(std::string_view name, std::function<void()> onTap, Ui::ButtonRef* ref = nullptr);

/// `content`, with the gutter around it, on a card; the second form has a gradient for a highlight.
Ui::Node Card(const Ui::Node& content);
Ui::Node Card(const Ui::Node& content, Color from, Color to);

/// A column in the middle of its parent, as wide as a popup. It scrolls if it is too tall.
Ui::Node Dialog(const Ui::Nodes& content);

enum class ButtonKind { Primary, Secondary, Purchase, Premium, Danger, Quiet };

struct ButtonOptions {
    Ui::ButtonRef* ref = nullptr;
    Ui::LabelRef* label = nullptr;
    std::string text;
    ButtonKind kind = ButtonKind::Primary;
    bool small = false;
    Ui::Node icon; ///< Before the text.
    std::function<void()> onTap;
};

Ui::Node Button(const ButtonOptions& options);

/// Centred text, for a title or an explanation.
Ui::Node Centered(std::string text, const Engine::TextStyle& style, Ui::LabelRef* ref = nullptr);

/// An emblem followed by a number.
Ui::Node Figure(
    std::string_view emblem, Ui::LabelRef* ref, const Engine::TextStyle& style = Amount, std::string text = {});

/// A few words on a small pill.
Ui::Node Chip(std::string text, Color color = Accent, Ui::LabelRef* ref = nullptr);

struct RowOptions {
    std::string_view icon;
    Color color = Accent;
    std::string title;
    Ui::LabelRef* titleRef = nullptr;
    std::string subtitle;
    Ui::LabelRef* subtitleRef = nullptr;
    Ui::Node trailing; ///< A chevron if there is none and the row can be tapped.
    std::function<void()> onTap;
};

/// A card with an icon, one or two lines of text and something at its end: a row of a menu.
Ui::Node MenuRow(const RowOptions& options);

/// A text field; the style of `input` is replaced by the theme's.
Ui::Node Field(Ui::Input input);

Ui::Node Divider();

/// What a list shows in place of no rows.
Ui::Node EmptyState(std::string_view icon, std::string title, std::string text = {});

} // namespace Orvak::Pelto::UI::Theme
