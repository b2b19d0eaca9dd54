#include "staff/model/AdministratorRule.h"

#include "core/TextValue.h"
#include "data/PasswordEncoding.h"
#include "data/StaffTables.h"

#include <algorithm>

namespace brevant::staff {

namespace {

namespace user = data::qelpword;

bool isAdministrator(const UserAccess& access)
{
    return access.accessLevel == 1 && access.active && access.hasPassword;
}

bool hasAdministrator(const std::vector<UserAccess>& users)
{
    return std::any_of(users.begin(), users.end(), isAdministrator);
}

}  // namespace

UserAccess userAccessOf(const engine::Table& users)
{
    return {core::trimmedText(users, user::USERNO), int(users.value(user::ACCESLEVEL).asInt()),
            users.value(user::ACTIVE).asBool(), !core::trimmedText(users, user::PWORD).isEmpty()};
}

std::vector<UserAccess> readUserAccess(engine::Table& users)
{
    std::vector<UserAccess> all;
    for (bool more = users.first(); more; more = users.next())
        all.push_back(userAccessOf(users));
    return all;
}

UserAccess accessAfter(const UserAccess& before, const StaffProfileEntry& entry, bool passwordTaken)
{
    UserAccess after = before;
    after.accessLevel = entry.accessLevel;
    after.active = entry.active;
    if (passwordTaken)
        after.hasPassword = !data::GetEncryptedPassword(entry.newPassword.trimmed().toStdString()).empty();
    return after;
}

std::optional<QString> lockOutRefusal(const std::vector<UserAccess>& users, const QString& userNo,
                                      const std::optional<UserAccess>& after)
{
    std::vector<UserAccess> changed;
    for (const UserAccess& access : users)
        if (access.userNo != userNo.trimmed())
            changed.push_back(access);
    if (after)
        changed.push_back(*after);
    if (!hasAdministrator(users) || hasAdministrator(changed))
        return std::nullopt;
    return QStringLiteral("Not saved: nobody could open the staff profiles any more.  At least one user must stay an "
                          "active system administrator (access level 1) with a password; make another user one first.");
}

std::optional<QString> firstUserRefusal(const StaffProfileEntry& entry)
{
    if (entry.id.trimmed() != QLatin1String("100") || entry.accessLevel != 1 || !entry.active)
        return QStringLiteral("The first user is the system administrator: staff id 100, access level 1, with an active "
                              "password.");
    if (entry.newPassword.trimmed().isEmpty())
        return QStringLiteral("The first user needs a password: type it in \"New Password\" and again in \"Repeat\".");
    if (const auto refusal = checkNewPassword(entry))
        return refusalMessage(*refusal);
    return std::nullopt;
}

std::vector<SecurityEvent> settingChangeEvents(const UserAccess& before, const UserAccess& after, bool passwordTaken,
                                               const QString& firstName, const QString& lastName)
{
    std::vector<SecurityEvent> events;
    auto add = [&](SecurityAction action) {
        events.push_back({action, after.userNo, firstName, lastName, before.accessLevel, after.accessLevel});
    };
    if (before.accessLevel != after.accessLevel)
        add(SecurityAction::AccessLevelChanged);
    if (before.active != after.active)
        add(after.active ? SecurityAction::MadeActive : SecurityAction::MadeInactive);
    if (passwordTaken)
        add(SecurityAction::PasswordChanged);
    return events;
}

}  // namespace brevant::staff
