/*
 * Adapts elements to the room they are given. One component scales a single element down in
 * proportion when its parent changes size, and the other switches between ready-made variants when
 * its own element is resized.
 */
#include "Pelto/UI/Helpers/Fitters.h"

namespace Orvak::Pelto::UI {

void ScaleDownFitter::OnCreated() {
    const Ui::Placement& placement = Ui::Element::Of(Owner()).Placement();
    // A missing width or height becomes 0, which `Update` turns into a scale of 0 instead of
    // dividing by it.
    _maxSize = {placement.width.value_or(0), placement.height.value_or(0)};
}

void ScaleDownFitter::Update() {
    const Ui::Element* parent = Owner().Parent() ? Owner().Parent()->Element() : nullptr;
    // The optional starts empty and so differs from any size, which lets the first pass through.
    if (!parent || std::exchange(_lastParentSize, parent->Size()) == parent->Size()) return;

    const Vec2 room = parent->Size();
    // The tighter side decides: 200 x 100 in a parent of 100 x 80 gives min(1, 0.5, 0.8) = 0.5, so
    // 100 x 50.
    const float scale =
        _maxSize.x > 0 && _maxSize.y > 0 ? std::min({1.0f, room.x / _maxSize.x, room.y / _maxSize.y}) : 0;
    Ui::Placement& placement = Owner().Element()->Place();
    placement.width = _maxSize.x * scale;
    placement.height = _maxSize.y * scale;
}

void InterfaceSwitcher::OnCreated() {
    Ui::Element::Of(Owner()).Resized.Add([this] { Toggle(); });
    Toggle();
}

void InterfaceSwitcher::Toggle() {
    std::vector<InterfaceElement*> variants;
    for (const Engine::Object* child : Owner().Children())
        if (auto* variant = child->Get<InterfaceElement>()) variants.push_back(variant);
    if (variants.empty()) return;

    const auto need = [this](const InterfaceElement* variant) { return Extent(variant->MinSize()); };
    std::ranges::stable_sort(variants, std::greater(), need);
    const float room = Extent(Owner().Element()->Size());
    const auto fitting = std::ranges::find_if(variants, [&](const auto* variant) { return need(variant) <= room; });
    // The list runs from largest to smallest. With needs of 300, 200 and 100, a room of 250 shows
    // the 200 one, and a room of 50 falls back to the last.
    const InterfaceElement* shown = fitting == variants.end() ? variants.back() : *fitting;
    for (InterfaceElement* variant : variants) variant->Owner().SetActive(variant == shown);
}

} // namespace Orvak::Pelto::UI
