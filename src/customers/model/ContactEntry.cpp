#include "customers/model/ContactEntry.h"

#include "core/DateValue.h"
#include "core/TextValue.h"
#include "core/ValueChecks.h"
#include "customers/model/CustomerCode.h"
#include "customers/model/ListedRowDeletion.h"
#include "data/CustomerTables.h"
#include "engine/EngineError.h"

namespace brevant::customers {

namespace {

// The e-mail box as its caption names it.
const QString kEmailField = QStringLiteral("E-Mail");

void setColumns(engine::Table& contacts, const ContactEntry& entry, const ContactOwner& owner, bool adding)
{
    using namespace data::contacts;
    if (adding) {
        contacts.setValue(CONTCODE, core::textValue(storedContactCode(entry.code)));
        contacts.setValue(CLICODE, core::textValue(owner.sCliCode));
        contacts.setValue(COYCODE, engine::Value(owner.iCoyCode));
        contacts.setValue(CLIENTCOY, core::textValue(customerKey(owner.sCliCode, owner.iCoyCode)));
    }
    // Names and role as typed; addresses, phones and e-mail without blanks around them.
    contacts.setValue(FIRSTNAME, core::textValue(entry.firstName));
    contacts.setValue(LASTNAME, core::textValue(entry.lastName));
    contacts.setValue(POSITION, core::textValue(entry.role));
    const char* const home[] = {HOMEADDR1, HOMEADDR2, HOMEADDR3};
    const char* const postal[] = {POSTADDR1, POSTADDR2, POSTADDR3};
    for (size_t line = 0; line < 3; ++line) {
        contacts.setValue(home[line], core::textValue(entry.homeAddress[line].trimmed()));
        contacts.setValue(postal[line], core::textValue(entry.postalAddress[line].trimmed()));
    }
    contacts.setValue(POSTZONE, core::textValue(entry.postCode.trimmed()));
    contacts.setValue(MOBILE, core::textValue(entry.mobile.trimmed()));
    contacts.setValue(DDI, core::textValue(entry.phone.trimmed()));
    contacts.setValue(EMAIL, core::textValue(entry.email.trimmed()));
    contacts.setValue(BIRTHDAY, entry.reminderDate.isValid() ? core::dateValue(entry.reminderDate) : engine::Value::null());
    contacts.setValue(NOTES, core::textValue(entry.notes));
}

}  // namespace

bool contactCodeUsed(engine::SqlDatabase& database, const ContactCheckSet& checkSet, const QString& code)
{
    engine::SqlParameters parameters;
    parameters.set("sContCode", core::textValue(core::withoutTrailingBlanks(code)));
    std::string statement = "SELECT CONTCODE FROM CONTACTS WHERE CONTCODE =:sContCode";
    if (checkSet.clientCoy) {
        statement += " AND CLIENTCOY =:sClientCoy";
        parameters.set("sClientCoy", core::textValue(*checkSet.clientCoy));
    }
    return !database.query(statement, parameters).empty();
}

std::optional<QString> codeStatusText(const QString& typed, bool used)
{
    if (typed.isEmpty())
        return std::nullopt;
    if (used)
        return QStringLiteral("Duplicate contact code");
    if (typed.trimmed().isEmpty())
        return QStringLiteral("Invalid");
    return QStringLiteral("Unique code");
}

QString storedContactCode(const QString& typed) { return customerCodeAsTyped(typed); }

std::optional<ContactWrite> checkContactEntry(const ContactEntry& entry, bool adding,
                                              const std::function<bool(const QString&)>& codeUsed)
{
    if (entry.code.trimmed().isEmpty())
        return ContactWrite::refused(kContactCodeRequired, ContactField::Code);
    if (entry.lastName.trimmed().isEmpty())
        return ContactWrite::refused(kContactLastNameRequired, ContactField::LastName);
    if (adding && codeUsed && codeUsed(storedContactCode(entry.code)))
        return ContactWrite::refused(kDuplicateContactCode, ContactField::Code);
    if (const auto refusal = core::emailAddressRefusal(entry.email, kEmailField))
        return ContactWrite::refused(*refusal, ContactField::Email);
    return std::nullopt;
}

ContactEntry contactEntryOf(const engine::Table& contacts)
{
    using namespace data::contacts;
    auto text = [&](const char* column) { return core::storedText(contacts, column); };
    return {.code = text(CONTCODE),
            .firstName = text(FIRSTNAME),
            .lastName = text(LASTNAME),
            .role = text(POSITION),
            .homeAddress = {text(HOMEADDR1), text(HOMEADDR2), text(HOMEADDR3)},
            .postalAddress = {text(POSTADDR1), text(POSTADDR2), text(POSTADDR3)},
            .postCode = text(POSTZONE),
            .phone = text(DDI),
            .mobile = text(MOBILE),
            .email = text(EMAIL),
            .reminderDate = core::qDateOf(contacts.value(BIRTHDAY)),
            .notes = text(NOTES)};
}

std::optional<ContactEntry> findListedContact(engine::Table& contacts, const data::ListedRecord& listed)
{
    if (!data::goToListedRecord(contacts, listed))
        return std::nullopt;
    return contactEntryOf(contacts);
}

ContactWrite saveContact(const std::filesystem::path& folder, const ContactEntry& entry, const ContactSaving& saving)
{
    const bool adding = !saving.edited;
    std::unique_ptr<engine::Table> contacts;
    try {
        // The table first: one that cannot be opened says so in the words of its opening.
        contacts = engine::Table::open(folder, data::contacts::kTable);
        engine::SqlDatabase readers(folder);
        if (auto refusal = checkContactEntry(entry, adding, [&](const QString& code) {
                return contactCodeUsed(readers, saving.checkSet, code);
            }))
            return *refusal;
        if (adding) {
            contacts->insert();
        } else {
            if (!data::goToListedRecord(*contacts, *saving.edited))
                return ContactWrite::refused(kContactNotSaved, std::nullopt, kContactChangedMeanwhile);
            contacts->edit();
        }
        setColumns(*contacts, entry, saving.owner, adding);
        contacts->post();
        return ContactWrite::written(contacts->recno());
    } catch (const engine::EngineError& e) {
        if (contacts && contacts->state() != engine::Table::State::Browse)
            contacts->cancel();
        return ContactWrite::failed(e, kContactNotSaved);
    }
}

ContactWrite deleteContact(const std::filesystem::path& folder, const std::optional<data::ListedRecord>& listed)
{
    if (!listed)
        return ContactWrite::refused(kNoContactToDelete);
    return deleteListedRow<ContactField>(folder, data::contacts::kTable, *listed, kContactNotDeleted,
                                         kContactChangedMeanwhile);
}

}  // namespace brevant::customers
