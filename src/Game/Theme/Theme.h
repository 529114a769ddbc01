#pragma once

#include "Engine/Ui/Ui.h"

namespace Orvak::Tessarin {
class AnimatedButton;
}

/// The look of the game's screens and popups, in units of the 360 x 640 design. Pictures are named by their path below
/// assets/Images/Game.
namespace Orvak::Velmora::Theme {

using Action = std::function<void()>;
using ButtonRef = Engine::Handle<Tessarin::AnimatedButton>;

inline constexpr Color Ink = Color::Rgb(0x3B2252);
inline constexpr Color Cream = Color::Rgb(0xFFF6DF);
inline constexpr Color Brown = Color::Rgb(0x7A4A32);
inline constexpr Color Coral = Color::Rgb(0xFF6B5E);
inline constexpr Color Sun = Color::Rgb(0xFFD035);
inline constexpr Color DeepSea = Color::Rgb(0x1668B8);

/// White letters with an ink outline and shadow, legible on any picture.
constexpr Engine::TextStyle Outlined(float size, Color color = Colors::White) {
    return {
        .size = size,
        .bold = true,
        .color = color,
        .outlineWidth = 0.6f + size * 0.065f,
        .outlineColor = Ink,
        .shadowOffset = {0, -size * 0.07f},
        .shadowColor = Ink,
    };
}

// For cream panels.
inline constexpr Engine::TextStyle Heading{.size = 21, .bold = true, .color = Ink};
inline constexpr Engine::TextStyle Body{.size = 17, .bold = true, .color = Brown};
inline constexpr Engine::TextStyle Caption{.size = 12.5f, .bold = true, .color = Brown};

/// Centred, and wrapped where it must be.
Ui::Node Text(std::string text, const Engine::TextStyle& style = Body, Ui::LabelRef* ref = nullptr);
/// Centred on one line, and smaller where it must be.
Ui::Node Line(std::string text, const Engine::TextStyle& style, Ui::LabelRef* ref = nullptr);
/// `Text` for a key of the game's table.
Ui::Node Translated(std::string key, const Engine::TextStyle& style = Body);

/// The whole picture, `width` wide. An empty name leaves the image to be set later.
Ui::Node Picture(std::string_view name, float width, Ui::ImageRef* ref = nullptr);
/// A sliced picture behind `content`.
Ui::Node Panel(std::string_view name, Insets padding, const Ui::Node& content, Ui::ImageRef* ref = nullptr);
/// Covers the whole screen, behind the SDK's top bar too.
Ui::Node Backdrop(std::string_view name);
/// A centred row.
Ui::Node Row(float gap, Ui::Nodes children);
/// `subject` in front of slowly turning rays, in a space `height` high.
Ui::Node Spotlight(const Ui::Node& subject, float height, Color rays = Sun);
/// A track that `fill` fills from the left.
Ui::Node Bar(Ui::ImageRef* fill, std::string_view fillPicture = "Ui/BarFill");

/// Three empty stars, the middle one raised and larger than `size`.
Ui::Node StarArc(std::span<Ui::ImageRef, 3> stars, float size);
/// A small card with an icon above a word or a figure.
Ui::Node RewardCard(std::string_view card, const Ui::Node& icon, std::string text, Ui::LabelRef* label = nullptr);

/// Makes anything an animated button.
Ui::Node Tappable(const Ui::Node& node, Action onTap, ButtonRef* ref = nullptr);

struct ButtonOptions {
    std::string text;
    /// Green, Blue, Orange, Pink, Red, Purple, Yellow or Grey.
    std::string_view color = "Green";
    /// Shown before the text.
    std::string_view icon;
    float height = 54;
    Action onTap;

    ButtonRef* ref = nullptr;
    Ui::LabelRef* label = nullptr;
    Ui::ImageRef* image = nullptr;
    Ui::ImageRef* iconImage = nullptr;
};

Ui::Node Button(const ButtonOptions& options);
Ui::Node RoundButton(
    std::string_view color, std::string_view glyph, Action onTap, float size = 52, Ui::ImageRef* glyphImage = nullptr);
Ui::Node CloseButton(Action onTap);
/// A large round button with a caption, for the bottom of a screen.
Ui::Node MenuButton(std::string_view color, std::string_view icon, std::string caption, Action onTap);

struct DialogOptions {
    std::string title;
    Ui::LabelRef* titleLabel = nullptr;
    std::string_view ribbon = "Ui/Ribbon";
    /// Without it there is no close button.
    Action onClose;
    float width = 304;
    float padding = 26;
    float gap = 12;
    Ui::Nodes children;
};

/// A framed column under a ribbon: the body of a popup.
Ui::Node Dialog(const DialogOptions& options);

} // namespace Orvak::Velmora::Theme

namespace Orvak::Tessarin {
namespace Theme = Velmora::Theme;
}
