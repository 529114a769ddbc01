#pragma once

#include "Base/Dynamic.h"
#include "Base/Task.h"

#include <string>

namespace Orvak::Sandbox {

class Phone;

/// Shows the page of `url`. To add a page, add a line to the table in "Browser.cpp".
Task<> RunBrowser(Phone& phone, std::string app, std::string url);

/// Withdraws with a link that holds an LNURL: fetches the offer at the backend address inside it, and sends back an
/// invoice for its amount. Any other link opens the wallet, which makes invoices to paste.
Task<> RunWallet(Phone& phone, std::string app, std::string url);

/// What the backend told one of the phone's apps.
struct AppReply {
    bool isOk = false;
    std::string message;
    Dynamic data;
    Dynamic body; ///< The whole reply, for the services that answer without the envelope.
};

/// Calls the backend as another app would. Only the address's path and query count.
AppReply CallBackend(Phone& phone, std::string method, const std::string& url, const Dynamic& body = {});

} // namespace Orvak::Sandbox
