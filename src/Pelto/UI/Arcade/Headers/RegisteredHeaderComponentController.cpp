#include "Pelto/UI/Arcade/Headers/RegisteredHeaderComponentController.h"

#include "Pelto/PeltoServices.h"

namespace Orvak::Pelto::UI::Arcade {

IObservable<bool> RegisteredHeaderComponentController::ShowPrizeNotification() const {
    return Observable::Just(false);
}

IObservable<std::string> RegisteredHeaderComponentController::SatsText() const {
    return Observable::Just(std::string("0"));
}

IObservable<std::string> RegisteredHeaderComponentController::TicketsText() const {
    return Observable::Just(std::string("0"));
}

IObservable<std::string> RegisteredHeaderComponentController::CubesText() const {
    return Observable::Just(std::string("0"));
}

IObservable<bool> RegisteredHeaderComponentController::HasCubes() const {
    static_cast<void>(_services);
    return Observable::Just(false);
}

} // namespace Orvak::Pelto::UI::Arcade
