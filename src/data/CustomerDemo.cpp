// Demo rows of the customer group: the customers of both companies with their contact details
// and ledger rows, two contact persons each, loyalty card types, arrangements and group
// discounts, and a few days of the cash book.

#include "data/CustomerTables.h"
#include "data/DemoFill.h"
#include "data/DemoFolder.h"
#include "data/DemoRows.h"
#include "engine/Table.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace brevant::data {

namespace {

using demo::Row;
using demo::add;
using demo::key;

struct Customer {
    int company;
    const char* code;
    const char* first;
    const char* initials;
    const char* last;
    bool open;
    int daysKnown;  // opened this many days before today
    const char* phone;
    const char* mobile;
    const char* email;
    const char* address[3];
    const char* postal[3];
    const char* postZone;
    const char* notes;
};

// Company 1 holds the codes of demo::kCustomers, in that order.
const Customer kCustomers[] = {
    {demo::kCompany, "SMITH", "Anne", "M", "Smith", true, 900, "04 555 1187", "021 448 120", "anne.smith@mail.example",
     {"14 Kowhai Street", "Harbourside", "Port Elwood"}, {"PO Box 118", "Harbourside", "Port Elwood"}, "4410",
     "Prefers morning appointments.\r\nSensitive scalp: patch test before colour."},
    {demo::kCompany, "JONES", "Peter", "", "Jones", true, 640, "04 555 2290", "", "pjones@mail.example",
     {"7 Marine Parade", "Eastbay", "Port Elwood"}, {"7 Marine Parade", "Eastbay", "Port Elwood"}, "4411", ""},
    {demo::kCompany, "NGATA", "Hemi", "T", "Ngata", true, 400, "04 555 3012", "027 301 2290", "hemi.ngata@mail.example",
     {"", "", ""}, {"PO Box 301", "Hilltop", "Port Elwood"}, "4412", "Books for the whole family."},
    {demo::kCompany, "OBRIEN", "Siobhan", "", "O'Brien", true, 210, "04 555 4477", "022 447 7001",
     "siobhan.obrien@mail.example", {"3/22 Quay Road", "Harbourside", "Port Elwood"},
     {"3/22 Quay Road", "Harbourside", "Port Elwood"}, "4410", ""},
    {demo::kCompany, "MULLER", "J\u00fcrgen", "", "M\u00fcller", true, 95, "04 555 5150", "", "j.mueller@mail.example",
     {"88 Station Street", "Westend", "Port Elwood"}, {"88 Station Street", "Westend", "Port Elwood"}, "4413", ""},
    {demo::kCompany, "CHEN", "Li", "", "Chen", false, 1500, "04 555 6020", "021 602 0440", "li.chen@mail.example",
     {"5 Harbour View", "Harbourside", "Port Elwood"}, {"5 Harbour View", "Harbourside", "Port Elwood"}, "4410",
     "Moved away; account closed."},
    {demo::kOtherCompany, "BAKER", "Tom", "", "Baker", true, 300, "04 555 7101", "", "tom.baker@mail.example",
     {"19 Ridge Road", "Hilltop", "Port Elwood"}, {"19 Ridge Road", "Hilltop", "Port Elwood"}, "4412", ""},
    // A business customer: no first name, the last-name box holds the company name.
    {demo::kOtherCompany, "COOPER", "", "", "Cooper Building Ltd", true, 120, "04 555 7250", "",
     "office@cooperbuilding.example", {"Unit 4", "2 Mill Lane", "Port Elwood"}, {"PO Box 725", "Hilltop", "Port Elwood"},
     "4412", "Staff haircuts on account; invoice monthly."},
};

struct Contact {
    const char* customer;
    const char* code;
    const char* first;
    const char* last;
    const char* role;
    const char* ddi;
    const char* mobile;
    const char* email;
    int reminderInDays;
};

const Contact kContacts[] = {
    {"SMITH", "HOME", "David", "Smith", "Husband", "04 555 1188", "021 448 121", "david.smith@mail.example", 30},
    {"SMITH", "WORK", "Rachel", "Tane", "Office manager", "04 555 9000", "", "rachel@tane-law.example", 60},
    {"JONES", "SON", "Matthew", "Jones", "Son", "", "027 229 0011", "matt.jones@mail.example", 14},
    {"JONES", "CARER", "Mere", "Walker", "Carer", "04 555 2291", "022 229 1100", "", 90},
    {"NGATA", "WIFE", "Aroha", "Ngata", "Wife", "04 555 3013", "027 301 2291", "aroha.ngata@mail.example", 7},
    {"NGATA", "DAUGHTER", "Kiri", "Ngata", "Daughter", "", "021 301 2292", "", 45},
    {"OBRIEN", "SISTER", "Niamh", "O'Brien", "Sister", "", "022 447 7002", "niamh@mail.example", 21},
    {"OBRIEN", "WORK", "Grace", "Hall", "Receptionist", "04 555 8800", "", "reception@quaymedical.example", 120},
    {"MULLER", "HOME", "Sabine", "M\u00fcller", "Wife", "04 555 5151", "", "sabine.mueller@mail.example", 10},
    {"MULLER", "OFFICE", "Tom", "Keith", "Assistant", "04 555 5200", "021 520 0001", "", 35},
    {"CHEN", "HOME", "Wei", "Chen", "Husband", "04 555 6021", "", "", 200},
    {"CHEN", "MOTHER", "Mei", "Lin", "Mother", "04 555 6100", "", "", 365},
    {"BAKER", "HOME", "Sue", "Baker", "Wife", "04 555 7102", "", "sue.baker@mail.example", 20},
    {"BAKER", "WORK", "Ian", "Reid", "Foreman", "04 555 7300", "027 730 0000", "", 50},
    {"COOPER", "ACCOUNTS", "Helen", "Cooper", "Accounts", "04 555 7251", "", "accounts@cooperbuilding.example", 28},
    {"COOPER", "SITE", "Rob", "Finch", "Site manager", "", "021 725 0099", "rob@cooperbuilding.example", 3},
};

const Customer& customer(const char* code)
{
    for (const auto& c : kCustomers)
        if (std::string(c.code) == code)
            return c;
    throw std::logic_error(std::string("no demo customer ") + code);
}

// The display name as the customer editor forms it: the three boxes joined by one blank each,
// so that an empty initials box leaves two blanks.
std::string fullName(const Customer& c) { return std::string(c.first) + " " + c.initials + " " + c.last; }

void fillCustomers(const std::filesystem::path& folder, const engine::Date& today)
{
    auto clientTable = engine::Table::open(folder, clients::kTable);
    auto wipTable = engine::Table::open(folder, cliwip::kTable);
    auto ledgerTable = engine::Table::open(folder, cliledg::kTable);
    for (const auto& c : kCustomers) {
        const std::string coy = std::to_string(c.company);
        const std::string clientCoy = key(c.code, c.company);
        {
            using namespace clients;
            add(*clientTable, {{CLICODE, c.code}, {CLIENTCOY, clientCoy}, {OPENDATE, today.addDays(-c.daysKnown)},
                               {COYCODE, coy}, {PAYREF, 0.0}, {CANBILL, c.open ? 1 : 0}, {OPEN, 1},
                               {LASTJOBNO, "0"},  // the job demo advances it for customers with jobs
                               {FNAME, c.first}, {INITIALS, c.initials}, {LNAME, c.last}, {FULLNAME, fullName(c)}});
        }
        {
            using namespace cliwip;
            add(*wipTable, {{CLICODE, c.code}, {COYCODE, coy}, {CLIENTCOY, clientCoy},
                            {ADDRESS1, c.address[0]}, {ADDRESS2, c.address[1]}, {ADDRESS3, c.address[2]},
                            {POSTADDR1, c.postal[0]}, {POSTADDR2, c.postal[1]}, {POSTADDR3, c.postal[2]},
                            {POSTZONE, c.postZone}, {FAXNUM, ""}, {PHONENUM, c.phone}, {EMAILID, c.email},
                            {DESCR, c.mobile}, {NOTES, c.notes}});
        }
        {
            using namespace cliledg;
            add(*ledgerTable, {{CLICODE, c.code}, {COYCODE, coy}, {CLIENTCOY, clientCoy}, {BALANCE, 0.0}});
        }
    }
}

void fillContacts(const std::filesystem::path& folder, const engine::Date& today)
{
    using namespace contacts;
    auto table = engine::Table::open(folder, kTable);
    for (const auto& k : kContacts) {
        const Customer& c = customer(k.customer);
        add(*table, {{CONTCODE, k.code}, {CLICODE, c.code}, {COYCODE, c.company}, {CLIENTCOY, key(c.code, c.company)},
                     {FIRSTNAME, k.first}, {LASTNAME, k.last}, {POSITION, k.role},
                     {POSTADDR1, c.postal[0]}, {POSTADDR2, c.postal[1]}, {POSTADDR3, c.postal[2]},
                     {POSTZONE, c.postZone}, {MOBILE, k.mobile}, {DDI, k.ddi}, {EMAIL, k.email},
                     {BIRTHDAY, today.addDays(k.reminderInDays)}, {NOTES, ""}});
    }
}

void fillLoyalty(const std::filesystem::path& folder, const engine::Date& today)
{
    {
        using namespace vrloyalty;
        auto table = engine::Table::open(folder, kTable);
        add(*table, {{COYCODE, demo::kCompany}, {LOYALTYPE, "Gold"}, {LOYALMIN, 500.0}, {DOLLARVAL, 0.02},
                     {CARDFIRST, 1000}, {CARDLAST, 1999}});
        // No upper end to the range.
        add(*table, {{COYCODE, demo::kCompany}, {LOYALTYPE, "Silver"}, {LOYALMIN, 200.0}, {DOLLARVAL, 0.01},
                     {CARDFIRST, 5000}, {CARDLAST, 0}});
        // No range at all: card numbers are typed.
        add(*table, {{COYCODE, demo::kOtherCompany}, {LOYALTYPE, "Regulars"}, {LOYALMIN, 100.0}, {DOLLARVAL, 0.05},
                     {CARDFIRST, 0}, {CARDLAST, 0}});
    }

    struct Arrangement {
        const char* customer;
        double discount;
        const char* custType;
        const char* cardType;  // "" for no card
        int cardNumber;
        double points;
    };
    const Arrangement arrangements[] = {
        {"SMITH", 10.0, "CASH", "Gold", 1000, 250.0},
        {"JONES", 5.0, "INV", "Gold", 1001, 40.0},
        {"NGATA", 10.0, "CASH", "", 0, 0.0},
        {"MULLER", 0.0, "INV", "Silver", 5000, 120.0},
        {"BAKER", 7.5, "CASH", "Regulars", 17, 35.0},
    };
    using namespace qmloyalty;
    auto table = engine::Table::open(folder, kTable);
    for (const auto& a : arrangements) {
        const Customer& c = customer(a.customer);
        const bool card = *a.cardType != '\0';
        add(*table, {{COYCODE, c.company}, {CLICODE, c.code}, {CLIENTCOY, key(c.code, c.company)}, {POINTS, a.points},
                     {DISCOUNT, a.discount}, {LOYACTIVE, card ? 1 : 0}, {HOLDNAME, a.cardType},
                     {STARTDATE, today.addDays(-100)}, {STOPDATE, today.addDays(265)}, {CARDNUM, a.cardNumber},
                     {CUSTTYPE, a.custType}});
    }
}

void fillGroupDiscounts(const std::filesystem::path& folder)
{
    struct Discount {
        const char* customer;
        const char* group;  // a group of the stock demo
        double percent;
    };
    const Discount discounts[] = {
        {"SMITH", "SHAMPOO", 15.0},
        {"SMITH", "COLOUR", 10.0},
        {"JONES", "POLISH", 5.0},
        {"BAKER", "BEARD", 12.5},
    };
    using namespace qmcustdisc;
    auto table = engine::Table::open(folder, kTable);
    for (const auto& d : discounts) {
        const Customer& c = customer(d.customer);
        add(*table, {{COYCODE, c.company}, {CLICODE, c.code}, {CLIENTCOY, key(c.code, c.company)},
                     {STKGRP, d.group}, {DISCOUNT, d.percent}});
    }
}

void fillCashBook(const std::filesystem::path& folder, const engine::Date& today)
{
    using namespace qmreg;
    auto table = engine::Table::open(folder, kTable);
    add(*table, {{COYCODE, demo::kCompany}, {REGDATE, today.addDays(-2)}, {CLICODE, "SMITH"},
                 {DESCR, "Colour and cut"}, {AMOUNT, 145.00}});
    add(*table, {{COYCODE, demo::kCompany}, {REGDATE, today.addDays(-1)}, {CLICODE, ""},
                 {DESCR, "Retail sales"}, {AMOUNT, 62.40}});
    add(*table, {{COYCODE, demo::kCompany}, {REGDATE, today.addDays(-1)}, {CLICODE, "OBRIEN"},
                 {DESCR, "Manicure"}, {AMOUNT, 38.00}});
}

}  // namespace

void fillCustomerDemo(const std::filesystem::path& folder, const engine::Date& today)
{
    fillCustomers(folder, today);
    fillContacts(folder, today);
    fillLoyalty(folder, today);
    fillGroupDiscounts(folder);
    fillCashBook(folder, today);
}

}  // namespace brevant::data
