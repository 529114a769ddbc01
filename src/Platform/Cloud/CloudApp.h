#pragma once

#include "Base/Task.h"

#include <string>

namespace Orvak::Platform {

class IAnalytics;
class IAuth;
class ICrashReporter;
class IDatabase;
class IDocumentStore;
class IDynamicLinks;
class IFileStorage;
class IMessaging;
class IRemoteSettings;

/// The cloud backend kit's app instance, which owns its services for the whole run.
class ICloudApp {
public:
    static constexpr const char* DependenciesAvailable = "available";

    virtual ~ICloudApp() = default;

    /// Repairs what it can and yields `DependenciesAvailable`, or else the name of what is wrong.
    virtual Task<std::string> CheckAndFixDependencies() = 0;
    /// A token that stays the same for this installation.
    virtual Task<std::string> InstallationToken(bool forceRefresh) = 0;

    virtual IAuth& Auth() = 0;
    /// The default realtime database.
    virtual IDatabase& Database() = 0;
    /// The further realtime database at this address.
    virtual IDatabase& Database(const std::string& url) = 0;
    virtual IDocumentStore& Documents() = 0;
    virtual IFileStorage& Storage(const std::string& bucket) = 0;
    virtual IRemoteSettings& RemoteSettings() = 0;
    virtual IMessaging& Messaging() = 0;
    virtual IDynamicLinks& DynamicLinks() = 0;
    virtual IAnalytics& Analytics() = 0;
    virtual ICrashReporter& CrashReporter() = 0;
};

} // namespace Orvak::Platform
