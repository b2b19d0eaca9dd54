#pragma once

// The services screen's rules without its widgets: what a service entry holds, the checks of
// "Save" in their order with the field each refusal puts the focus on, the code taken by another
// service, and the writes to VRSERVICE, each answering with the one result of every write.
//
// A service is added with the company, its code, its description and the type "POS"; an edit
// writes the same columns to the listed record, found as it was listed, and never HASMENU,
// STARTTIME or STOPTIME. A new code is checked again under the table's append lock, so that two
// workstations cannot add the same one.

#include "core/WriteResult.h"
#include "data/ListedRecord.h"
#include "engine/SqlDatabase.h"

#include <QString>
#include <filesystem>
#include <optional>

namespace brevant::services {

struct ServiceEntry {
    QString code;         // as typed; stored without its trailing blanks
    QString description;
};

enum class ServiceField { Code, Description };
using ServiceWrite = core::WriteResult<ServiceField>;

inline const QString kDuplicateReasonCode = QStringLiteral("Duplicated reason code.  Please enter a unique code.");
inline const QString kNoReasonCode = QStringLiteral("Please include a reason code.");
inline const QString kNoReasonDescription = QStringLiteral("Please include a description for the reason.");
inline const QString kReasonNotSaved = QStringLiteral("Something went wrong. The record was not saved.");
inline const QString kReasonHasMenu =
    QStringLiteral("Can only edit here. Select 'Standard service' on bookings form to delete.");
inline const QString kReasonNotDeleted = QStringLiteral("Deletion did not succeed.  Is someone else accessing this table?");
inline const QString kReasonChangedMeanwhile =
    QStringLiteral("Another workstation has deleted or changed this service since it was listed.");

// The code as VRSERVICE keeps it: without trailing blanks.
QString storedServiceCode(const QString& typed);

// True when the company has a "POS" service of exactly this code (whole, by letter case).
bool serviceCodeTaken(engine::SqlDatabase& folder, int iCoyCode, const QString& code);

// The check of a new code as it is left: refused without a word when empty (it cannot be saved
// yet), refused when taken (the focus back on the code); nothing when it may be saved.
std::optional<ServiceWrite> checkNewServiceCode(engine::SqlDatabase& folder, int iCoyCode, const QString& code);

// The checks of "Save", in order: a code, then a description. Nothing when it may be written.
std::optional<ServiceWrite> checkServiceEntry(const ServiceEntry& entry);

// Writes a new service, after the checks of "Save", its code checked again under the append
// lock. The table is opened for the write and closed after it; the record written is answered.
ServiceWrite addService(const std::filesystem::path& folder, int iCoyCode, const ServiceEntry& entry);
// Writes the listed service's columns again, after the checks of "Save"; refused when nothing is
// listed or the record is no longer as listed.
ServiceWrite changeService(const std::filesystem::path& folder, int iCoyCode, const ServiceEntry& entry,
                           const std::optional<data::ListedRecord>& listed);

// Deletes the listed service, unless it has a standard service menu (HASMENU 1 as listed): the
// menu screens keep it.
ServiceWrite deleteService(const std::filesystem::path& folder, const data::ListedRecord& listed, bool hasMenu);

}  // namespace brevant::services
