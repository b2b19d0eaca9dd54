#pragma once

// The users may never lock themselves out: some user must stay able to sign in and open the
// staff profiles, which takes an active system administrator (access level 1) with a password.
// A change that would leave none (lowering the level, clearing "Active", an empty password,
// deleting) is refused while there is one; a folder that has none already may still be mended.
// The first user of a folder without users is that administrator: "100", level 1, active, with
// a password typed twice alike.

#include "engine/Table.h"
#include "staff/model/SecurityEvents.h"
#include "staff/model/StaffProfile.h"

#include <QString>
#include <optional>
#include <vector>

namespace brevant::staff {

// What a user may do, as QELPWORD holds it.
struct UserAccess {
    QString userNo;
    int accessLevel = 0;
    bool active = false;
    bool hasPassword = false;
};

// The user `users` stands on.
UserAccess userAccessOf(const engine::Table& users);
// Every user of the table, which is left on its last row.
std::vector<UserAccess> readUserAccess(engine::Table& users);

// What the user looks like once `entry` is saved over `before` (the password's stored form when
// `passwordTaken`).
UserAccess accessAfter(const UserAccess& before, const StaffProfileEntry& entry, bool passwordTaken);

// Why user `userNo` may not become `after` (nothing: deleted); nothing when the change may go.
std::optional<QString> lockOutRefusal(const std::vector<UserAccess>& users, const QString& userNo,
                                      const std::optional<UserAccess>& after);

// Why `entry` cannot be the first user of a folder without users; nothing when it can.
std::optional<QString> firstUserRefusal(const StaffProfileEntry& entry);

// The log entries a change of an existing user makes: its level, "Active", its password.
std::vector<SecurityEvent> settingChangeEvents(const UserAccess& before, const UserAccess& after, bool passwordTaken,
                                               const QString& firstName, const QString& lastName);

}  // namespace brevant::staff
