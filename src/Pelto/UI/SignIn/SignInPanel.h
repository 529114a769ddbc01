/*
 * Declares the sign-in screen's view, which needs the controller's full type only in its source
 * file.
 */
#pragma once

#include "Pelto/Auth/SignInProvider.h"
#include "Pelto/UI/Binding/View.h"
#include "Pelto/UI/Loading/LoadingHeader.h"

namespace Orvak::Pelto::UI {

class SignInController;

class SignInPanel final : public ControllerView<SignInController> {
public:
    void Setup(std::shared_ptr<SignInController> controller);

private:
    void Build() override;
    [[nodiscard]] Ui::Node ProviderButton(Auth::SignInProvider::Type provider, Color fill, Color ink);

    LoadingHeader _header;
    // Assigned through `Build` and given its text in `Setup`, so it must be built first.
    Ui::LabelRef _privacyLabel;
};

} // namespace Orvak::Pelto::UI
