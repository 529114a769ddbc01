/*
 * Turns the text of an SVG into a sprite source that can be rasterised at many sizes. The root tag
 * is found first, and its attributes give the sprite's measures. A wanted scale is rounded to a
 * whole level, so that nearby scales share a picture; making it turns the level back into a scale
 * and writes that size into a copy of the text.
 */
#include "Engine/Graphics/Detail/Sdl.h"
#include "Engine/Graphics/Detail/SpriteSource.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <cctype>
#include <charconv>

namespace Orvak::Engine {
namespace {

constexpr float LargestSide = 4096;
constexpr float SmallestSide = 12;

/// The value of an attribute of `tag`; empty if it has none.
std::string_view Attribute(std::string_view tag, std::string_view name) {
    // The search starts at 1 so that `tag[at - 1]` exists. Asking for a space there keeps `width`
    // from matching inside `stroke-width`.
    for (std::size_t at = tag.find(name, 1); at != std::string_view::npos; at = tag.find(name, at + 1)) {
        const std::string_view rest = tag.substr(at + name.size());
        if (!std::isspace(static_cast<unsigned char>(tag[at - 1])) || rest.size() < 2 || rest[0] != '=') continue;
        return rest.substr(2, rest.find(rest[1], 2) - 2);
    }
    return {};
}

// What is no number is skipped a character at a time, so `12px` gives 12 and `0, 0, 24, 24` gives
// four numbers. A percentage gives none.
std::vector<float> Numbers(std::string_view text) {
    std::vector<float> numbers;
    if (text.ends_with('%')) return numbers;
    for (const char *next = text.data(), *end = next + text.size(); next < end;) {
        float number = 0;
        const auto result = std::from_chars(next, end, number);
        if (result.ec == std::errc{} && std::isfinite(number)) numbers.push_back(number);
        next = std::max(result.ptr, next + 1);
    }
    return numbers;
}

/// Each level is larger than the one before by the square root of two.
class SvgSource final : public SpriteSource {
public:
    SvgSource(std::string_view text, std::size_t rootStart, std::size_t rootEnd) : _text(text), _rootEnd(rootEnd) {
        const std::string_view root = text.substr(rootStart, rootEnd - rootStart);
        if (const auto n = Numbers(Attribute(root, "viewBox")); n.size() == 4) _viewBox = {n[0], n[1], n[2], n[3]};
        size = _viewBox.Size();
        if (const auto n = Numbers(Attribute(root, "width")); n.size() == 1) size.x = n[0];
        if (const auto n = Numbers(Attribute(root, "height")); n.size() == 1) size.y = n[0];
        if (_viewBox.IsEmpty()) _viewBox = {0, 0, size.x, size.y};
        if (const auto n = Numbers(Attribute(root, "data-pivot")); n.size() == 2) pivot = {n[0], n[1]};
        if (const auto n = Numbers(Attribute(root, "data-border")); n.size() == 4) border = {n[0], n[1], n[2], n[3]};
        // The cache multiplies the wanted scale by this, so at 0.5 a sprite drawn at scale 2 asks
        // for level 0.
        if (const auto n = Numbers(Attribute(root, "data-detail")); n.size() == 1 && n[0] > 0) {
            detail = std::min(n[0], 1.0f);
        }
    }

    [[nodiscard]] int LevelFor(float pixelsPerSpritePixel) const override {
        const float side = std::max(size.x, size.y);
        const float scale = std::clamp(pixelsPerSpritePixel, SmallestSide / side, LargestSide / side);
        constexpr float ToleratedStretch = 0.05f;
        // Level n stands for the scale 2^(n/2), and rounding goes up: scale 3 gives 3.17 - 0.05,
        // hence level 4, which is made at scale 4. The tolerance leaves scale 1.01 at level 0.
        return static_cast<int>(std::ceil(2 * std::log2(scale) - ToleratedStretch));
    }

    [[nodiscard]] Picture Rasterize(int level) const override {
        // Rounding up in `LevelFor` can overshoot the largest side, so the cap is applied again
        // here.
        const float scale = std::min(std::exp2(static_cast<float>(level) / 2), LargestSide / std::max(size.x, size.y));
        // Later attributes win. Stretching to whole pixels leaves no half-covered row at the edge of a backdrop.
        std::string sized = _text;
        sized.insert(
            _rootEnd, fmt::format(R"( width="{}" height="{}" viewBox="{} {} {} {}" preserveAspectRatio="none")",
                          std::ceil(size.x * scale), std::ceil(size.y * scale), _viewBox.x, _viewBox.y, _viewBox.width,
                          _viewBox.height));
        SDL_RWops* stream = SDL_RWFromConstMem(sized.data(), static_cast<int>(sized.size()));
        SdlPtr<SDL_Surface> surface(IMG_LoadSVG_RW(stream));
        SDL_RWclose(stream);
        return ToPicture(std::move(surface));
    }

    [[nodiscard]] std::string_view Contents() const override { return _text; }

private:
    std::string _text;
    std::size_t _rootEnd;
    Rect _viewBox;
};

} // namespace

std::shared_ptr<SpriteSource> SpriteSource::FromSvg(std::string_view text) {
    const std::size_t start = text.find("<svg");
    // Without a `<svg`, `start` is npos and this search fails too, so one test covers both.
    const std::size_t end = text.find('>', start);
    if (end == std::string_view::npos) return nullptr;
    // In a root that closes itself with `/>`, new attributes have to go before the slash.
    auto source = std::make_shared<SvgSource>(text, start, text[end - 1] == '/' ? end - 1 : end);
    return source->size.x > 0 && source->size.y > 0 ? source : nullptr;
}

} // namespace Orvak::Engine
