#include "staff/model/StaffProfile.h"

#include "core/Clock.h"
#include "core/DateValue.h"
#include "core/DecimalText.h"
#include "core/TextValue.h"
#include "core/ValueChecks.h"
#include "data/FolderSides.h"
#include "data/PasswordEncoding.h"
#include "data/StaffTables.h"
#include "engine/EngineError.h"
#include "staff/model/AdministratorRule.h"
#include "staff/model/SecurityEvents.h"
#include "staff/model/StaffDetails.h"
#include "staff/model/StaffLookup.h"

#include <memory>

namespace brevant::staff {

namespace {

namespace user = data::qelpword;

// The id was given to another user between the check and the write.
struct Taken {};

QString idOf(const data::ListedRecord& shown)
{
    for (const auto& [column, value] : shown.identity)
        if (column == user::USERNO)
            return core::textOf(value).trimmed();
    return {};
}

std::unique_ptr<engine::Table> openUsers(const std::filesystem::path& folder)
{
    return engine::Table::open(folder, user::kTable);
}

void writeSettings(engine::Table& row, const StaffProfileEntry& entry, bool passwordTaken, double limit)
{
    if (passwordTaken) {
        const std::string stored = data::GetEncryptedPassword(entry.newPassword.trimmed().toStdString());
        row.setValue(user::PWORD, core::textValue(QString::fromStdString(stored).trimmed()));
    }
    row.setValue(user::ACTIVE, engine::Value(entry.active));
    row.setValue(user::EXPIREDAYS, engine::Value(0));
    row.setValue(user::EXPIRES, engine::Value(false));
    row.setValue(user::EXPIREDATE, core::dateValue(core::today()));
    row.setValue(user::DISCLIMIT, engine::Value(limit));
    row.setValue(user::ACCESLEVEL, engine::Value(entry.accessLevel));
}

// USERNO is "a number written as text": a whole number, not below 0.
std::optional<StaffProfileWrite> idValueRefusal(const QString& id)
{
    if (const auto why = core::numberRefusal(id, core::NumberKind::Whole, kStaffIdField))
        return StaffProfileWrite::refused(*why, StaffProfileField::StaffId);
    if (const auto why = core::belowZeroRefusal(double(id.trimmed().toLongLong()), kStaffIdField))
        return StaffProfileWrite::refused(*why, StaffProfileField::StaffId);
    return std::nullopt;
}

std::optional<StaffProfileWrite> longPasswordRefusal(const StaffProfileEntry& entry, bool passwordTaken)
{
    if (passwordTaken && isTooLongForItsStoredForm(entry.newPassword))
        return StaffProfileWrite::refused(refusalMessage(PasswordRefusal::TooLong), StaffProfileField::NewPassword);
    return std::nullopt;
}

// The limit is a dollar value: "Save" says it was not saved, and the cause names the field.
std::optional<StaffProfileWrite> discountLimitRefusal(const StaffProfileEntry& entry)
{
    std::optional<QString> why = core::numberRefusal(entry.discountLimit, core::NumberKind::Decimal, kDiscountLimitField);
    if (!why)
        why = core::belowZeroRefusal(*discountLimitOf(entry), kDiscountLimitField);
    if (why)
        return StaffProfileWrite::refused(kProfileNotSaved, StaffProfileField::DiscountLimit, *why);
    return std::nullopt;
}

std::optional<StaffProfileWrite> lockOut(const std::vector<UserAccess>& everyone, const QString& userNo,
                                         const std::optional<UserAccess>& after)
{
    if (const auto why = lockOutRefusal(everyone, userNo, after))
        return StaffProfileWrite::refused(*why);
    return std::nullopt;
}

void logSettingChanges(const std::filesystem::path& folder, const UserAccess& before, const UserAccess& after,
                       bool passwordTaken, const StaffProfileEntry& entry)
{
    for (const SecurityEvent& event : settingChangeEvents(before, after, passwordTaken, entry.firstName, entry.lastName))
        recordSecurityEvent(folder, event);
}

struct ShownUserWrite {
    bool passwordTaken = false;
    bool withNames = false;  // "Save" writes the names too
    // A refusal that comes after the lock-out's ("Save" checks the discount limit last).
    std::optional<StaffProfileWrite> afterLockOut{};
    QString whatFailed{};
};

// Writes the shown user's settings once it is found as shown and no administrator is lost, and
// logs what changed.
StaffProfileWrite writeShownUser(const std::filesystem::path& folder, const data::ListedRecord& shown,
                                 const StaffProfileEntry& entry, const ShownUserWrite& how)
{
    try {
        auto users = openUsers(folder);
        const std::vector<UserAccess> everyone = readUserAccess(*users);
        if (!data::goToListedRecord(*users, shown))
            return StaffProfileWrite::refused(kProfileNotSaved, std::nullopt, kUserChangedMeanwhile);
        const UserAccess before = userAccessOf(*users);
        const UserAccess after = accessAfter(before, entry, how.passwordTaken);
        if (auto refusal = lockOut(everyone, before.userNo, after))
            return *refusal;
        if (how.afterLockOut)
            return *how.afterLockOut;
        users->edit();
        users->postChange([&] {
            if (how.withNames) {
                users->setValue(user::FNAME, core::textValue(entry.firstName.trimmed()));
                users->setValue(user::LNAME, core::textValue(entry.lastName.trimmed()));
            }
            writeSettings(*users, entry, how.passwordTaken, *discountLimitOf(entry));
        });
        logSettingChanges(folder, before, after, how.passwordTaken, entry);
        return StaffProfileWrite::written(shown.recno);
    } catch (const engine::EngineError& e) {
        return StaffProfileWrite::failed(e, how.whatFailed);
    }
}

}  // namespace

QString staffIdTakenMessage(const QString& id)
{
    return QStringLiteral("Staff id %1 already belongs to another staff member.  Choose another id.").arg(id);
}

QString nextStaffId(engine::Table& usersById)
{
    return usersById.last() ? QString::number(core::trimmedText(usersById, user::USERNO).toInt() + 1)
                            : QStringLiteral("100");
}

bool staffIdTaken(engine::SqlDatabase& folder, const QString& id)
{
    return !folder
                .query("SELECT 1 FROM QELPWORD WHERE USERNO =:sUserNo LIMIT 1",
                       engine::SqlParameters().set("sUserNo", core::textValue(id.trimmed())))
                .empty();
}

bool isTooLongForItsStoredForm(const QString& password)
{
    return data::allowedCharacterCount(password.trimmed().toStdString()) > data::kMaxPasswordLength;
}

std::optional<PasswordRefusal> checkNewPassword(const StaffProfileEntry& entry)
{
    const QString typed = entry.newPassword.trimmed();
    if (typed != entry.repeatPassword.trimmed())
        return PasswordRefusal::NotRepeated;
    if (typed == entry.firstName.trimmed() || typed == entry.lastName.trimmed())
        return PasswordRefusal::IsAName;
    if (isTooLongForItsStoredForm(typed))
        return PasswordRefusal::TooLong;
    return std::nullopt;
}

QString refusalMessage(PasswordRefusal refusal)
{
    switch (refusal) {
    case PasswordRefusal::NotRepeated: return QStringLiteral("Passwords do not match - re-enter!");
    case PasswordRefusal::IsAName: return QStringLiteral("Cannot use the staff member's name.");
    case PasswordRefusal::TooLong: return QStringLiteral("A password can have at most 15 letters, digits or underscores.");
    }
    return {};
}

std::optional<QString> passwordCharactersWarning(const QString& typed)
{
    if (data::CheckPWordChars(typed.toStdString()))
        return std::nullopt;
    return QStringLiteral("Password must include 'A..Z,a..z,0..9,_'");
}

int newUserAccessLevel(engine::SqlDatabase& folder) { return hasUsers(folder) ? 3 : 1; }

std::optional<double> discountLimitOf(const StaffProfileEntry& entry) { return core::decimalValue(entry.discountLimit); }

data::ListedRecord shownUser(const engine::Table& users) { return data::listedRecordOf(users, {user::USERNO}); }

StaffProfileWrite addStaffProfile(const std::filesystem::path& folder, const StaffProfileEntry& entry)
{
    const QString id = entry.id.trimmed();
    if (auto refusal = idValueRefusal(id))
        return *refusal;
    std::unique_ptr<engine::Table> users;
    try {
        // The table before the statements: one another workstation keeps to itself is reported
        // as such.
        users = openUsers(folder);
        engine::SqlDatabase readers(folder);
        if (staffIdTaken(readers, id))
            return StaffProfileWrite::refused(staffIdTakenMessage(id), StaffProfileField::StaffId);
        if (auto refusal = longPasswordRefusal(entry, true))
            return *refusal;
        if (!users->first())
            if (const auto why = firstUserRefusal(entry))
                return StaffProfileWrite::refused(*why);
        if (auto refusal = discountLimitRefusal(entry))
            return *refusal;
        users->insert();
        users->setValue(user::USERNO, core::textValue(id));
        users->setValue(user::FNAME, core::textValue(entry.firstName.trimmed()));
        users->setValue(user::LNAME, core::textValue(entry.lastName.trimmed()));
        writeSettings(*users, entry, true, *discountLimitOf(entry));
        users->postInsertChecked([&] {
            if (staffIdTaken(readers, id))
                throw Taken{};
        });
        recordSecurityEvent(folder, {SecurityAction::UserAdded, id, entry.firstName, entry.lastName});
        return StaffProfileWrite::written(users->recno());
    } catch (const Taken&) {
        users->cancel();
        return StaffProfileWrite::refused(staffIdTakenMessage(id), StaffProfileField::StaffId);
    } catch (const engine::EngineError& e) {
        if (users && users->state() != engine::Table::State::Browse)
            users->cancel();
        return StaffProfileWrite::failed(e, kProfileNotSaved);
    }
}

StaffProfileWrite changeStaffProfile(const std::filesystem::path& folder, const data::ListedRecord& shown,
                                     const StaffProfileEntry& entry, bool passwordTaken)
{
    if (shown.recno == 0)
        return StaffProfileWrite::refused(kProfileNotSaved);  // no user shown: "New staff" adds one
    if (auto refusal = longPasswordRefusal(entry, passwordTaken))
        return *refusal;
    return writeShownUser(folder, shown, entry, {.passwordTaken = passwordTaken,
                                                 .withNames = true,
                                                 .afterLockOut = discountLimitRefusal(entry),
                                                 .whatFailed = kProfileNotSaved});
}

StaffProfileWrite confirmStaffSettings(const std::filesystem::path& folder, const data::ListedRecord& shown,
                                       const StaffProfileEntry& entry, bool passwordTaken)
{
    if (passwordTaken)
        if (const auto refusal = checkNewPassword(entry))
            return StaffProfileWrite::refused(refusalMessage(*refusal), *refusal == PasswordRefusal::TooLong
                                                                            ? std::optional(StaffProfileField::NewPassword)
                                                                            : std::nullopt);
    if (auto refusal = discountLimitRefusal(entry))
        return *refusal;
    // "Confirm" has no sentence of its own for a failure: the engine's words say what went wrong.
    return writeShownUser(folder, shown, entry, {.passwordTaken = passwordTaken});
}

std::optional<StaffProfileWrite> checkStaffProfileDeletion(const std::filesystem::path& folder,
                                                           const data::ListedRecord& shown)
{
    const QString id = idOf(shown);
    if (id == QLatin1String("100"))
        return StaffProfileWrite::refused(kAdministratorKept);
    try {
        auto users = openUsers(folder);
        return lockOut(readUserAccess(*users), id, std::nullopt);
    } catch (const engine::EngineError& e) {
        return StaffProfileWrite::failed(e);
    }
}

StaffProfileWrite deleteStaffProfile(const std::filesystem::path& folder, const data::ListedRecord& shown)
{
    if (auto refusal = checkStaffProfileDeletion(folder, shown))
        return *refusal;
    QString id;
    try {
        // The user goes first: one whose deletion the table refuses keeps its personnel details.
        auto users = openUsers(folder);
        if (!data::goToListedRecord(*users, shown))
            return StaffProfileWrite::refused(kProfileNotDeleted, std::nullopt, kUserChangedMeanwhile);
        id = core::trimmedText(*users, user::USERNO);
        const SecurityEvent deleted{SecurityAction::UserDeleted, id, core::trimmedText(*users, user::FNAME),
                                    core::trimmedText(*users, user::LNAME)};
        users->remove();
        recordSecurityEvent(folder, deleted);
    } catch (const engine::EngineError& e) {
        // No sentence of its own: the engine's words say what went wrong.
        return StaffProfileWrite::failed(e);
    }
    try {
        if (data::folderSides(folder).staffDetails) {
            auto staff = engine::Table::open(folder, data::vrstaff::kTable);
            if (findStaffDetails(*staff, id))
                staff->remove();
        }
    } catch (const engine::EngineError& e) {
        return StaffProfileWrite::failed(e, kDetailsNotDeleted);
    }
    return StaffProfileWrite::written(shown.recno);
}

}  // namespace brevant::staff
