#pragma once

#include <string>

namespace Orvak::Platform {

class IAdMediation;
class IAttribution;
class ICloudApp;
class IDevice;
class IGoogleSignIn;
class ILocalNotifications;
class IReview;
class IStore;

/// Base addresses of the web services, without a closing slash.
struct Hosts {
    std::string backend;
    std::string location;
    std::string twitter;
};

/// Everything outside the app, for one run. The program installs it before the first scene and keeps what it refers
/// to alive until the run has ended.
struct Services {
    ICloudApp& cloud;
    IGoogleSignIn& googleSignIn;
    IAdMediation& ads;
    IAttribution& attribution;
    IStore& store;
    IReview& review;
    ILocalNotifications& notifications;
    IDevice& device;
    Hosts hosts;
};

/// Makes these the services of the current run.
void Install(Services services);

/// Whether this run has any. Code that must also work off the device asks first.
bool IsInstalled();

/// Throws `std::logic_error` when none are installed.
const Services& Current();

} // namespace Orvak::Platform
