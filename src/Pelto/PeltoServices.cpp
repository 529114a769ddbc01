#include "Pelto/PeltoServices.h"

#include "Pelto/Core/BootupAppChecker.h"
#include "Pelto/Iap/IapService.h"
#include "Pelto/PeltoCore.h"
#include "Pelto/Review/ReviewService.h"
#include "Pelto/Service/TermsConditionsService.h"
#include "Pelto/Shop/BankService.h"
#include "Pelto/Shop/GameStoreService.h"
#include "Pelto/Shop/ShopService.h"
#include "Pelto/Storage/StorageService.h"

namespace Orvak::Pelto {

/// Each member receives only what stands above it.
struct PeltoServices::Members {
    Platform::ICloudApp& app;
    PeltoCore& core;

    Pelto::ShopService shopService{core};
    Pelto::BankService bankService{core};
    Pelto::IapService iapService{};
    Pelto::GameStoreService gameStoreService{};
    Pelto::StorageService storageService{};
    Pelto::ReviewService reviewService{};
    Pelto::BootupAppChecker bootupAppChecker{core, iapService};
    Pelto::TermsConditionsService termsConditionsService{core};
};

PeltoServices::PeltoServices(Platform::ICloudApp& app, PeltoCore& core) : _members(new Members{app, core}) {}

PeltoServices::~PeltoServices() = default;

ShopService& PeltoServices::ShopService() const {
    return _members->shopService;
}

BankService& PeltoServices::BankService() const {
    return _members->bankService;
}

IapService& PeltoServices::IapService() const {
    return _members->iapService;
}

GameStoreService& PeltoServices::GameStoreService() const {
    return _members->gameStoreService;
}

StorageService& PeltoServices::StorageService() const {
    return _members->storageService;
}

ReviewService& PeltoServices::ReviewService() const {
    return _members->reviewService;
}

BootupAppChecker& PeltoServices::BootupAppChecker() const {
    return _members->bootupAppChecker;
}

TermsConditionsService& PeltoServices::TermsConditionsService() const {
    return _members->termsConditionsService;
}

} // namespace Orvak::Pelto
