#pragma once

// The contact screens (editor, new-contact screen, picker) on a demo data folder of their own,
// with the clock fixed and every prompt recorded, for tests that drive the real widgets. Company
// 1's SMITH has the contacts HOME (David Smith) and WORK (Rachel Tane); company 2's BAKER has
// HOME and WORK too.

#include "customers/screens/TClientContactForm.h"
#include "customers/screens/TContactListForm.h"
#include "customers/screens/TNewContactForm.h"
#include "support/PromptRecorder.h"
#include "support/StoredRows.h"
#include "support/TempFolder.h"

#include <QDateTime>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

class QLineEdit;
class QWidget;

namespace brevant::customers {
class ContactEntryPanel;
}

namespace brevant::test {

inline const QDateTime kOpeningMoment(QDate(2026, 12, 16), QTime(23, 59, 30));

class ContactScreenTest : public ::testing::Test {
protected:
    ContactScreenTest();
    ~ContactScreenTest() override;

    std::filesystem::path dataFolder() const { return folder / "data"; }
    QString dataFolderText() const { return QString::fromStdString(dataFolder().string()); }
    QString settingsFile() const { return QString::fromStdString((folder / "ZRNCash.ini").string()); }

    // Creates, shows and activates a screen for a customer; the editor edits `record` when given.
    customers::TClientContactForm& openEditor(const QString& cliCode, int company = 1,
                                              std::optional<uint32_t> record = std::nullopt);
    customers::TNewContactForm& openNewContact(const QString& cliCode, int company = 1,
                                               bool customerScreenOpen = false);
    customers::TContactListForm& openPicker(const QString& cliCode, int company = 1);

    // Types into a box as the user does, replacing what it held.
    static void typeInto(QLineEdit* box, const QString& text);
    static void leave(QLineEdit* box);
    // Fills the code and both names as the user does.
    static void fill(customers::ContactEntryPanel& panel, const QString& code, const QString& first,
                     const QString& last);

    // Every CONTACTS record as python3-dbf reads it; the live ones of one customer's key.
    std::vector<StoredRow> storedContacts();
    std::vector<StoredRow> storedContactsOf(const QString& clientCoy);
    std::optional<StoredRow> storedContact(const QString& clientCoy, const QString& code);
    uint32_t recordOf(const QString& clientCoy, const QString& code);

    // What the prompts showed, a beep as "beep".
    std::vector<std::string> shown();

    TempFolder folder;
    ScopedPromptRecorder prompts;
    std::unique_ptr<customers::TClientContactForm> editor;
    std::unique_ptr<customers::TNewContactForm> newContact;
    std::unique_ptr<customers::TContactListForm> picker;
};

}  // namespace brevant::test
