#pragma once

#include "Base/Geometry.h"
#include "Engine/Graphics/Picture.h"

#include <filesystem>
#include <memory>
#include <unordered_map>

namespace Orvak::Engine {

/// One weight of the typeface. Measures are in ems, so they are the same at every size.
class Font final {
public:
    static constexpr float LineHeight = 1.25f;
    static constexpr float Baseline = 0.975f; ///< Below the top of a line; it centres the capitals.

    /// Stands for what is invalid or not in the font. The painter draws it as a hollow box.
    static constexpr char32_t Replacement = U'\uFFFD';
    static constexpr float ReplacementAdvance = 0.7f;

    struct Bitmap {
        Picture picture; ///< White, with an empty margin of one pixel.
        Vec2 origin;     ///< The bottom left of the picture, from the pen's position.
    };

    /// Throws if the font file is not beside the program.
    static Font& Get(bool bold);

    explicit Font(const std::filesystem::path& file);
    ~Font();

    [[nodiscard]] bool Has(char32_t character) const;
    float Advance(char32_t character);
    float Kerning(char32_t left, char32_t right);

    /// The glyph for an em of `size` pixels or, if `outline` is positive, a stroke of that radius along its edge.
    Bitmap Rasterize(char32_t character, int size, int outline);

private:
    struct Faces;

    [[nodiscard]] float Width(const std::string& text) const;

    std::unique_ptr<Faces> _faces;
    std::unordered_map<char32_t, float> _advances;
    std::unordered_map<std::uint64_t, float> _kernings;
};

} // namespace Orvak::Engine
