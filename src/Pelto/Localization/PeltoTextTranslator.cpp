/*
 * Resolves the key through Tr at creation; a missing text shows the key, and an object without a
 * LabelWidget is left alone.
 */
#include "Pelto/Localization/PeltoTextTranslator.h"

#include "Engine/Scene/Object.h"
#include "Engine/Ui/Widgets/LabelWidget.h"
#include "Pelto/Localization/PeltoStrings.h"

namespace Orvak::Pelto {

void PeltoTextTranslator::OnCreated() {
    if (auto* label = Owner().Get<Ui::LabelWidget>()) label->SetText(Tr(_key));
}

} // namespace Orvak::Pelto
