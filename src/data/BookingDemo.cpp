// Demo bookings around `today`: company 1's from yesterday to two weeks ahead, for registered
// customers and walk-ins, some with reminders due today (one already sent), and a few of
// company 2 that company 1's lists must never show. Also company 1's report-printer row.

#include "data/BookingTables.h"
#include "data/DemoFill.h"
#include "data/DemoFolder.h"
#include "engine/Table.h"

#include <optional>

namespace brevant::data {

namespace {

// How far back the reminder date of a booking without a reminder lies from the day it was
// saved, so that no current day picks it up.
constexpr int kNoReminderDays = 730;

struct Reminder {
    int day;  // days from today
    const char* time;
    bool sent;
};

struct Booking {
    int company;
    int day;               // days from today
    const char* customer;  // CLICODE, or "" for a walk-in
    const char* party;
    const char* arrival;
    const char* service;  // SERVCODE or ""
    const char* server;   // USERNO or ""
    const char* notes;
    std::optional<Reminder> reminder;
};

}  // namespace

void fillBookingDemo(const std::filesystem::path& folder, const engine::Date& today)
{
    const auto* users = demo::kUsers;
    const auto* services = demo::kServices;  // CUT, COLOUR, WASH, PERM, NAILS
    const auto* customers = demo::kCustomers;  // SMITH, JONES, NGATA, OBRIEN, MULLER, CHEN
    const Booking bookings[] = {
        {demo::kCompany, -1, customers[0], "Anna Smith", "09:30:00", services[0], users[1], "Trim only", {}},
        {demo::kCompany, -1, "", "Tom Fraser", "14:00:00", services[4], users[2], "Walk-in", {}},
        {demo::kCompany, 0, customers[1], "Mere Jones", "09:00:00", services[2], users[1], "Wash and blow-dry", {}},
        {demo::kCompany, 0, "", "Liam Park", "10:30:00", services[0], users[1], "Short back and sides", {}},
        {demo::kCompany, 0, customers[2], "Hemi Ngata", "11:00:00", services[1], users[2],
         "Full colour with toner", Reminder{-1, "12:00:00", true}},
        {demo::kCompany, 0, "", "Sue Walker", "15:30:00", "", "", "Phoned in, will confirm the service", {}},
        {demo::kCompany, 1, customers[3], "Kate O'Brien", "10:00:00", services[1], users[1],
         "Colour refresh, bring the shade card", Reminder{0, "10:00:00", false}},
        {demo::kCompany, 1, customers[4], "Jonas Muller", "13:00:00", services[3], users[2], "Permanent wave",
         Reminder{0, "16:00:00", true}},
        {demo::kCompany, 2, customers[5], "Wei Chen", "14:00:00", services[4], users[2], "Manicure and nail polish",
         Reminder{0, "12:00:00", false}},
        {demo::kCompany, 3, customers[0], "Anna Smith", "09:00:00", services[1], users[1], "Colour touch-up",
         Reminder{2, "12:00:00", false}},
        {demo::kCompany, 5, "", "Grace Hill", "11:30:00", services[0], users[0], "First visit", {}},
        {demo::kCompany, 7, customers[1], "Mere Jones", "09:30:00", services[0], users[1], "Cut and style", {}},
        {demo::kCompany, 9, customers[2], "Hemi Ngata", "13:30:00", services[3], users[2], "Permanent wave",
         Reminder{8, "09:00:00", false}},
        {demo::kCompany, 12, "", "Owen Marsh", "10:00:00", services[2], users[1], "Wash and blow-dry", {}},
        {demo::kCompany, 14, customers[5], "Wei Chen", "15:00:00", services[4], users[2], "Nail polish change", {}},
        {demo::kOtherCompany, 0, "BAKER", "Ray Baker", "09:00:00", "CUT", users[0], "Barber cut", {}},
        {demo::kOtherCompany, 0, "", "Sam Ellis", "11:00:00", "CUT", "", "Walk-in", {}},
        {demo::kOtherCompany, 1, "COOPER", "Ann Cooper", "10:30:00", "SHAVE", users[0], "Wet shave",
         Reminder{0, "09:00:00", false}},
    };

    auto table = engine::Table::open(folder, vrbooking::kTable);
    for (const auto& b : bookings) {
        using namespace vrbooking;
        table->insert();
        table->setValue(COYCODE, b.company);
        table->setValue(SERVICE, b.service);
        table->setValue(PARTY, b.party);
        table->setValue(ARRIVAL, b.arrival);
        table->setValue(BOOKDATE, today.addDays(b.day));
        if (*b.customer)
            table->setValue(CLICODE, b.customer);
        if (b.reminder) {
            table->setValue(PARTYSIZE, 1);
            table->setValue(REMDATE, today.addDays(b.reminder->day));
            table->setValue(REMTIME, b.reminder->time);
        } else {
            table->setValue(PARTYSIZE, 0);
            table->setValue(REMDATE, today.addDays(-kNoReminderDays));
            table->setValue(REMTIME, "00:00:00");
        }
        table->setValue(NOTES, b.notes);
        table->setValue(TABLESTAT, b.reminder && b.reminder->sent ? "Sent" : "Open");
        table->setValue(ARRIVED, "No");
        table->setValue(SERVER, b.server);
        table->setValue(TYPE, "POS");
        table->post();
    }

    // Company 1 states no report printer: the booking reports go to the default printer.
    auto global = engine::Table::open(folder, vrglobal::kTable);
    global->insert();
    global->setValue(vrglobal::COYCODE, demo::kCompany);
    global->setValue(vrglobal::REPORTPRN, "");
    global->post();
}

}  // namespace brevant::data
