#pragma once

// The job screens' lists on a demo data folder of their own, with the clock fixed and every
// prompt recorded, for tests that drive the real widgets. Company 1's demo jobs, in the order
// they were taken in: SMITH-1 (closed), SMITH-2, JONES-1, NGATA-1, OBRIEN-1 (closed); company
// 2's: BAKER-1.

#include "jobs/screens/TListJobsForm.h"
#include "support/PromptRecorder.h"
#include "support/TempFolder.h"

#include <QDate>
#include <QString>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <vector>

class QLineEdit;
class QWidget;

// Texts in failure messages as text.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace brevant::test {

inline const QDate kJobsToday(2026, 12, 16);

// A job added to the demo jobs, written as the job screen writes one.
struct NewJob {
    int company;
    QString customer;  // its code; the customer key is code "-" company
    QString jobNo;
    QString barCode;
    QString description;
    bool open = true;
};

class JobListsTest : public ::testing::Test {
protected:
    JobListsTest();
    ~JobListsTest() override;

    std::filesystem::path dataFolder() const { return folder / "data"; }
    QString dataFolderText() const { return QString::fromStdString(dataFolder().string()); }
    QString settingsFile() const { return QString::fromStdString((folder / "ZRNCash.ini").string()); }

    void addJob(const NewJob& job);

    // Shows `window`, waits until it is the active window; its FormActivate is then the caller's.
    static void showActive(QWidget& window);
    // Types into a box as the user does, replacing what it held.
    static void typeInto(QLineEdit* box, const QString& text);

    TempFolder folder;
    ScopedPromptRecorder prompts;
};

// The job list, opened for a company and a customer key (empty: every job of the company).
class JobListTest : public JobListsTest {
protected:
    ~JobListTest() override;

    jobs::TListJobsForm& open(int company, const QString& customerKey, bool selectAllowed = true);

    // The texts of one grid column, top to bottom.
    std::vector<QString> column(int column) const;
    std::vector<QString> jobCodes() const;
    void moveToRow(int row);
    // For each row, top to bottom: whether "Select" is enabled when the row is the current one.
    std::vector<bool> selectEnabledByRow();

    std::unique_ptr<jobs::TListJobsForm> form;
};

}  // namespace brevant::test
