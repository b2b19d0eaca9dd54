#pragma once

// A customer search list open on a demo data folder of its own, for company 1, with the clock
// fixed and every prompt recorded, for tests that drive the real widgets.

#include "customers/screens/TClientListForm.h"
#include "support/PromptRecorder.h"
#include "support/TempFolder.h"

#include <QDate>
#include <gtest/gtest.h>
#include <memory>

class QLineEdit;

// Texts in failure messages as text.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace brevant::test {

inline const QDate kListToday(2026, 12, 16);

// Company 1's customers by last name, Z to A, as the list first opens.
inline const std::vector<QString> kDemoLastNamesDescending = {
    "Smith", "O'Brien", "Ngata", QStringLiteral("M\u00fcller"), "Jones", "Chen"};

struct NewCustomer {
    int company;
    QString code;
    QString first;
    QString last;
    QString postal;
    QString phone;
    bool open = true;
};

class ClientListScreenTest : public ::testing::Test {
protected:
    ClientListScreenTest();
    ~ClientListScreenTest() override;

    std::filesystem::path dataFolder() const { return folder / "data"; }
    QString settingsFile() const { return QString::fromStdString((folder / "ZRNCash.ini").string()); }

    // Creates the list for `company`, shows it, waits until it is the active window and
    // activates it.
    customers::TClientListForm& open(int company = 1);

    // Adds a customer (CLIENTS and CLIWIP rows) as the customer screen would.
    void addCustomer(const NewCustomer& customer);

    // Types into a box as the user does, replacing what it held.
    static void typeInto(QLineEdit* box, const QString& text);
    void clickTitle(int column);
    void moveToRow(int row);

    // The texts of one grid column, top to bottom.
    std::vector<QString> column(int column) const;
    std::vector<QString> lastNames() const;
    std::vector<QString> codes() const;
    int rows() const;

    TempFolder folder;
    ScopedPromptRecorder prompts;
    std::unique_ptr<customers::TClientListForm> form;
};

}  // namespace brevant::test
