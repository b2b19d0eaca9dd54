#pragma once

// What the job screen's job card holds, and the rules of its "New" and "Save " without the
// screen: the card a job starts from, the checks of "Save " in their order with the field each
// refusal puts the focus on, and the one result of every write of the job side.

#include "core/WriteResult.h"

#include <QDate>
#include <QString>
#include <optional>

namespace brevant::engine {
class Table;
}

namespace brevant::jobs {

enum class Priority { Low = 0, Medium = 1, High = 2 };

struct JobEntry {
    QString code{};     // JOBNO
    QString barCode{};  // CLIJOBNO, as typed or generated
    QString description{};
    Priority priority = Priority::Low;
    QString registration{};  // REGIOID, stored in upper case
    int bay = 0;
    QString service{};  // REASON, a standard service code
    QString staff{};    // EMPCODE
    QString checkedBy{};
    QString testedBy{};
    QString contactName{};  // CONTACT: the linked contact's name as shown
    QString workType{};
    QString location1{}, location2{}, location3{};
    // BUDGET as typed; nothing when the company does not use fixed prices.
    std::optional<QString> fixedPrice{};
    QDate start{}, finish{};  // STARTDATE and ENDDATE: the planned start and finish
    QString notes{};
    bool closed = false;  // JOBOPEN 0
};

// The fields a refusal of "Save " puts the focus on.
enum class JobField { Code, BarCode, FixedPrice, PlannedStart, PlannedFinish };
using JobWrite = core::WriteResult<JobField>;
// A write of the job side whose refusals name no field: the customer's last job sequence, the
// contact link, a deletion.
using JobStep = core::WriteResult<core::NoField>;

inline const QString kNoCustomers = QStringLiteral("Cannot create a job card.  Click 'New' to create a customer.");
inline const QString kClosedCustomer = QStringLiteral("Cannot create new jobs for a closed customer.");
inline const QString kCustomerNotFound = QStringLiteral("Cannot find this client.");
inline const QString kCodeTooLong =
    QStringLiteral("Job code is longer than 20 characters.  Delete client and give them a shorter code.");
inline const QString kSaveFailed = QStringLiteral("Save did not succeed. Try again.");
inline const QString kDuplicated =
    QStringLiteral("You have duplicated either a job number or bar code.  Please correct and try again.");
// The fields as the job card captions them, in the refusals of impossible values.
inline const QString kFixedPriceCaption = QStringLiteral("Fixed price");
inline const QString kPlannedStartCaption = QStringLiteral("Planned start");
inline const QString kPlannedFinishCaption = QStringLiteral("Planned finish");

// The customer a job is the job screen's for: its code (empty when the company has none), the
// company, and whether it is closed (CANBILL 0).
struct JobCustomer {
    QString cliCode;
    int iCoyCode = 0;
    bool closed = false;

    // The customer key of its jobs (SMITH-1).
    QString clientCoy() const;
};

// A card with nothing on it: no code, priority low, bay 0, planned from `today` for 30 days.
JobEntry blankJobEntry(const QDate& today);

// The fixed price typed, as a number; nothing without one or when it is no number.
std::optional<double> fixedPriceValue(const JobEntry& entry);

// The checks of "Save ", in order: a code too long for the table; when adding, an empty code, or
// a code or a non-empty bar code already among the customer's jobs (the rows of `cliJobs` filed
// under `clientCoy`), refused with the save failure under the message; a fixed price that is no
// number; a planned finish before the planned start. Nothing when it may be written; the
// engine's error when `cliJobs` cannot be read is thrown.
std::optional<JobWrite> checkJobEntry(const JobEntry& entry, bool adding, engine::Table& cliJobs,
                                      const QString& clientCoy);

}  // namespace brevant::jobs
