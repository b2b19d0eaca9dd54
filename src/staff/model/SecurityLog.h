#pragma once

// The security log as its screen lists it, and "Clear all events": every entry goes, and one is
// added saying who cleared the log and when, so that clearing it leaves a trace.

#include "core/WriteResult.h"

#include <filesystem>
#include <string>

namespace brevant::staff {

// Newest day first; the events of one day in the order they were written.
std::string securityLogStatement();

using SecurityLogWrite = core::WriteResult<core::NoField>;

// Deletes every entry of the folder's SECLOG, then logs the clearing by the user signed in.
SecurityLogWrite clearSecurityLog(const std::filesystem::path& folder);

}  // namespace brevant::staff
