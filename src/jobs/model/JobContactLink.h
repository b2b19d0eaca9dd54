#pragma once

// The contact person of a job: at most one QMINVCON row per job (INVNUM = the job code, among
// the rows of the job's customer) names a contact code of the customer's contacts. CLIJOBS
// itself only keeps the name shown when the job was last saved.

#include "jobs/model/JobEntry.h"

#include <QString>
#include <filesystem>
#include <optional>

namespace brevant::engine {
class Table;
}

namespace brevant::jobs {

// The customer's contact with this code: first name, a space, last name; nothing when the
// customer has no such contact.
std::optional<QString> contactNameOf(engine::Table& contacts, const QString& clientCoy, const QString& contactCode);

// The name of the job's linked contact, "" when the job has no link. A link to a contact that
// is no longer there is deleted.
QString FindContact(engine::Table& links, engine::Table& contacts, const QString& clientCoy, const QString& jobCode);

// What a link is written from.
struct ContactLink {
    QString cliCode;        // the customer code shown
    QString openerCliCode;  // the customer code the job screen was opened with
    int iCoyCode = 0;
    QString jobCode;
    QString contactCode;  // "" removes the link
};

// Writes the job's link in QMINVCON, opened for the write: removes it when no contact is chosen,
// changes its contact when another is, adds one when the job has none. Fails with the engine's
// words when a read or write fails.
JobStep SaveContact(const std::filesystem::path& folder, const ContactLink& link);

}  // namespace brevant::jobs
