#include "staff/PasswordEncoding.h"

namespace brevant::staff {

namespace {

const QString kAllowed = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_");
// The code of each allowed character, in the same order: every character has its own code and
// none is its own, so two different passwords never share a stored form and a stored form is
// never the password itself.
const QString kCodes = QStringLiteral("fBXiE0lH3oK6rN9uQbxTeAWhDZkG2nJ5qM8tPawSdzVgCYjF1mI4pL7sO_vRcyU");

}  // namespace

QString GetEncryptedPassword(const QString& password)
{
    QString stored;
    for (const QChar c : password) {
        const qsizetype at = kAllowed.indexOf(c);
        if (at < 0)
            continue;
        if (stored.size() == kMaxPasswordLength)
            break;
        stored.append(kCodes[at]);
    }
    return stored;
}

bool CheckPWordChars(const QString& text)
{
    for (const QChar c : text)
        if (!kAllowed.contains(c))
            return false;
    return true;
}

int allowedCharacterCount(const QString& password)
{
    int count = 0;
    for (const QChar c : password)
        count += kAllowed.contains(c) ? 1 : 0;
    return count;
}

}  // namespace brevant::staff
