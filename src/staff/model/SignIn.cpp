#include "staff/model/SignIn.h"

#include "core/AccessLevels.h"
#include "core/TextValue.h"
#include "data/PasswordEncoding.h"
#include "staff/model/SecurityEvents.h"
#include "staff/model/StaffLookup.h"

namespace brevant::staff {

namespace {
std::optional<SignedInUser> current;
}

bool signInNeeded(engine::SqlDatabase& database)
{
    return hasUsers(database);
}

QString signInRefusalMessage(SignInRefusal refusal)
{
    return refusal == SignInRefusal::Inactive ? QStringLiteral("This password is not active.  Ask the system administrator.")
                                              : QStringLiteral("The staff id or the password is not right.");
}

std::variant<SignedInUser, SignInRefusal> checkSignIn(engine::SqlDatabase& database, const QString& userNo,
                                                      const QString& password)
{
    // A password the encoding would have to shorten (characters it leaves out, more than it
    // stores) could match another one's stored form: it is simply wrong. So is an empty one.
    const std::string typedText = password.trimmed().toStdString();
    if (typedText.empty() || !data::CheckPWordChars(typedText) || data::allowedCharacterCount(typedText) > data::kMaxPasswordLength)
        return SignInRefusal::WrongIdOrPassword;
    const auto found = database.query("SELECT FNAME, LNAME, PWORD, ACTIVE, ACCESLEVEL FROM QELPWORD WHERE USERNO =:sUserNo",
                                      engine::SqlParameters().set("sUserNo", core::textValue(userNo.trimmed())));
    const std::string stored = data::GetEncryptedPassword(typedText);
    for (const auto& row : found.rows) {
        if (row[2].asString() != stored)
            continue;
        if (!row[3].asBool())
            return SignInRefusal::Inactive;
        return SignedInUser{userNo.trimmed(), core::textOf(row[0]),
                            core::textOf(row[1]), int(row[4].asInt())};
    }
    return SignInRefusal::WrongIdOrPassword;
}

std::variant<SignedInUser, SignInRefusal> checkAndRecordSignIn(engine::SqlDatabase& database, const QString& userNo,
                                                               const QString& password)
{
    const auto result = checkSignIn(database, userNo, password);
    if (const auto* user = std::get_if<SignedInUser>(&result)) {
        recordSecurityEvent(database.folder(), {SecurityAction::SignedIn, user->userNo, user->firstName, user->lastName});
        return result;
    }
    SecurityEvent failed{SecurityAction::SignInFailed, userNo.trimmed(), {}, {}};
    if (const auto owner = findStaffName(database, userNo)) {
        failed.firstName = owner->firstName;
        failed.lastName = owner->lastName;
    }
    recordSecurityEvent(database.folder(), failed);
    return result;
}

const std::optional<SignedInUser>& signedInUser() { return current; }

void setSignedInUser(std::optional<SignedInUser> user)
{
    core::setSessionAccessLevel(user ? std::optional(user->accessLevel) : std::nullopt);
    current = std::move(user);
}

}  // namespace brevant::staff
