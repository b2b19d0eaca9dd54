#pragma once

// A bookings screen open on a demo data folder of its own, with the clock fixed at
// 16 December 2026 10:30 and every prompt recorded, for tests that drive the real widgets.

#include "bookings/screens/BookingEntryPanel.h"
#include "bookings/screens/TVRPOSBookingsForm.h"
#include "support/PromptRecorder.h"
#include "support/TempFolder.h"

#include <QColor>
#include <QDate>
#include <QJsonObject>
#include <gtest/gtest.h>
#include <map>
#include <memory>

class QLineEdit;

namespace brevant::test {

inline const QDate kToday(2026, 12, 16);
// A day without demo bookings, for lists the tests make themselves.
inline const QDate kQuietDay(2027, 2, 10);

engine::Value date(const QDate& day);
// A company-1 booking of `day` without a reminder, as column values for addBooking().
std::map<std::string, engine::Value> booking(const char* party, const char* arrival, const QDate& day);

// The grid row showing the party's name, -1 when none does.
int rowOf(const bookings::TVRPOSBookingsForm& form, const QString& party);
// The colour a grid cell is painted in, read from the painted grid.
QColor cellColour(const bookings::TVRPOSBookingsForm& form, int row, int column);

class BookingsScreenTest : public ::testing::Test {
protected:
    BookingsScreenTest();
    ~BookingsScreenTest() override;

    std::filesystem::path dataFolder() const { return folder / "data"; }
    QString settingsFile() const { return QString::fromStdString((folder / "ZRNCash.ini").string()); }

    // Creates, shows and activates the screen for company 1.
    bookings::TVRPOSBookingsForm& open();
    bookings::BookingEntryPanel& panel() { return *form->entryPanel; }

    // Adds a VRBOOKING row as another program would; text values by column name.
    int64_t addBooking(const std::map<std::string, engine::Value>& values);
    // Every row of a table of the data folder as python3-dbf reads it, deleted ones with
    // "deleted": true, text without trailing blanks, dates as ISO text.
    std::vector<QJsonObject> rowsByPython(const char* table);
    // Every VRBOOKING row so, by BOOKINGID.
    std::map<int, QJsonObject> bookingsByPython();

    // Types into a field as the user does, replacing what it held.
    static void typeInto(QLineEdit* field, const QString& text);
    void chooseDay(const QDate& day);
    void chooseRow(int row);
    // The texts of one grid column, top to bottom.
    std::vector<QString> column(int column) const;
    std::vector<std::string> messages();

    TempFolder folder;
    ScopedPromptRecorder prompts;
    std::unique_ptr<bookings::TVRPOSBookingsForm> form;
};

}  // namespace brevant::test
