#pragma once

namespace Orvak::Pelto {

/// The permission to track across apps, which Android does not have.
namespace TrackingPlugin {

enum class AuthorizationTrackingStatus { NotDetermined, Restricted, Denied, Authorized };

constexpr bool IsTrackingAvailable() {
    return false;
}

constexpr AuthorizationTrackingStatus TrackingAuthorizationStatus() {
    return AuthorizationTrackingStatus::NotDetermined;
}

constexpr AuthorizationTrackingStatus RequestTrackingAuthorization() {
    return AuthorizationTrackingStatus::NotDetermined;
}

constexpr AuthorizationTrackingStatus ConvertStatus(unsigned status) {
    using Status = AuthorizationTrackingStatus;
    return status <= static_cast<unsigned>(Status::Authorized) ? static_cast<Status>(status) : Status::NotDetermined;
}

} // namespace TrackingPlugin

} // namespace Orvak::Pelto
