/*
 * Holds an image as plain bytes and converts it from PNG or JPEG and to PNG through SDL_image.
 * Pixel and SetPixel both go through Offset, which turns the bottom-left origin of the callers
 * into the top-down order of the buffer.
 */
#include "Engine/Graphics/Picture.h"

#include "Base/Geometry.h"
#include "Engine/Graphics/Detail/Sdl.h"

#include <SDL_image.h>

namespace Orvak::Engine {
namespace {

std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(std::lround(Clamp01(channel) * 255));
}

// Returning the full count tells SDL that the write succeeded.
size_t AppendToString(SDL_RWops* stream, const void* data, size_t size, size_t count) {
    static_cast<std::string*>(stream->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
    return count;
}

} // namespace

Picture::Picture(int width, int height, Color fill)
    : _width(width), _height(height), _bytes(static_cast<std::size_t>(width) * height * 4) {
    // The vector starts out zeroed, so a clear picture needs no filling.
    if (fill == Colors::Clear) return;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) SetPixel(x, y, fill);
    }
}

std::optional<Picture> Picture::Decode(std::string_view bytes) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream) return std::nullopt;
    SdlPtr<SDL_Surface> surface;
    // SDL_FALSE leaves the stream open, so that the close below is the only one, whether or not a
    // picture was read.
    if (IMG_isPNG(stream) || IMG_isJPG(stream)) surface.reset(IMG_Load_RW(stream, SDL_FALSE));
    SDL_RWclose(stream);
    Picture picture = ToPicture(std::move(surface));
    if (picture.IsEmpty()) return std::nullopt;
    return picture;
}

std::string Picture::EncodePng() const {
    std::string bytes;
    SDL_RWops stream{};
    stream.write = AppendToString;
    stream.hidden.unknown.data1 = &bytes;
    if (IsEmpty() || IMG_SavePNG_RW(ViewOf(*this).get(), &stream, SDL_FALSE) != 0) {
        ThrowSdlError("Cannot encode the picture");
    }
    return bytes;
}

Color Picture::Pixel(int x, int y) const {
    // The bounds check covers the whole buffer, not the row, so x must lie within the width.
    const auto channel = [&](int index) { return static_cast<float>(_bytes.at(Offset(x, y) + index)) / 255; };
    return {channel(0), channel(1), channel(2), channel(3)};
}

void Picture::SetPixel(int x, int y, Color color) {
    std::size_t offset = Offset(x, y);
    for (const float channel : {color.r, color.g, color.b, color.a}) _bytes.at(offset++) = ToByte(channel);
}

std::size_t Picture::Offset(int x, int y) const {
    // In a picture 10 wide and 4 high, (2, 0) is in the last stored row: (3 * 10 + 2) * 4 = 128.
    return (static_cast<std::size_t>(_height - 1 - y) * _width + x) * 4;
}

} // namespace Orvak::Engine
