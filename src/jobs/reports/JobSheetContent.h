#pragma once

// What a job sheet prints, read from the data folder for one input: the company, the customer
// with its contact row, the job, the items of the job's standard service, the names of the staff
// on the job and the company's standard job notes; and the sheet's texts made from them.

#include "engine/SqlDatabase.h"
#include "jobs/reports/JobSheetReport.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

namespace brevant::jobs {

struct JobSheetContent {
    bool withCustomer = false;      // a customer code was given
    engine::SqlResult company;      // QMCNTRL; drives the sheet, so its body prints once
    engine::SqlResult customer;     // CLIENTS joined to its CLIWIP row; empty without a customer
    engine::SqlResult job;          // CLIJOBS; empty without a job code or when there is no such job
    engine::SqlResult serviceItems; // VRMENU rows of the job's standard service, in table order
    QStringList notes;              // the company's "JOB" notes in table order, when asked for
    // EMPFULLNA of the job's EMPCODE, CHECKBY and TESTBY; empty when the code is not found.
    QString workByName;
    QString checkedByName;
    QString testedByName;

    // A column of the customer's or the job's row without trailing blanks; empty without a row.
    QString customerText(const char* column) const;
    QString jobText(const char* column) const;
    // A number of the job's row; 0 without a row.
    int64_t jobNumber(const char* column) const;
    // A date of the job's row; invalid without a row or a date.
    QDate jobDate(const char* column) const;
    // A column of the job's row as stored; null without a row.
    engine::Value jobValue(const char* column) const;
    bool hasJob() const { return !job.empty(); }
    // The job-side fields (address, priority, notes, description, state) print only for a job of a
    // customer.
    bool hasCustomerAndJob() const { return withCustomer && hasJob(); }
};

// Runs the sheet's queries; throws the engine's error when a table cannot be read.
JobSheetContent readJobSheet(engine::SqlDatabase& database, const JobSheetInput& input);

// "Code/Name : " with the customer's code and name.
QString customerLine(const JobSheetContent& sheet);
// The job's delivery address with a job of a customer, the customer's own address with a
// customer only, otherwise three empty lines.
std::array<QString, 3> addressLines(const JobSheetContent& sheet);
// "Low", "Medium" or "High" for a job of a customer; empty otherwise.
QString priorityWord(const JobSheetContent& sheet);
// "Job card : " and the job code, or "Job card :" alone without a job.
QString jobCardLine(const JobSheetContent& sheet);
// "Open job" or "Closed job" for a job of a customer; empty otherwise.
QString jobStateText(const JobSheetContent& sheet);
// "Work by : " (or another staff label) and the name; a bracketed space to sign in when the job
// names nobody.
QString staffLine(const QString& label, const QString& code, const QString& name);

}  // namespace brevant::jobs
