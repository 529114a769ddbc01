#include "Engine/Graphics/Detail/SpriteSource.h"

namespace Orvak::Engine {
namespace {

/// The mean of the pixels of `picture` from (left, bottom) over a square of `side`, weighted by their alpha.
Color Average(const Picture& picture, int left, int bottom, int side) {
    Color sum;
    float count = 0;
    for (int y = std::max(bottom, 0); y < std::min(bottom + side, picture.Height()); ++y) {
        for (int x = std::max(left, 0); x < std::min(left + side, picture.Width()); ++x) {
            const Color pixel = picture.Pixel(x, y);
            sum = sum + pixel.WithAlpha(1) * pixel.a;
            ++count;
        }
    }
    return sum.a > 0 ? (sum * (1 / sum.a)).WithAlpha(sum.a / count) : sum;
}

Picture Shrunk(const Picture& picture, int factor) {
    Picture result((picture.Width() + factor - 1) / factor, (picture.Height() + factor - 1) / factor);
    for (int y = 0; y < result.Height(); ++y) {
        for (int x = 0; x < result.Width(); ++x)
            result.SetPixel(x, y, Average(picture, x * factor, y * factor, factor));
    }
    return result;
}

/// Smooth scaling mixes in the colour of invisible pixels, which would draw a dark fringe around the visible ones.
void ColorInvisiblePixels(Picture& picture) {
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            if (picture.Pixel(x, y).a == 0) picture.SetPixel(x, y, Average(picture, x - 1, y - 1, 3).WithAlpha(0));
        }
    }
}

/// Level 0 is the picture itself, and each level below it is half as large.
class BitmapSource final : public SpriteSource {
public:
    explicit BitmapSource(Picture picture) : _picture(std::move(picture)) {
        size = {static_cast<float>(_picture.Width()), static_cast<float>(_picture.Height())};
    }

    [[nodiscard]] int LevelFor(float pixelsPerSpritePixel) const override {
        return static_cast<int>(std::ceil(std::log2(std::clamp(pixelsPerSpritePixel, 1.0f / 64, 1.0f))));
    }

    [[nodiscard]] Picture Rasterize(int level) const override {
        Picture result = level == 0 ? _picture : Shrunk(_picture, 1 << -level);
        ColorInvisiblePixels(result);
        return result;
    }

private:
    Picture _picture;
};

} // namespace

std::shared_ptr<SpriteSource> SpriteSource::FromPicture(Picture picture) {
    return picture.IsEmpty() ? nullptr : std::make_shared<BitmapSource>(std::move(picture));
}

} // namespace Orvak::Engine
