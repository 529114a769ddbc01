/*
 * Shows an alert that ends the run however it is left. One quit function serves both the button
 * and the back key, and it captures nothing, so it can outlive this call.
 */
#include "Pelto/UI/Popups/Account/CloseGameAlert.h"

#include "Engine/Scene/Application.h"
#include "Pelto/UI/Popups/CommonAlertPopupController.h"

namespace Orvak::Pelto::UI::Popups {

void ShowCloseGameAlert(PopupsStack& stack, std::string title, std::string description, std::string buttonTitle) {
    const auto quit = [] { Engine::Application::Current().Quit(); };
    const auto alert = ShowAlert(stack, {
                                            .Title = std::move(title),
                                            .Description = std::move(description),
                                            .PrimaryButtonTitle = std::move(buttonTitle),
                                            .PrimaryAction = quit,
                                        });
    // The back key removes the alert without running PrimaryAction, so quitting has to be added
    // here as well.
    alert->RemovedByBackKey.Add(quit);
}

} // namespace Orvak::Pelto::UI::Popups
