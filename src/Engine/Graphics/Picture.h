#pragma once

#include "Base/Color.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Orvak::Engine {

/// Pixels in memory: four bytes each (red, green, blue, straight alpha), the top row first.
class Picture final {
public:
    Picture() = default;
    Picture(int width, int height, Color fill = Colors::Clear);

    /// Reads a PNG or JPEG file's bytes; none if they are anything else.
    static std::optional<Picture> Decode(std::string_view bytes);

    [[nodiscard]] std::string EncodePng() const;

    [[nodiscard]] int Width() const { return _width; }
    [[nodiscard]] int Height() const { return _height; }
    [[nodiscard]] bool IsEmpty() const { return _bytes.empty(); }

    /// As everywhere, (0, 0) is the bottom-left pixel.
    [[nodiscard]] Color Pixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);

    [[nodiscard]] std::span<std::uint8_t> Bytes() { return _bytes; }
    [[nodiscard]] std::span<const std::uint8_t> Bytes() const { return _bytes; }

    bool operator==(const Picture&) const = default;

private:
    [[nodiscard]] std::size_t Offset(int x, int y) const;

    int _width = 0;
    int _height = 0;
    std::vector<std::uint8_t> _bytes;
};

} // namespace Orvak::Engine
