/*
 * Builds one picture for each illustration, keeps one of them active, and animates the object that
 * holds them all. ShowObject sets the progress back to 0, and Update then carries it to 1 and
 * turns it into a scale. The rocking follows the engine's clock instead, so a change of picture
 * does not interrupt it.
 */
#include "Game/Tutorial/ObjectHolder.h"

#include "Engine/Scene/Time.h"
#include "Game/Theme/Theme.h"
#include "Pelto/UI/Animation/Easing.h"

namespace Orvak::Velmora {
namespace {

// In the order of TutorialObjectType, whose values index the pictures built from these names.
constexpr std::array IllustrationNames{"Drink", "Tickets", "Phone"};
constexpr float IllustrationSize = 170;

constexpr float RotationAnimationSpeed = 2; // Radians of the swing's phase a second.
constexpr float MaxRotation = 5;            // Degrees.
constexpr float MinScale = 0.4f;
// Progress a second: a full run from 0 to 1 takes 1 / 0.6, or about 1.7 seconds.
constexpr float ShowAnimationSpeed = 0.6f;

} // namespace

void ObjectHolder::OnCreated() {
    Ui::Nodes pictures;
    for (std::size_t i = 0; i < _illustrations.size(); ++i) {
        const std::string name = IllustrationNames[i];
        pictures.push_back(Theme::Picture("Tutorial/" + name, IllustrationSize).Ref(&_illustrations[i]).Named(name));
    }
    Ui::Build(*this, Ui::Box{.children = pictures});
    // Not ShowObject, so the progress stays at 1 and the first picture does not spring up by
    // itself.
    SetVisibleObject(TutorialObjectType::Drink);
}

void ObjectHolder::SetVisibleObject(TutorialObjectType type) {
    for (std::size_t i = 0; i < _illustrations.size(); ++i)
        _illustrations[i]->SetActive(i == static_cast<std::size_t>(type));
}

void ObjectHolder::ShowObject(TutorialObjectType type) {
    _scaleAnimationProgress = 0;
    SetVisibleObject(type);
}

void ObjectHolder::Update() {
    _scaleAnimationProgress = Clamp01(_scaleAnimationProgress + Engine::Time::Delta() * ShowAnimationSpeed);
    // The elastic curve swings past 1 before it settles. The clamp cuts that off, so the scale
    // stays between 0.4 and 1; an eased value of 0.5 gives 0.7.
    const float eased = Clamp01(Pelto::UI::Easing::Elastic::Out(_scaleAnimationProgress));
    Owner().SetScale(std::lerp(MinScale, 1.0f, eased));
    Owner().SetRotation(
        MaxRotation * static_cast<float>(std::sin(Engine::Time::SinceStart() * RotationAnimationSpeed)));
}

} // namespace Orvak::Velmora
