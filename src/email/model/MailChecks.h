#pragma once

// The checks of the e-mail screen's "Send message", in order, each with the field it puts the
// focus on. A screen opened without a recipient keeps the address sent to (with the staff member
// or the customer who had none): that address must be one address of the form name@domain.

#include "core/WriteResult.h"

#include <QString>
#include <optional>

namespace brevant::email {

struct MailEntry {
    QString password;
    QString from;
    QString to;
    QString userName;
    bool toIsKept = false;  // the "To" text is kept as the recipient's address after the send
};

enum class MailField { Password, From, To, UserName };
using MailCheck = core::WriteResult<MailField>;

inline const QString kNoPassword = QStringLiteral("Please enter your password.");
inline const QString kNoFromAddress = QStringLiteral("Please enter your email address.");
inline const QString kNoToAddress = QStringLiteral("Please enter the destination address.");
inline const QString kNoUserName = QStringLiteral("Please enter your user name for this account.");

// Nothing when the message may be sent.
std::optional<MailCheck> checkMailEntry(const MailEntry& entry);

}  // namespace brevant::email
