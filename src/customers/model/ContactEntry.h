#pragma once

// The rules of a contact person apart from the screens that edit one: what the contact editor
// and the new-contact screen hold (ContactEntry), the checks of "Save F2" in their order with
// the field each refusal puts the focus on, the status shown beside the code box while a new
// code is typed, and the CONTACTS row written from the entry or deleted, each answering with the
// one result of every write. The table is opened for the write and closed after it.

#include "core/WriteResult.h"
#include "data/ListedRecord.h"
#include "engine/SqlDatabase.h"
#include "engine/Table.h"

#include <QDate>
#include <QString>
#include <array>
#include <filesystem>
#include <functional>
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

enum class ContactField { Code, LastName, Email };
using ContactWrite = core::WriteResult<ContactField>;

inline const QString kContactCodeRequired = QStringLiteral("Contact code required!");
inline const QString kContactLastNameRequired = QStringLiteral("Please enter a last name.");
inline const QString kDuplicateContactCode = QStringLiteral("Duplicate Contact Code!");
inline const QString kContactNotSaved = QStringLiteral("The contact was not saved.");
inline const QString kNoContactToDelete = QStringLiteral("No contact to delete.");
inline const QString kContactNotDeleted = QStringLiteral("The contact was not deleted.");
inline const QString kContactChangedMeanwhile =
    QStringLiteral("Another workstation has deleted or changed this contact since it was listed.");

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

// The checks of "Save F2", in order: a code, a last name, when adding a code not used in the
// check set (`codeUsed` is asked with the code as it is stored), and an e-mail address that is
// one (or none). Nothing when the entry may be written.
std::optional<ContactWrite> checkContactEntry(const ContactEntry& entry, bool adding,
                                              const std::function<bool(const QString&)>& codeUsed);

// The contact code as stored: blanks around it removed, a to z turned into A to Z.
QString storedContactCode(const QString& typed);

// What makes a listed contact that contact: its customer's key and its code.
inline constexpr std::initializer_list<const char*> kContactIdentity = {"CLIENTCOY", "CONTCODE"};

// The entry of the contact `contacts` is on.
ContactEntry contactEntryOf(const engine::Table& contacts);
// The entry of the listed contact, `contacts` put on it; nothing when it is no longer as listed.
std::optional<ContactEntry> findListedContact(engine::Table& contacts, const data::ListedRecord& listed);

struct ContactSaving {
    ContactOwner owner{};
    ContactCheckSet checkSet{};                   // where a new code must not be used yet
    std::optional<data::ListedRecord> edited{};  // the contact changed; none: a new one is added
};

// The checks of "Save F2", then the row: a new one for the owner, or the edited contact's, found
// as it was listed (refused otherwise). Columns the program does not keep are left as they are.
ContactWrite saveContact(const std::filesystem::path& folder, const ContactEntry& entry, const ContactSaving& saving);

// Deletes the listed contact, found as it was listed; refused when none is listed.
ContactWrite deleteContact(const std::filesystem::path& folder, const std::optional<data::ListedRecord>& listed);

}  // namespace brevant::customers
