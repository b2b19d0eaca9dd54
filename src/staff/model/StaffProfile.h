#pragma once

// The rules of a staff access profile (QELPWORD) apart from the security screen that edits it:
// what the screen holds (StaffProfileEntry), the id a new user gets, the checks of "Save",
// "Confirm" and "Delete" in their order with the field each refusal puts the focus on, and their
// writes, each answering with the one result of every write and adding its security log entries.
// A write opens the user table for itself and finds the user as the screen showed it; a new id is
// checked again under the table's append lock, so that two workstations cannot both take it.

#include "core/WriteResult.h"
#include "data/ListedRecord.h"
#include "engine/SqlDatabase.h"
#include "engine/Table.h"

#include <QString>
#include <filesystem>
#include <optional>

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

enum class StaffProfileField { StaffId, NewPassword, DiscountLimit };
using StaffProfileWrite = core::WriteResult<StaffProfileField>;

inline const QString kProfileNotSaved = QStringLiteral("Staff security profile not saved.  Try again.");
inline const QString kAdministratorKept =
    QStringLiteral("This is the default system administrator.  It cannot be deleted.");
inline const QString kProfileNotDeleted = QStringLiteral("The staff profile was not deleted.");
inline const QString kDetailsNotDeleted =
    QStringLiteral("The staff profile was deleted, but its staff details were not.");
inline const QString kUserChangedMeanwhile =
    QStringLiteral("Another workstation has deleted or changed this user since it was shown.");
// The fields as the value checks name them.
inline const QString kStaffIdField = QStringLiteral("Staff id no");
inline const QString kDiscountLimitField = QStringLiteral("Discount limit");

// "Staff id 101 already belongs to another staff member.  Choose another id."
QString staffIdTakenMessage(const QString& id);

// The id a new user gets: the highest in id order (a table on tag USERNO) plus one, or "100",
// the system administrator, on an empty table.
QString nextStaffId(engine::Table& usersById);
// Whether a user has this id (trimmed); USERNO identifies a user everywhere (the staff ids of
// bookings, VRSTAFF, TIMCODE).
bool staffIdTaken(engine::SqlDatabase& folder, const QString& id);

// The checks of "Confirm" for a new password, in order; nothing when it may be taken.
enum class PasswordRefusal { NotRepeated, IsAName, TooLong };
std::optional<PasswordRefusal> checkNewPassword(const StaffProfileEntry& entry);
// The stored form keeps one code per allowed character, at most 15: a longer password is
// refused rather than cut, so that what the user typed is what is checked later.
bool isTooLongForItsStoredForm(const QString& password);
QString refusalMessage(PasswordRefusal refusal);

// The warning while a new password is typed with a character the stored form leaves out (the
// text stays as typed); nothing when every character is a letter, a digit or "_".
std::optional<QString> passwordCharactersWarning(const QString& typed);

// The access level proposed for a new user: the first user of a folder is its administrator.
int newUserAccessLevel(engine::SqlDatabase& folder);

// The discount limit as a number; nothing when it is not one.
std::optional<double> discountLimitOf(const StaffProfileEntry& entry);

// The user `users` stands on, as a write finds it again: its record and its id.
data::ListedRecord shownUser(const engine::Table& users);

// "Save" of a new user, in order: an id that is a whole number and no other user's, a password
// the stored form can hold, the first user of a folder without users as its administrator, a
// discount limit that is a dollar value. Writes the id, the names, the password's stored form and
// the settings; logs "New user". The record written is answered.
StaffProfileWrite addStaffProfile(const std::filesystem::path& folder, const StaffProfileEntry& entry);
// "Save" of the shown user: its password (when `passwordTaken`) within the stored form, no
// administrator lost, the discount limit; writes the names and the settings and logs what
// changed (level, "Active", password).
StaffProfileWrite changeStaffProfile(const std::filesystem::path& folder, const data::ListedRecord& shown,
                                     const StaffProfileEntry& entry, bool passwordTaken);
// "Confirm" of the shown user: when `passwordTaken`, the password typed twice alike, not a name
// and within the stored form; the discount limit; no administrator lost. Writes only the password
// (when taken) and the settings, and logs what changed.
StaffProfileWrite confirmStaffSettings(const std::filesystem::path& folder, const data::ListedRecord& shown,
                                       const StaffProfileEntry& entry, bool passwordTaken);

// Why the shown user may not be deleted (user 100; the last active administrator); nothing when
// the screen may ask.
std::optional<StaffProfileWrite> checkStaffProfileDeletion(const std::filesystem::path& folder,
                                                           const data::ListedRecord& shown);
// Deletes the shown user after the same checks, then its personnel row (VRSTAFF); the employee
// row (TIMCODE) stays, since jobs may still name the employee. Logs "User deleted". A personnel
// row that cannot be deleted is a failure of its own: the user is gone all the same.
StaffProfileWrite deleteStaffProfile(const std::filesystem::path& folder, const data::ListedRecord& shown);

}  // namespace brevant::staff
