#pragma once

// What the job screen's job card holds, and what "Save " refuses before anything is written.

#include <QDate>
#include <QString>
#include <optional>

namespace brevant::engine {
class Table;
}

namespace brevant::jobs {

enum class Priority { Low = 0, Medium = 1, High = 2 };

struct JobEntry {
    QString code;     // JOBNO
    QString barCode;  // CLIJOBNO, as typed or generated
    QString description;
    Priority priority = Priority::Low;
    QString registration;  // REGIOID, stored in upper case
    int bay = 0;
    QString service;  // REASON, a standard service code
    QString staff;    // EMPCODE
    QString checkedBy;
    QString testedBy;
    QString contactName;  // CONTACT: the linked contact's name as shown
    QString workType;
    QString location1, location2, location3;
    // BUDGET as typed; nothing when the company does not use fixed prices.
    std::optional<QString> fixedPrice;
    QDate start, finish;
    QString notes;
    bool closed = false;  // JOBOPEN 0
};

// Why "Save " stops: the message, and whether the save failure follows it.
struct JobRefusal {
    QString message;
    bool thenSaveFailure = false;
};

inline const QString kSaveFailed = QStringLiteral("Save did not succeed. Try again.");
inline const QString kDuplicated =
    QStringLiteral("You have duplicated either a job number or bar code.  Please correct and try again.");

// The refusal of a job entry, in order: a code too long for the table; when adding, an empty
// code, a code or a non-empty bar code already among the customer's jobs (the rows of `cliJobs`
// filed under `clientCoy`). Nothing when it may be written.
std::optional<JobRefusal> checkJobEntry(const JobEntry& entry, bool adding, engine::Table& cliJobs,
                                        const QString& clientCoy);

}  // namespace brevant::jobs
