#pragma once

// The bookings screen, the program's working surface: the bookings of one day in a grid, a
// month calendar to choose the day, the entry panel where a booking is added or edited, and the
// buttons that lead to every other screen. Its searches, its reminder watch and its reminder
// e-mails are written in files of their own beside this one.

#include "bookings/model/BookingLookup.h"
#include "bookings/model/DayList.h"
#include "bookings/screens/DayListColumns.h"
#include "engine/SqlDatabase.h"
#include "engine/Table.h"
#include "ui/common/ChildScreen.h"
#include "ui/common/EditMode.h"
#include "bookings/reports/BookingReports.h"
#include "ui/common/GridRowPainting.h"

#include <QPointer>
#include <functional>
#include <QWidget>
#include <memory>
#include <optional>

class QCalendarWidget;
namespace brevant::ui {
class ScreenLifeCycle;
class QueryListModel;
}
class QLabel;
class QLineEdit;
class QToolButton;
class QPushButton;
class QTableView;
class QTimer;

namespace brevant::bookings {

class BookingEntryPanel;
struct BookingEntry;
enum class EntryField;

class TBookingsReminderForm;

class TVRPOSBookingsForm : public QWidget {
public:
    // How often the reminder watch looks for a reminder falling due.
    static constexpr int kReminderIntervalMs = 30000;

    TVRPOSBookingsForm(QString dataFolder, QString settingsFile, QWidget* parent = nullptr);
    ~TVRPOSBookingsForm() override;

    // Set by the opener before the screen is shown.
    int iCoyCode = 0;

    // The edit mode, and its flags as the screen's handlers read them.
    ui::EditMode mode;
    const bool& bBrowsing = mode.browsing();
    const bool& bAdding = mode.adding();
    const bool& bEditing = mode.editing();
    bool bTablesOpen = false;
    bool bTimerOn = false;    // reminders switched on
    bool bReminders = false;  // the grid shows only the day's reminders
    int iCnt = 0;             // rows of the day list when an edit began
    int64_t iLastId = -1;     // BOOKINGID of the last reminder shown
    QString sA4Name;          // the report printer
    int iA4idx = -1;

    // The screen's connection; screens opened from here run their queries on it.
    engine::SqlDatabase* connection() const { return connection_.get(); }
    const DayList* dayList() const { return dayList_.get(); }
    // The day list's current row, -1 when it is empty.
    int currentRow() const;

    // NOTES of the day list's current row, which the notes viewer is handed.
    QString currentNotes() const;

    // The first activation opens the tables; later ones do nothing.
    void FormActivate();
    // Runs the day list again; `savedRecord`, the booking just saved, becomes the current row
    // when the list shows it.
    void RefreshDayList(DayList::Mode listMode, std::optional<uint32_t> savedRecord = std::nullopt);
    void ShowBookingDetails();

    // Reminders: the timer's tick, switching them on and off, the day's reminders in the grid,
    // and the e-mails to the booking's staff member and customer.
    void Timer1Timer();
    void ActivateRemindersClick();
    void CheckRemindersClick();
    void StaffReminderClick();
    void EmailReminderClick();
    // The reminders the timer watches: those of the calendar's day when they were last listed.
    const DayList* reminderList() const { return reminderList_.get(); }
    // The reminder window while it is on screen.
    QPointer<TBookingsReminderForm> reminderWindow;

    QTimer* Timer1 = nullptr;  // the reminder timer
    QTableView* grid = nullptr;
    QCalendarWidget* calendar = nullptr;
    BookingEntryPanel* entryPanel = nullptr;
    QLabel* dueTodayLegend = nullptr;
    QPushButton* backButton = nullptr;
    QPushButton* newBookingButton = nullptr;
    QPushButton* editButton = nullptr;
    QPushButton* deleteButton = nullptr;
    QPushButton* byDateButton = nullptr;
    QPushButton* byReasonButton = nullptr;
    QPushButton* byStaffButton = nullptr;
    QPushButton* checkRemindersButton = nullptr;
    QPushButton* activateRemindersButton = nullptr;
    QPushButton* staffReminderButton = nullptr;
    QPushButton* emailReminderButton = nullptr;
    QPushButton* nextYearButton = nullptr;
    QPushButton* prevYearButton = nullptr;
    QLineEdit* nameSearch = nullptr;    // "Search by name :"
    QLineEdit* reasonSearch = nullptr;  // "List by reason :"
    QToolButton* reasonSearchPicker = nullptr;
    QLabel* reasonSearchLabel = nullptr;
    QLineEdit* staffSearch = nullptr;  // "List by staff id :"
    QToolButton* staffSearchPicker = nullptr;
    QLabel* staffSearchLabel = nullptr;
    QWidget* sidePanel = nullptr;
    QPushButton* staffProfilesButton = nullptr;
    QPushButton* reasonItemsButton = nullptr;
    QPushButton* reasonsButton = nullptr;
    QPushButton* clearBookingsButton = nullptr;
    QPushButton* customersButton = nullptr;

private:
    void buildScreen();
    // Opens the tables on today, lists the day and shows its first booking (first activation).
    void openAndShowTheDay();
    QWidget* buildSearches();
    void buildEntryEvents();
    void openTables();
    void closeTables();

    void ChangeControls();
    void InitFields();
    void SetReminderFields();
    void startReminderTimer();

    void rebuildReminderList(const QDate& day);
    void pickReason(QLineEdit* field);
    void pickCustomer(QLineEdit* field);
    void pickStaff(QLineEdit* field);
    // "New" beside the customer code: a new customer, whose code then goes into the booking.
    void NewCustomerClick();
    void ReasonsClick();
    // The service menus, with description items where the folder has the job side, stock items
    // otherwise.
    void ReasonItemsClick();
    void ClearBookingsClick();
    void CustomersClick();
    void GridDoubleClick();
    // Previews one of the day's booking lists, the reminder timer stopped meanwhile.
    void previewReport(reports::BookingReportKind kind);
    void StaffProfilesClick();

    void BackClick();
    void NewBookingClick();
    void EditClick();
    void DeleteClick();
    void CancelClick();
    void SaveClick();
    // After a booking or a repeat is saved: browsing today's list, the reminders listed again.
    // Back to browsing on today, the saved booking (when one record says which) the selected row.
    void afterSaving(std::optional<uint32_t> savedRecord);
    // "Save" with "Repeat" ticked: the repeat's checks, the question about days its staff member
    // is booked already, and its bookings written; true once they are.
    bool saveRepeat(const BookingEntry& first);
    // "Delete" on a booking that bookings of its repeat follow: asks whether they go too, and
    // deletes. False for any other booking, which is deleted alone without a question.
    bool deleteFromASeries(int row);
    // The deleted bookings leave the grid without a new query; the row at `row` becomes current.
    void forgetDeleted(const std::vector<int64_t>& bookingIds, int row);
    void CalendarClick();
    void moveCalendarYear(int years);

    // Puts the day list's rows into the grid and makes `row` current (-1: none).
    void fillGrid(int row);
    // After a search: the whole day again with the current booking shown, or the listed rows
    // (the whole day with cleared fields when nothing was listed).
    void wholeDayAgain();
    void showListedOrWholeDay(int row);
    void NameSearchChanged();
    void ReasonSearchChanged();
    void StaffSearchChanged();
    QString staffName(const QString& userNo) const;  // "" when no user has that id

    void CheckForClient();
    void CheckForService();
    void StaffIdChanged();
    void NameLeft();
    void BookingDateChanged();

    ui::CellColours cellColours(const QModelIndex& cell, bool selected) const;
    void selectRow(int row);
    // The booking of a row of the day list, as it was listed.
    ListedBooking listedBooking(int row) const;
    QWidget* fieldOf(EntryField field) const;
    // Puts BookingTable on the day list's current booking; false when there is none, or when
    // it is no longer in the table.
    bool findCurrentBooking();
    // The same for a button that works on the current booking: a failure of the table is shown,
    // and false returned.
    bool findCurrentBookingOrSayWhy();

    ui::ScreenLifeCycle* lifeCycle_ = nullptr;
    QString dataFolder_;
    QString settingsFile_;
    std::unique_ptr<engine::SqlDatabase> connection_;
    std::unique_ptr<engine::Table> CntrlTable, BookingTable, ServiceTable, ClientsTable, CliwipTable, GlobalTable;
    std::unique_ptr<DayList> dayList_;
    std::unique_ptr<DayList> reminderList_;
    QDate reminderDay_;
    std::shared_ptr<DayListLookups> lookups_ = std::make_shared<DayListLookups>();
    ui::QueryListModel* model_ = nullptr;
    bool hasUsers_ = false;  // the folder has users to look staff ids up in
    bool fillingFields_ = false;  // the program, not the user, is filling the entry fields
    bool refreshing_ = false;
    // The screens opened over this one, the reminder window among them: no reminder pops up
    // while one is open.
    ui::ChildScreens children_{&iCoyCode};
};


}  // namespace brevant::bookings
