#include "email/model/MailChecks.h"

#include "core/ValueChecks.h"

namespace brevant::email {

std::optional<MailCheck> checkMailEntry(const MailEntry& entry)
{
    if (entry.password.isEmpty())
        return MailCheck::refused(kNoPassword, MailField::Password);
    if (entry.from.trimmed().isEmpty())
        return MailCheck::refused(kNoFromAddress, MailField::From);
    if (entry.to.trimmed().isEmpty())
        return MailCheck::refused(kNoToAddress, MailField::To);
    if (entry.toIsKept)
        if (const auto refusal = core::emailAddressRefusal(entry.to, QStringLiteral("To")))
            return MailCheck::refused(*refusal, MailField::To);
    if (entry.userName.trimmed().isEmpty())
        return MailCheck::refused(kNoUserName, MailField::UserName);
    return std::nullopt;
}

}  // namespace brevant::email
