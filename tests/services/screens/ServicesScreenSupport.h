#pragma once

// The services screen and the services list on a demo data folder of their own, with the
// clock fixed and every prompt recorded, for tests that drive the real widgets. Company 1 has
// the services CUT, COLOUR (both with a menu), WASH, PERM and NAILS; company 2 has CUT and
// SHAVE.

#include "engine/Table.h"
#include "services/screens/TListPOSServicesForm.h"
#include "services/screens/TPOSServiceForm.h"
#include "support/PromptRecorder.h"
#include "support/StoredRows.h"
#include "support/TempFolder.h"

#include <QJsonObject>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

class QLineEdit;
class QTableView;

namespace brevant::test {

// One VRSERVICE record as python3-dbf reads it, with each column's stored bytes beside.
using StoredService = StoredRow;

class ServicesScreenTest : public ::testing::Test {
protected:
    ServicesScreenTest();
    ~ServicesScreenTest() override;

    std::filesystem::path dataFolder() const { return folder / "data"; }
    QString dataFolderText() const { return QString::fromStdString(dataFolder().string()); }
    QString settingsFile() const { return QString::fromStdString((folder / "ZRNCash.ini").string()); }

    // Creates, shows and activates the screen for a company.
    services::TPOSServiceForm& openServices(int iCoyCode = 1);
    services::TListPOSServicesForm& openList(int iCoyCode = 1);

    // Adds a VRSERVICE row as another program would; returns its record number.
    uint32_t addService(int iCoyCode, const std::string& code, const std::string& description,
                        const std::string& type = "POS", int hasMenu = 0);
    // Every VRSERVICE record as python3-dbf reads it, in record order.
    std::vector<StoredService> storedServices();
    // The stored record of a company's service, deleted ones included; fails the test when none.
    StoredService storedService(int iCoyCode, const QString& code);
    QString busName(int iCoyCode);

public:
    // Types into a field as the user does, replacing what it held.
    static void typeInto(QLineEdit* field, const QString& text);
    static void leave(QLineEdit* field);
    // The codes in a grid, top to bottom.
    static QStringList codes(const QTableView* grid);
    static void chooseRow(QTableView* grid, int row);
    // Shows a screen and makes it the active window, as the window system does for a new screen.
    static void showActive(QWidget& screen);

protected:
    // What the prompts showed, a beep as "beep".
    std::vector<std::string> shown();

    TempFolder folder;
    ScopedPromptRecorder prompts;
    std::unique_ptr<services::TPOSServiceForm> form;
    std::unique_ptr<services::TListPOSServicesForm> list;
};

}  // namespace brevant::test
