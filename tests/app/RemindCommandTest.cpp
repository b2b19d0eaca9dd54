// The reminders sent unattended, the way a timer runs the program: a real process against the
// tests' SMTP server with TLS, in UTC and in zones with daylight saving, the bookings read back by
// python3-dbf, the calendar entry read back by python3-icalendar. The bookings lie around the
// real "now", which a process cannot be told otherwise.

#include "app/RemindCommand.h"
#include "bookings/model/BookingInvitation.h"
#include "bookings/model/ReminderMail.h"
#include "core/DateValue.h"
#include "core/TextValue.h"
#include "data/DemoFolder.h"
#include "engine/FolderFiles.h"
#include "engine/Table.h"
#include "support/CalendarEntries.h"
#include "support/ExternalProcess.h"
#include "support/LockHolder.h"
#include "support/StoredRows.h"
#include "support/TempFolder.h"
#include "../email/ParsedMail.h"
#include "../email/SmtpTestServer.h"

#include <QDateTime>
#include <QFile>
#include <QProcess>
#include <QTimeZone>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <thread>

namespace brevant::test {
namespace {

const QString kBuiltProgram = QStringLiteral(BREVANT_TOOLS_DIR) + "/brevant-bookings";
const QString kDomain = QStringLiteral("harbourside.example");
const QString kFrom = QStringLiteral("bookings@harbourside.example");
const QString kPassword = QStringLiteral("Pa55-w0rd!x");

struct Booking {
    std::string party;
    std::string customer;  // CLICODE
    int company = data::demo::kCompany;
    QDateTime start;
    QDateTime reminder;  // invalid: none
    std::string status = "Open";
    std::string reason = "CUT";
};

class RemindCommand : public ::testing::Test {
protected:
    RemindCommand()
    {
        data::createDemoFolder(data(), core::engineDate(QDate::currentDate()));
        // Only the bookings of each test.
        auto bookings = engine::Table::open(data(), "VRBOOKING");
        while (bookings->first())
            bookings->remove();
        // A copy of the program keeps its settings file (the server table) in the test's folder.
        std::filesystem::create_directories(folder / "program");
        program = QString::fromStdString((folder / "program" / "brevant-bookings").string());
        EXPECT_TRUE(QFile::copy(kBuiltProgram, program));
        setEmail("JONES", "mrs.jones@mail.example");
        setEmail("SMITH", "smith@mail.example");
        setEmail("NGATA", "");
        setEmail("MULLER", "muller@mail.example");
        setEmail("OBRIEN", "obrien@mail.example");
        setEmail("BAKER", "baker@mail.example");
        writePasswordFile(kPassword, QFile::ReadOwner | QFile::WriteOwner);
    }

    std::filesystem::path data() const { return folder / "data"; }
    QString settingsFile() const { return QString::fromStdString((folder / "program" / "ZRNCash.ini").string()); }
    QString passwordFile() const { return QString::fromStdString((folder / "password").string()); }

    void writePasswordFile(const QString& password, QFile::Permissions permissions)
    {
        writeFile(folder / "password", (password + "\n").toStdString());
        QFile::setPermissions(passwordFile(), permissions);
    }

    void setEmail(const char* customer, const char* address)
    {
        auto table = engine::Table::open(data(), "CLIWIP");
        ASSERT_TRUE(table->locate("CLICODE", engine::Value(customer))) << customer;
        table->edit();
        table->postChange([&] { table->setValue("EMAILID", engine::Value(address)); });
    }

    int64_t addBooking(const Booking& b)
    {
        auto table = engine::Table::open(data(), "VRBOOKING");
        table->insert();
        const std::map<std::string, engine::Value> values = {
            {"COYCODE", engine::Value(b.company)},
            {"CLICODE", engine::Value(b.customer)},
            {"PARTY", engine::Value(b.party)},
            {"ARRIVAL", engine::Value(b.start.time().toString("hh:mm:ss").toStdString())},
            {"BOOKDATE", core::dateValue(b.start.date())},
            {"TYPE", engine::Value("POS")},
            {"SERVICE", engine::Value(b.reason)},
            {"NOTES", engine::Value("Cut and colour, then a wash")},
            {"REMDATE", b.reminder.isValid() ? core::dateValue(b.reminder.date()) : engine::Value()},
            {"REMTIME", engine::Value(b.reminder.isValid() ? b.reminder.time().toString("hh:mm:ss").toStdString()
                                                           : std::string())},
            {"TABLESTAT", engine::Value(b.status)}};
        for (const auto& [column, value] : values)
            table->setValue(column, value);
        table->post();
        return table->value("BOOKINGID").asInt();
    }

    // TABLESTAT of each booking by its id, as python3-dbf reads the table.
    std::map<int64_t, QString> statuses()
    {
        std::map<int64_t, QString> byId;
        const auto file = engine::findFileIgnoringCase(data(), "VRBOOKING.dbf");
        EXPECT_TRUE(file.has_value());
        for (const StoredRow& row : storedRows(file.value_or(data())))
            if (!row.deleted)
                byId[row.values["BOOKINGID"].toInteger()] = row.values["TABLESTAT"].toString();
        return byId;
    }

    void route(const QString& serverTableLine) { routeDomain(settingsFile(), kDomain, serverTableLine); }

    QStringList arguments(const QStringList& extra = {}) const
    {
        return QStringList{"--data", QString::fromStdString(data().string()), "remind", "--from", kFrom, "--user",
                           "counter", "--password-file", passwordFile()}
               + extra;
    }

    std::unique_ptr<QProcess> start(const QStringList& args) const
    {
        return startWithoutDisplay(program, args, zone);
    }
    ProcessResult run(const QStringList& args) const { return finishProcess(*start(args)); }

    // Every file of the data folder, byte for byte.
    std::map<std::filesystem::path, std::string> dataFiles() const
    {
        std::map<std::filesystem::path, std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(data()))
            files[entry.path()] = fileBytes(entry.path());
        return files;
    }

    // The bookings table's file name, and the record number of a booking in it.
    std::string bookingsFile() const
    {
        return engine::findFileIgnoringCase(data(), "VRBOOKING.dbf").value_or(data()).filename().string();
    }
    uint32_t recnoOf(int64_t id) const
    {
        auto table = engine::Table::open(data(), "VRBOOKING");
        EXPECT_TRUE(table->locate("BOOKINGID", engine::Value(id)));
        return table->recno();
    }
    // Waits until another process holds the record lock of `recno` (a run sending its reminder).
    bool waitForTheRecordLock(uint32_t recno) const
    {
        const uint64_t offset = LockHolder::recordLock(data(), "VRBOOKING", recno);
        const engine::PosixFile file(data() / bookingsFile(), engine::PosixFile::Mode::ReadOnly);
        for (int tries = 0; tries < 1000; ++tries) {
            if (!engine::acquireLock(file, offset, 1, engine::LockType::Shared, std::chrono::milliseconds(0)))
                return true;
            engine::releaseLock(file, offset, 1);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

    TempFolder folder;
    QString program;
    QString zone;  // the program's time zone; empty: the one the tests run in
    QDateTime now = QDateTime::currentDateTime();  // in that zone
};

// The same run in a shop whose zone has daylight saving, where the entry's VTIMEZONE matters.
class RemindCommandInZone : public RemindCommand, public ::testing::WithParamInterface<const char*> {
protected:
    RemindCommandInZone()
    {
        zone = QString::fromLatin1(GetParam());
        now = QDateTime::currentDateTime().toTimeZone(QTimeZone(GetParam()));
    }
};

std::string reasonDescription(const std::filesystem::path& data, const char* code)
{
    auto services = engine::Table::open(data, "VRSERVICE");
    EXPECT_TRUE(services->locate("SERVCODE", engine::Value(code)));
    return core::trimmedText(*services, "SERVDESCR").toStdString();
}

TEST_P(RemindCommandInZone, SendsTheDueRemindersWithTheScreensTextAndACalendarEntryAndMarksThemSent)
{
    SmtpTestServer server;
    route(server.serverTableLine());
    const Booking due{"Mrs Jones", "JONES", data::demo::kCompany, now.addSecs(3 * 3600), now.addSecs(-3600)};
    const int64_t jones = addBooking(due);
    const int64_t sentAlready = addBooking({"Smith", "SMITH", data::demo::kCompany, now.addSecs(3 * 3600), now.addSecs(-3600), "Sent"});
    const int64_t noAddress = addBooking({"Ngata", "NGATA", data::demo::kCompany, now.addSecs(3 * 3600), now.addSecs(-3600)});
    const int64_t otherCompany = addBooking({"Baker", "BAKER", data::demo::kOtherCompany, now.addSecs(3 * 3600), now.addSecs(-3600)});
    const int64_t past = addBooking({"O'Brien", "OBRIEN", data::demo::kCompany, now.addSecs(-2 * 3600), now.addSecs(-5 * 3600)});
    const int64_t later = addBooking({"Müller", "MULLER", data::demo::kCompany, now.addSecs(4 * 3600), now.addSecs(3600)});

    // A dry run names what would go and changes nothing.
    const auto before = dataFiles();
    const ProcessResult dry = run(arguments({"--dry-run"}));
    EXPECT_EQ(dry.exitCode, 0) << dry.err;
    EXPECT_NE(dry.out.find("Would send Mrs Jones"), std::string::npos) << dry.out;
    EXPECT_NE(dry.out.find("Skipped Ngata"), std::string::npos) << dry.out;
    EXPECT_NE(dry.out.find("1 reminder(s) would be sent."), std::string::npos) << dry.out;
    EXPECT_EQ(dataFiles(), before);
    EXPECT_TRUE(server.received().empty());

    const ProcessResult result = run(arguments());
    EXPECT_EQ(result.exitCode, 0) << result.err << result.out;
    const auto received = server.received();
    ASSERT_EQ(received.size(), 1u) << result.out;
    EXPECT_EQ(received[0].mailFrom, kFrom);
    EXPECT_EQ(received[0].recipients, QStringList{"mrs.jones@mail.example"});
    EXPECT_EQ(received[0].loginName, QStringLiteral("counter"));
    const ParsedMail mail = parseMail(received[0].message);
    EXPECT_TRUE(mail.defects.isEmpty()) << mail.defects.join(',').toStdString();
    // The screen's customer reminder, word for word.
    EXPECT_EQ(mail.header("Subject"), QStringLiteral("Booking reminder"));
    const bookings::BookingForMail forMail{"Mrs Jones", "Cut and colour, then a wash", due.start.date(),
                                           due.start.time().toString("hh:mm:ss")};
    EXPECT_EQ(mail.body, bookings::customerReminderBody(forMail) + "\r\n");
    ASSERT_EQ(mail.attachments.size(), 1u);
    EXPECT_EQ(mail.attachments[0].fileName, QStringLiteral("booking.ics"));
    EXPECT_EQ(mail.attachments[0].contentType, QStringLiteral("text/calendar"));
    // The calendar entry as a calendar library reads it: the booked time in the shop's zone.
    const CalendarEntry event = readCalendarEntries({mail.attachments[0].data}).at(0);
    ASSERT_TRUE(event.problem.isEmpty()) << event.problem.toStdString() << mail.attachments[0].data.toStdString();
    const QString bookedUtc = due.start.toUTC().toString("yyyyMMdd'T'HHmmss'Z'");
    EXPECT_EQ(event.utcByName, bookedUtc);
    EXPECT_EQ(event.utcByDescription, bookedUtc);
    if (zone != QStringLiteral("UTC")) {
        EXPECT_EQ(event.tzid, zone);
        EXPECT_EQ(event.zones, QStringList{zone});
        EXPECT_EQ(event.localStart, due.start.toString("yyyyMMdd'T'HHmmss"));
    }
    EXPECT_EQ(event.uid, bookings::bookingUid(jones, data::demo::kCompany, kFrom));
    EXPECT_EQ(event.summary.toStdString(), reasonDescription(data(), "CUT"));
    EXPECT_EQ(event.organizer, "mailto:" + kFrom);
    EXPECT_FALSE(event.organizerName.isEmpty());

    auto status = statuses();
    EXPECT_EQ(status[jones], QStringLiteral("Sent"));
    EXPECT_EQ(status[sentAlready], QStringLiteral("Sent"));
    for (const int64_t id : {noAddress, otherCompany, past, later})
        EXPECT_EQ(status[id], QStringLiteral("Open")) << id;

    // Looking ahead takes the booking whose reminder time has not come; the sent one stays sent.
    const ProcessResult ahead = run(arguments({"--ahead", "5"}));
    EXPECT_EQ(ahead.exitCode, 0) << ahead.err;
    ASSERT_EQ(server.received().size(), 2u) << ahead.out;
    EXPECT_EQ(server.received()[1].recipients, QStringList{"muller@mail.example"});
    status = statuses();
    EXPECT_EQ(status[later], QStringLiteral("Sent"));
    for (const int64_t id : {noAddress, otherCompany, past})
        EXPECT_EQ(status[id], QStringLiteral("Open")) << id;

    // Nothing of the password in any file the program or the tests' server wrote.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path())) {
        if (entry.is_regular_file() && entry.path() != folder / "password") {
            EXPECT_EQ(fileBytes(entry.path()).find(kPassword.toStdString()), std::string::npos) << entry.path();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Zones, RemindCommandInZone,
                         ::testing::Values("UTC", "Europe/London", "Australia/Lord_Howe"),
                         [](const ::testing::TestParamInfo<const char*>& zoneName) {
                             return QString::fromLatin1(zoneName.param).replace('/', '_').toStdString();
                         });

TEST_F(RemindCommand, AFailedSendLeavesTheBookingOpenAndSaysWhy)
{
    const int64_t id = addBooking({"Mrs Jones", "JONES", data::demo::kCompany, now.addSecs(3 * 3600), now.addSecs(-60)});
    for (const FailedSend& c : failedSends()) {
        SCOPED_TRACE(c.name);
        SmtpTestServer server(c.options());
        route(c.serverTableLine(server));
        writePasswordFile(QString::fromLatin1(c.password), QFile::ReadOwner | QFile::WriteOwner);
        const ProcessResult result = run(arguments());
        EXPECT_EQ(result.exitCode, 1) << result.out;
        EXPECT_NE(result.err.find("Could not send Mrs Jones"), std::string::npos) << result.err;
        EXPECT_GT(result.err.size(), std::string("Could not send Mrs Jones").size() + 40) << "with the reason";
        EXPECT_TRUE(server.received().empty());
        EXPECT_EQ(statuses()[id], QStringLiteral("Open"));
    }
}

TEST_F(RemindCommand, ABookingAnotherUserHoldsIsSkippedAsBusyAndTheRestAreSent)
{
    SmtpTestServer server;
    route(server.serverTableLine());
    const int64_t held = addBooking({"Mrs Jones", "JONES", data::demo::kCompany, now.addSecs(2 * 3600), now.addSecs(-120)});
    const int64_t free = addBooking({"Smith", "SMITH", data::demo::kCompany, now.addSecs(3 * 3600), now.addSecs(-60)});
    const uint64_t lock = LockHolder::recordLock(data(), "VRBOOKING", recnoOf(held));
    ProcessResult result;
    {
        LockHolder counter(data(), bookingsFile(), lock);  // the counter is changing Mrs Jones's booking
        result = run(arguments());
    }
    EXPECT_EQ(result.exitCode, 3) << result.out << result.err;
    EXPECT_NE(result.out.find("Skipped Mrs Jones (booking " + std::to_string(held) +
                              ", " ),
              std::string::npos) << result.out;
    EXPECT_NE(result.out.find("another user is changing the booking; it waits for the next run."), std::string::npos)
        << result.out;
    EXPECT_EQ(result.err, "");
    ASSERT_EQ(server.received().size(), 1u) << "the run went on to the next booking";
    EXPECT_EQ(server.received()[0].recipients, QStringList{"smith@mail.example"});
    const auto status = statuses();
    EXPECT_EQ(status.at(held), QStringLiteral("Open"));
    EXPECT_EQ(status.at(free), QStringLiteral("Sent"));
}

TEST_F(RemindCommand, ABookingDeletedWhileTheRunSendsAnotherIsSkippedAsGone)
{
    // The slow server keeps the run on the first booking while the second is deleted.
    SmtpTestServer server({.replyDelayMs = 1000});
    route(server.serverTableLine());
    const int64_t first = addBooking({"Mrs Jones", "JONES", data::demo::kCompany, now.addSecs(2 * 3600), now.addSecs(-120)});
    const int64_t second = addBooking({"Smith", "SMITH", data::demo::kCompany, now.addSecs(3 * 3600), now.addSecs(-60)});
    const uint32_t firstRecno = recnoOf(first);
    auto process = start(arguments());
    ASSERT_TRUE(waitForTheRecordLock(firstRecno)) << "the run never began sending";
    {
        auto table = engine::Table::open(data(), "VRBOOKING");
        ASSERT_TRUE(table->locate("BOOKINGID", engine::Value(second)));
        table->remove();
    }
    const ProcessResult result = finishProcess(*process);
    EXPECT_EQ(result.exitCode, 5) << result.out << result.err;
    EXPECT_NE(result.out.find("Skipped Smith (booking " + std::to_string(second)), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("the booking is gone."), std::string::npos) << result.out;
    ASSERT_EQ(server.received().size(), 1u);
    EXPECT_EQ(server.received()[0].recipients, QStringList{"mrs.jones@mail.example"});
    EXPECT_EQ(statuses().at(first), QStringLiteral("Sent"));
}

TEST_F(RemindCommand, AMessageTheServerTookButThatCouldNotBeMarkedSaysItMayGoAgain)
{
    // While the slow server holds the message, the bookings table loses its records (a disk
    // restored from an old copy, say): the message goes, the mark cannot be written.
    SmtpTestServer server({.replyDelayMs = 1000});
    route(server.serverTableLine());
    const int64_t id = addBooking({"Mrs Jones", "JONES", data::demo::kCompany, now.addSecs(2 * 3600), now.addSecs(-120)});
    const uint32_t recno = recnoOf(id);
    const auto file = data() / bookingsFile();
    const std::string bytes = fileBytes(file);
    const uint16_t headerLength = uint16_t(uint8_t(bytes[8]) | uint8_t(bytes[9]) << 8);
    auto process = start(arguments());
    ASSERT_TRUE(waitForTheRecordLock(recno)) << "the run never began sending";
    std::filesystem::resize_file(file, headerLength);
    const ProcessResult result = finishProcess(*process);
    EXPECT_EQ(result.exitCode, 4) << result.out << result.err;
    EXPECT_NE(result.err.find("Sent Mrs Jones (booking " + std::to_string(id)), std::string::npos) << result.err;
    EXPECT_NE(result.err.find("but could not mark it \"Sent\", so the next run may send it again"), std::string::npos)
        << result.err;
    EXPECT_EQ(result.err.find("Could not send"), std::string::npos) << "it was sent: " << result.err;
    EXPECT_EQ(server.received().size(), 1u);
}

TEST_F(RemindCommand, TwoRunsAtOnceSendEachReminderExactlyOnce)
{
    // A slow server keeps the first run sending for seconds, long after the second has read
    // the same reminders as due: the two runs truly compete for every booking.
    SmtpTestServer server({.replyDelayMs = 1500});
    route(server.serverTableLine());
    std::vector<int64_t> ids;
    for (const char* customer : {"JONES", "SMITH", "MULLER", "OBRIEN"})
        ids.push_back(addBooking({customer, customer, data::demo::kCompany, now.addSecs(2 * 3600), now.addSecs(-60)}));
    auto first = start(arguments());
    auto second = start(arguments());
    const ProcessResult a = finishProcess(*first);
    const ProcessResult b = finishProcess(*second);
    EXPECT_EQ(a.exitCode, 0) << a.err << a.out;
    EXPECT_EQ(b.exitCode, 0) << b.err << b.out;
    std::map<QString, int> deliveries;
    for (const auto& message : server.received())
        for (const QString& recipient : message.recipients)
            ++deliveries[recipient];
    EXPECT_EQ(deliveries, (std::map<QString, int>{{"mrs.jones@mail.example", 1},
                                                  {"smith@mail.example", 1},
                                                  {"muller@mail.example", 1},
                                                  {"obrien@mail.example", 1}}))
        << a.out << "\n---\n" << b.out;
    const auto status = statuses();
    for (const int64_t id : ids)
        EXPECT_EQ(status.at(id), QStringLiteral("Sent"));
    // Proof that the runs overlapped: a booking that one run sent, the other had listed as due
    // and then left alone, because it was being sent or had just been sent.
    int contended = 0;
    for (const int64_t id : ids) {
        const std::string booking = "(booking " + std::to_string(id) + ",";
        const auto skippedIn = [&](const std::string& out) {
            for (size_t at = out.find(booking); at != std::string::npos; at = out.find(booking, at + 1)) {
                const size_t lineStart = out.rfind('\n', at) + 1;
                if (out.compare(lineStart, 8, "Skipped ") == 0)
                    return true;
            }
            return false;
        };
        contended += skippedIn(a.out) || skippedIn(b.out) ? 1 : 0;
    }
    EXPECT_GE(contended, 1) << a.out << "\n---\n" << b.out;
}

TEST_F(RemindCommand, APasswordFileOthersCanReadIsRefused)
{
    SmtpTestServer server;
    route(server.serverTableLine());
    const int64_t id = addBooking({"Mrs Jones", "JONES", data::demo::kCompany, now.addSecs(3 * 3600), now.addSecs(-60)});
    for (const QFile::Permissions permissions :
         {QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup, QFile::ReadOwner | QFile::ReadOther}) {
        writePasswordFile(kPassword, permissions);
        const ProcessResult result = run(arguments());
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_NE(result.err.find("can be read or changed by others than its owner"), std::string::npos) << result.err;
        EXPECT_EQ(result.err.find(kPassword.toStdString()), std::string::npos);
        EXPECT_TRUE(server.received().empty());
        EXPECT_EQ(statuses()[id], QStringLiteral("Open"));
    }
}

TEST_F(RemindCommand, AWrongCommandLineIsAUsageError)
{
    const QString data = QString::fromStdString(this->data().string());
    const std::vector<std::pair<QStringList, std::string>> cases = {
        {{"--data", data, "remind", "--user", "counter", "--password-file", passwordFile()}, "--from is needed"},
        {{"--data", data, "remind", "--from", kFrom, "--user", "counter"}, "--password-file is needed"},
        {{"--data", data, "remind", "--from", kFrom, "--user", "counter", "--password", "x"}, "Unknown option \"--password\""},
        {arguments({"--ahead", "soon"}), "--ahead takes a number of hours"},
        {{"--data", data, "remind", "--from", "not an address", "--dry-run"}, "is not one e-mail address"},
        {{"--data", data, "remind", "now", "--from", kFrom, "--dry-run"}, "Unknown word \"now\""},
    };
    for (const auto& [args, message] : cases) {
        SCOPED_TRACE(args.join(' ').toStdString());
        const ProcessResult result = run(args);
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_NE(result.err.find(message), std::string::npos) << result.err;
        EXPECT_NE(result.err.find("Usage: brevant-bookings --data DIR remind"), std::string::npos) << result.err;
    }
}

}  // namespace
}  // namespace brevant::test
