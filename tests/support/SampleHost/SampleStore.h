#pragma once

namespace Orvak::Testing {

/// Hands the SDK the sample host's purchase and shop plug-ins, which sell four cube bundles and three membership plans
/// on the sandbox's purchase sheet.
///
/// The store keeps the end of the membership, in Unix milliseconds, at "membership/expiresAt" of the device's tree. An
/// installation learns of it by buying or by restoring.
void InstallSampleStore();

} // namespace Orvak::Testing
