#pragma once

// The rules of a contact person apart from the screens that edit one: what the contact editor
// and the new-contact screen hold (ContactEntry), the refusals of "Save F2", the status shown
// beside the code box while a new code is typed, and the CONTACTS row written from the entry.

#include "engine/SqlDatabase.h"
#include "engine/Table.h"

#include <QDate>
#include <QString>
#include <array>
#include <optional>

namespace brevant::customers {

// What the contact screens hold, as typed.
struct ContactEntry {
    QString code;
    QString firstName;
    QString lastName;
    QString role;
    std::array<QString, 3> homeAddress;
    std::array<QString, 3> postalAddress;
    QString postCode;
    QString phone;  // the direct-dial number
    QString mobile;
    QString email;
    QDate reminderDate;
    QString notes;
};

// The customer a contact belongs to.
struct ContactOwner {
    QString sCliCode;
    int iCoyCode = 0;
};

// The contacts in which a new contact code must not exist yet: one customer's (by its key), or
// every contact of the folder when no key is given.
struct ContactCheckSet {
    std::optional<QString> clientCoy;
};

// True when a contact of the check set has exactly this code (trailing blanks aside).
bool contactCodeUsed(engine::SqlDatabase& database, const ContactCheckSet& checkSet, const QString& code);

// The status beside the code box for a code being typed: "Duplicate contact code", "Unique
// code", or "Invalid" for blanks only; nothing for an empty box, which leaves the status alone.
std::optional<QString> codeStatusText(const QString& typed, bool used);

// The refusals of "Save F2", in the order they are checked.
enum class ContactRefusal { CodeRequired, LastNameRequired, DuplicateCode };
// `codeUsed` is asked only when adding, with the code as it is stored.
std::optional<ContactRefusal> checkContactEntry(const ContactEntry& entry, bool adding,
                                                const std::function<bool(const QString&)>& codeUsed);
QString refusalMessage(ContactRefusal refusal);

// The contact code as stored: blanks around it removed, a to z turned into A to Z.
QString storedContactCode(const QString& typed);

// The entry of the contact `contacts` is on.
ContactEntry contactEntryOf(const engine::Table& contacts);

// Writes the contact: a new row for `owner` when `adding` (`contacts` on any row), otherwise the
// row `contacts` is on. Columns the program does not keep are left as they are. False, with the
// pending change cancelled, when the table refuses.
bool saveContact(engine::Table& contacts, const ContactEntry& entry, const ContactOwner& owner, bool adding);

}  // namespace brevant::customers
