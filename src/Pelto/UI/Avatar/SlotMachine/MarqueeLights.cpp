/*
 * Draws a ring of bulbs whose brightness is worked out afresh for each frame from the bulb's
 * number, the mood and the time. Update advances the time and ends the winning mood, Brightness
 * turns it into a value from 0 to 1, and Draw applies that to the places from BulbPlaces. No bulb
 * keeps any state of its own.
 */
#include "Pelto/UI/Avatar/SlotMachine/MarqueeLights.h"

#include "Engine/Graphics/Painter.h"
#include "Engine/Scene/Time.h"
#include "Pelto/Core/PeltoSwatch.h"

namespace Orvak::Pelto::Avatar {
namespace {

constexpr float BulbSpacing = 25;
constexpr float BulbSize = 7;
constexpr float GlowSize = 30;
constexpr float WaveLength = 4; // In bulbs.
constexpr float WinSeconds = 2.4f;

/// The bulbs of a rounded rectangle, counter-clockwise: one in each corner and the rest evenly between.
std::vector<Vec2> BulbPlaces(const Rect& rect, float cornerRadius) {
    const Vec2 corners[] = {rect.Min(), {rect.Max().x, rect.y}, rect.Max(), {rect.x, rect.Max().y}};
    // The 45° point of a rounded corner lies this far in from both edges. A radius of 18 gives
    // about 5.3.
    const float cornerInset = cornerRadius * (1 - std::sqrt(0.5f));
    std::vector<Vec2> places;
    for (int side = 0; side < 4; ++side) {
        const Vec2 from = corners[side];
        const Vec2 to = corners[(side + 1) % 4];
        const Vec2 along = (to - from).Normalized();
        places.push_back(from + (along + Vec2{-along.y, along.x}) * cornerInset);

        // Even counts on all sides make a whole number of waves.
        const int count = 2 * static_cast<int>(std::round(Distance(from, to) / BulbSpacing / 2));
        for (int bulb = 1; bulb < count; ++bulb) {
            places.push_back(Lerp(from, to, static_cast<float>(bulb) / static_cast<float>(count)));
        }
    }
    return places;
}

} // namespace

void MarqueeLights::SetMood(Mood mood) {
    _mood = mood;
    // The restart matters for `Won`, whose blinking and end are both timed from here.
    _secondsInMood = 0;
}

void MarqueeLights::Update() {
    const float bulbsPerSecond = _mood == Mood::Spinning ? 12 : 3;
    // Wrapping at one wave length doesn't show, because the cosine repeats there.
    _phase = std::fmod(_phase + bulbsPerSecond * Engine::Time::Delta(), WaveLength);
    _secondsInMood += Engine::Time::Delta();
    if (_mood == Mood::Won && _secondsInMood > WinSeconds) SetMood(Mood::Idle);
}

float MarqueeLights::Brightness(int bulb) const {
    const auto place = static_cast<float>(bulb);
    // Idle and spinning bulbs form a travelling wave: at phase 0, bulbs 0 to 3 have brightness 1,
    // 0.5, 0 and 0.5. After a win, neighbours are half a turn apart and so blink in alternation,
    // 2.5 times a second. The 2.4 seconds hold 6 full blinks.
    const float turns = _mood == Mood::Won ? place / 2 + _secondsInMood * 2.5f : (place + _phase) / WaveLength;
    return 0.5f + 0.5f * std::cos(2 * Pi * turns);
}

void MarqueeLights::Draw(Engine::Painter& painter) {
    const std::vector<Vec2> places = BulbPlaces(Element().LocalRect(), _cornerRadius);
    // The glows come first, so that each kind is drawn in one batch.
    for (int bulb = 0; const Vec2 place : places) {
        const Color color = PeltoSwatch::BrandYellow.WithAlpha(0.85f * Brightness(bulb++));
        painter.DrawSprite(_glow, Rect::Around(place, {GlowSize, GlowSize}), color);
    }
    for (int bulb = 0; const Vec2 place : places) {
        const Color color = Lerp(PeltoSwatch::OrangeDark20, PeltoSwatch::YellowLight20, Brightness(bulb++));
        painter.DrawShape(Rect::Around(place, {BulbSize, BulbSize}), {.color = color, .radius = BulbSize});
    }
}

} // namespace Orvak::Pelto::Avatar
