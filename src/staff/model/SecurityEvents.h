#pragma once

// The security log (SECLOG) that the series' programs share: this program adds who signed in,
// who failed to, which users were added or deleted, changes of a user's access level, "Active"
// and password, and who cleared the log, so that clearing it leaves a trace. A folder without the log, or a log that
// cannot be written (locked, damaged), loses the event: signing in and saving users go on
// regardless. Passwords never reach the log.

#include <QString>

#include <filesystem>

namespace brevant::staff {

enum class SecurityAction {
    SignedIn,
    SignInFailed,
    UserAdded,
    UserDeleted,
    AccessLevelChanged,  // from fromLevel to toLevel
    PasswordChanged,
    MadeActive,
    MadeInactive,
    LogCleared,
    PasswordSetByDataTool,
};

struct SecurityEvent {
    SecurityAction action;
    QString userNo;  // as typed or stored; trimmed and cut to the log's column
    QString firstName;
    QString lastName;
    int fromLevel = 0;  // AccessLevelChanged only
    int toLevel = 0;
};

// What the log's action column says for each action ("Access level 1 to 4" for a level change).
QString securityActionText(SecurityAction action);
QString securityEventText(const SecurityEvent& event);

// Adds the event to the folder's SECLOG, dated and timed by the program clock. Writes only the
// columns the log screen shows, and leaves the rest of the row to the programs that own them.
// False when the event could not be written; never throws.
bool recordSecurityEvent(const std::filesystem::path& dataFolder, const SecurityEvent& event);

}  // namespace brevant::staff
