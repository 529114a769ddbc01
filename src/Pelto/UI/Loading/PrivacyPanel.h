/*
 * Declares the view that asks for consent to personalised ads. Its label refs are filled by Build
 * and written by Setup.
 */
#pragma once

#include "Pelto/UI/Binding/View.h"
#include "Pelto/UI/Loading/LoadingHeader.h"

namespace Orvak::Pelto::UI {

class PrivacyController;

class PrivacyPanel final : public ControllerView<PrivacyController> {
public:
    void Setup(std::shared_ptr<PrivacyController> controller);

private:
    void Build() override;

    LoadingHeader _header;
    Ui::LabelRef _instructions1;
    Ui::LabelRef _privacyUrl;
    Ui::LabelRef _instructions2;
};

} // namespace Orvak::Pelto::UI
