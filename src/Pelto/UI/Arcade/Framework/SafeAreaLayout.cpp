/*
 * Fits elements to the screen and to the edges that the device covers. The base lays out on
 * creation, then compares fresh metrics with the last ones on each update and lays out again if
 * they differ. The subclasses just write sizes or padding into the placement.
 */
#include "Pelto/UI/Arcade/Framework/SafeAreaLayout.h"

#include "Engine/Scene/Screen.h"
#include "Pelto/UI/Helpers/Scalers.h"
#include "Pelto/UI/InterfaceConstants.h"

namespace Orvak::Pelto::UI::Arcade {

SafeAreaMetrics SafeAreaMetrics::Current() {
    const Engine::Screen& screen = Engine::Screen::Current();
    const float scale = LogicalPixelsCanvasScaler::CalculateCanvasScaleFactor();
    const Insets& unsafe = screen.unsafeInsets;
    // Physical pixels become logical ones: 1200 at a scale of 3 are 400.
    return {
        screen.size / scale, {unsafe.left / scale, unsafe.top / scale, unsafe.right / scale, unsafe.bottom / scale}};
}

float SafeAreaMetrics::TopInset() const {
    // An inset of 44 pushes the bar down by 28, one of 10 not at all.
    return std::max(0.0f, unsafe.top - MaxTopInsetOverlap);
}

float SafeAreaMetrics::HeaderHeight() const {
    return TopInset() + InterfaceConstants::GameBarHeight;
}

void SafeAreaLayout::Refresh() {
    _lastSeen = SafeAreaMetrics::Current();
    LayOut(Ui::Element::Of(Owner()).Place(), _lastSeen);
}

void SafeAreaLayout::Update() {
    if (SafeAreaMetrics::Current() != _lastSeen) Refresh();
}

void ArcadeSafeHeader::LayOut(Ui::Placement& placement, const SafeAreaMetrics& metrics) {
    placement.height = metrics.HeaderHeight();
    placement.padding = {metrics.unsafe.left, metrics.TopInset(), metrics.unsafe.right, 0};
}

void ArcadeSafeContents::LayOut(Ui::Placement& placement, const SafeAreaMetrics& metrics) {
    // The bottom stays 0, because a separate footer spacer makes room there.
    placement.padding = {metrics.unsafe.left, metrics.HeaderHeight(), metrics.unsafe.right, 0};
}

void ArcadeSafeTopPadding::LayOut(Ui::Placement& placement, const SafeAreaMetrics& metrics) {
    placement.minSize.y = metrics.unsafe.top;
}

void SafeAreaSpacer::SetExtraPadding(float padding) {
    _extraPadding = padding;
    // `Update` reacts to changed metrics alone, so new padding has to be laid out here.
    Refresh();
}

void ArcadePinnedHeader::LayOut(Ui::Placement& placement, const SafeAreaMetrics& metrics) {
    placement.minSize.y = metrics.HeaderHeight() + _extraPadding;
}

void ArcadeSafeFooter::LayOut(Ui::Placement& placement, const SafeAreaMetrics& metrics) {
    placement.minSize.y = metrics.unsafe.bottom + _extraPadding;
}

} // namespace Orvak::Pelto::UI::Arcade
