#pragma once

// Who is using the program. When the user table has users, the program starts only after a
// staff id and its password are given; the password is checked against its stored form and
// kept nowhere. With no users at all (a new shop) nobody signs in, so that the first
// administrator can be created. The user signed in sets the access level of the run.

#include "engine/SqlDatabase.h"

#include <QString>
#include <optional>
#include <variant>

namespace brevant::staff {

struct SignedInUser {
    QString userNo;
    QString firstName;
    QString lastName;
    int accessLevel = 0;
};

enum class SignInRefusal {
    WrongIdOrPassword,  // told the same way, so that it does not say which was wrong
    Inactive,           // the right password, no longer active
};

// What the sign-in says to a refusal.
QString signInRefusalMessage(SignInRefusal refusal);

// True when QELPWORD has at least one user.
bool signInNeeded(engine::SqlDatabase& database);

std::variant<SignedInUser, SignInRefusal> checkSignIn(engine::SqlDatabase& database, const QString& userNo,
                                                      const QString& password);

// checkSignIn, with its outcome written to the folder's security log: the user signed in, or the
// typed id failed (with the names of the user it belongs to, if any). The password is not logged.
std::variant<SignedInUser, SignInRefusal> checkAndRecordSignIn(engine::SqlDatabase& database, const QString& userNo,
                                                               const QString& password);

// The user signed in for this run; nothing when nobody had to sign in.
const std::optional<SignedInUser>& signedInUser();
void setSignedInUser(std::optional<SignedInUser> user);

}  // namespace brevant::staff
