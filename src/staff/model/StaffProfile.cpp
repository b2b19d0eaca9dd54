#include "staff/model/StaffProfile.h"

#include "data/FolderSides.h"
#include "core/DateValue.h"
#include "core/TextValue.h"
#include "data/PasswordEncoding.h"
#include "data/StaffTables.h"
#include "engine/EngineError.h"

namespace brevant::staff {

namespace {

namespace user = data::qelpword;

void writeSettings(engine::Table& row, const StaffProfileEntry& entry, bool passwordTaken, double limit,
                   const QDate& today)
{
    if (passwordTaken) {
        const std::string stored = data::GetEncryptedPassword(entry.newPassword.trimmed().toStdString());
        row.setValue(user::PWORD, core::textValue(QString::fromStdString(stored).trimmed()));
    }
    row.setValue(user::ACTIVE, engine::Value(entry.active));
    row.setValue(user::EXPIREDAYS, engine::Value(0));
    row.setValue(user::EXPIRES, engine::Value(false));
    row.setValue(user::EXPIREDATE, core::dateValue(today));
    row.setValue(user::DISCLIMIT, engine::Value(limit));
    row.setValue(user::ACCESLEVEL, engine::Value(entry.accessLevel));
}

bool createEmployee(const std::filesystem::path& dataFolder, const StaffProfileEntry& entry, int iCoyCode)
{
    namespace employee = data::timcode;
    try {
        auto employees = engine::Table::open(dataFolder, employee::kTable);
        employees->setOrder(employee::EMPCODE);
        employees->insert();
        employees->postChange([&] {
            employees->setValue(employee::COYCODE, engine::Value(iCoyCode));
            employees->setValue(employee::EMPCODE, core::textValue(entry.id));
            employees->setValue(employee::EMPCOY,
                                core::textValue(entry.id.trimmed() + QLatin1Char('-') + QString::number(iCoyCode)));
            employees->setValue(employee::EMPFNAME, core::textValue(entry.firstName));
            employees->setValue(employee::EMPLNAME, core::textValue(entry.lastName));
            employees->setValue(employee::EMPFULLNA, core::textValue(entry.firstName + QLatin1Char(' ') + entry.lastName));
            employees->setValue(employee::INVLINENO, engine::Value(1));
            employees->setValue(employee::ACTIVE, engine::Value(1));
        });
    } catch (const engine::EngineError&) {
        return false;
    }
    return true;
}

}  // namespace

QString nextStaffId(engine::Table& usersById)
{
    return usersById.last() ? QString::number(core::trimmedText(usersById, user::USERNO).toInt() + 1)
                            : QStringLiteral("100");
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

std::optional<double> discountLimitOf(const StaffProfileEntry& entry)
{
    bool isNumber = false;
    const double limit = entry.discountLimit.trimmed().toDouble(&isNumber);
    return isNumber ? std::optional(limit) : std::nullopt;
}

bool saveStaffProfile(engine::Table& users, const StaffProfileEntry& entry, bool adding, bool passwordTaken,
                      const QDate& today)
{
    const std::optional<double> limit = discountLimitOf(entry);
    if (!limit)
        return false;
    try {
        if (adding)
            users.insert();
        else
            users.edit();
        users.postChange([&] {
            if (adding)
                users.setValue(user::USERNO, core::textValue(entry.id.trimmed()));
            users.setValue(user::FNAME, core::textValue(entry.firstName.trimmed()));
            users.setValue(user::LNAME, core::textValue(entry.lastName.trimmed()));
            writeSettings(users, entry, passwordTaken, *limit, today);
        });
    } catch (const engine::EngineError&) {
        return false;
    }
    return true;
}

bool confirmStaffSettings(engine::Table& users, const StaffProfileEntry& entry, bool passwordTaken, const QDate& today)
{
    const std::optional<double> limit = discountLimitOf(entry);
    if (!limit)
        return false;
    users.edit();
    users.postChange([&] { writeSettings(users, entry, passwordTaken, *limit, today); });
    return true;
}

bool createPersonnelRows(engine::Table* staff, const std::filesystem::path& dataFolder, const StaffProfileEntry& entry,
                         int iCoyCode)
{
    if (!staff)
        return true;
    const QString id = entry.id.trimmed();
    if (staff->locate(data::vrstaff::STAFFID, core::textValue(id)))
        return true;
    try {
        staff->insert();
        staff->postChange([&] { staff->setValue(data::vrstaff::STAFFID, core::textValue(id)); });
    } catch (const engine::EngineError&) {
        return false;
    }
    if (data::folderSides(dataFolder).jobSide)
        return createEmployee(dataFolder, entry, iCoyCode);
    return true;
}

}  // namespace brevant::staff
