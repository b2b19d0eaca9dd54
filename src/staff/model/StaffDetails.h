#pragma once

// A member of staff's personnel details (their VRSTAFF row) apart from the screen that edits
// them: what the screen shows, as read from the row, and its "Save", which checks the values no
// column refuses by itself (an e-mail address, the preferred hours) and writes every column of
// the screen with the company to the row as it was read.

#include "core/WriteResult.h"
#include "data/ListedRecord.h"
#include "engine/Table.h"

#include <QDate>
#include <QString>
#include <filesystem>
#include <optional>

namespace brevant::staff {

struct StaffDetailsEntry {
    QString position;
    QString address[3];
    QString postalZone;
    QString phone;
    QString email;
    QString mobile;
    QDate birthday;
    QDate start;
    // The EMPTYPE code; nothing leaves the column as it is (a code the list does not hold).
    std::optional<QString> employmentType;
    bool active = false;
    QString hoursFrom;  // four digits on the 24-hour clock ("1300" is 1.00 pm), or blank
    QString hoursTo;
    QString daysOn;
};

enum class StaffDetailsField { Email, HoursFrom, HoursTo };
using StaffDetailsWrite = core::WriteResult<StaffDetailsField>;

inline const QString kDetailsNotSaved = QStringLiteral("Staff details not saved. Try again.");
inline const QString kNoDetailsYet = QStringLiteral("No details as yet.  Click the Save button to create them.");
inline const QString kDetailsChangedMeanwhile =
    QStringLiteral("Another workstation has deleted these staff details since they were shown.");
// The fields as the value checks name them.
inline const QString kEmailField = QStringLiteral("Email");
inline const QString kHoursFromField = QStringLiteral("Hours between (from)");
inline const QString kHoursToField = QStringLiteral("Hours between (to)");

// The personnel row of the user `staffId` (trimmed), the first one `staff` (VRSTAFF) holds,
// which it is left on; nothing when the user has none.
std::optional<data::ListedRecord> findStaffDetails(engine::Table& staff, const QString& staffId);

// What the row `staff` stands on holds, as the screen shows it: the empty date (30 December
// 1899, "not recorded") as today, a blank employment type as the first of the list.
StaffDetailsEntry staffDetailsOf(const engine::Table& staff);

// The checks of "Save", in the order of the fields: the e-mail address, the hours from and to.
std::optional<StaffDetailsWrite> checkStaffDetails(const StaffDetailsEntry& entry);

// "Save": after the checks, writes the company and every column of the screen (CURRON 0) to the
// row as it was found; refused when it is no longer there (or was not there to be read).
StaffDetailsWrite saveStaffDetails(const std::filesystem::path& folder, const std::optional<data::ListedRecord>& row,
                                   const StaffDetailsEntry& entry, int iCoyCode);

}  // namespace brevant::staff
