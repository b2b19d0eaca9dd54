#pragma once

// The rules of a staff access profile apart from the screen that edits it: what the security
// screen holds (StaffProfileEntry), the id a new user gets, the checks of a new password, and the
// rows written for a user (QELPWORD) and for a new member of staff (VRSTAFF, and TIMCODE where
// the jobs side is installed).

#include "engine/Table.h"

#include <QDate>
#include <QString>
#include <filesystem>
#include <optional>
#include <string>

namespace brevant::staff {

// What the security screen holds for a user, as typed.
struct StaffProfileEntry {
    QString id;
    QString firstName;
    QString lastName;
    QString newPassword;
    QString repeatPassword;
    bool active = true;
    QString discountLimit;
    int accessLevel = 3;  // 1 system administrator to 4 reports only
};

// The id a new user gets: the highest in id order (a table on tag USERNO) plus one, or "100",
// the system administrator, on an empty table.
QString nextStaffId(engine::Table& usersById);

// The checks of "Confirm" for a new password, in order; nothing when it may be taken.
enum class PasswordRefusal { NotRepeated, IsAName, TooLong };
std::optional<PasswordRefusal> checkNewPassword(const StaffProfileEntry& entry);
// The stored form keeps one code per allowed character, at most 15: a longer password is
// refused rather than cut, so that what the user typed is what is checked later.
bool isTooLongForItsStoredForm(const QString& password);
QString refusalMessage(PasswordRefusal refusal);

// The discount limit as a number; nothing when it is not one.
std::optional<double> discountLimitOf(const StaffProfileEntry& entry);

// Writes the user (`users` browsing on the row to edit, or on any row when `adding`): a new row
// with the id when adding, the names, the password's stored form when `passwordTaken`, and the
// settings. False, with the pending change cancelled, when the discount limit is not a number or
// the table refuses.
bool saveStaffProfile(engine::Table& users, const StaffProfileEntry& entry, bool adding, bool passwordTaken,
                      const QDate& today);
// Writes only the password (when `passwordTaken`) and the settings of the user `users` is on.
// Throws what the table throws; false when the discount limit is not a number.
bool confirmStaffSettings(engine::Table& users, const StaffProfileEntry& entry, bool passwordTaken, const QDate& today);

// Makes sure the user has a personnel row in `staff` (VRSTAFF, when the folder has it) and, once
// one is added and the folder has the job side (TIMCODE), an employee row for the company. False when a
// table refuses.
bool createPersonnelRows(engine::Table* staff, const std::filesystem::path& dataFolder, const StaffProfileEntry& entry,
                         int iCoyCode);

}  // namespace brevant::staff
