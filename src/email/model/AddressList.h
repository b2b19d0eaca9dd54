#pragma once

// Address lists as typed in the e-mail screen's "From", "To", "Cc" and "Bcc" boxes:
// "a@b.com, Ann Lee <ann@x.org>; c@d". Entries are separated by commas or semicolons; a
// separator inside a quoted display name ("\"Lee, Ann\" <ann@x.org>") or inside the angle
// brackets belongs to the entry. Blanks around entries are trimmed and empty entries dropped.
// Line breaks and other control characters are turned into spaces, so that nothing typed can
// start a new header line or a new SMTP command.

#include <QString>
#include <vector>

namespace brevant::email {

struct MailAddress {
    QString name;     // the display name without quotes, "" when none was typed
    QString address;  // what goes to the server, e.g. "ann@x.org"
};

std::vector<MailAddress> parseAddressList(const QString& typed);

// True when `address` can be given to the server as it is: a local part and a domain around
// one "@", ASCII only, no blanks, control characters, brackets or quotes.
bool isPlainAddress(const QString& address);

// The text with every control character (line breaks among them) turned into a blank, so that
// typed text can never start a new header or server command.
QString withoutControlCharacters(QString text);

}  // namespace brevant::email
