// The settings screen's rules apart from its widgets: each setting checked as the program checks
// it where it uses it, refused with its field named; what is written to the settings file (only
// the changed lines, every other byte as it was) and to the report printer column of VRGlobal.

#include "app/ProgramSettings.h"

#include "data/DemoFolder.h"
#include "support/StoredRows.h"
#include "support/TempFolder.h"

#include <QString>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sstream>

namespace brevant::test {
namespace {

namespace field = app::settings_field;

// As a Windows program leaves it: CRLF, comments, blank lines, other programs' sections.
const std::string kSettingsFile =
    "; Front counter settings\r\n"
    "[Aliases]\r\n"
    "ZRN=C:\\Shop\\Data\r\n"
    "\r\n"
    "[SmtpServers]\r\n"
    "; the provider's server\r\n"
    "myshop.example=mail.provider.example,587,starttls,user name\r\n"
    "*=SMTP.{domain},25,starttls,user name\r\n"
    "\r\n"
    "[Cash Program]\r\n"
    "Till=3\r\n"
    "Name=Caf\xE9\r\n";

const QString kBuiltInCodesShifted = QStringLiteral("bcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_a");

std::string fileBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

class ProgramSettingsTest : public ::testing::Test {
protected:
    ProgramSettingsTest()
    {
        data::createDemoFolder(folder / "data", engine::Date{2026, 12, 16});
        std::filesystem::create_directory(folder / "empty");
        std::ofstream(folder / "ZRNCash.ini", std::ios::binary) << kSettingsFile;
        std::ofstream(folder / "ca.pem") << "-----BEGIN CERTIFICATE-----\n";
    }
    app::SettingsPlace place() const
    {
        return {QString::fromStdString((folder / "ZRNCash.ini").string()), folder / "data", 1};
    }
    QString path(const char* name) const { return QString::fromStdString((folder / name).string()); }

    TempFolder folder;
};

TEST_F(ProgramSettingsTest, ReadsTheFileAndTheReportPrinter)
{
    const app::ProgramSettings settings = app::readProgramSettings(place());
    EXPECT_EQ(settings.dataFolder, "C:\\Shop\\Data");
    EXPECT_EQ(settings.mailServers,
              "myshop.example=mail.provider.example,587,starttls,user name\n*=SMTP.{domain},25,starttls,user name");
    EXPECT_EQ(settings.caFile, "");
    EXPECT_EQ(settings.labelPrinter, "");
    EXPECT_EQ(settings.passwordCodes, "");
    EXPECT_EQ(settings.reportPrinter, std::optional<QString>(QString()));

    // Another company has no row in VRGlobal: no report printer to show.
    EXPECT_EQ(app::readProgramSettings({place().settingsFile, folder / "data", 2}).reportPrinter, std::nullopt);
    std::filesystem::remove(folder / "data" / "VRGlobal.dbf");
    EXPECT_EQ(app::readProgramSettings(place()).reportPrinter, std::nullopt);
}

TEST_F(ProgramSettingsTest, EachSettingIsCheckedAndAProblemNamesItsField)
{
    struct Case {
        const char* name;
        std::function<void(app::ProgramSettings&)> change;
        QString field;        // "" for no problem
        const char* message;  // a part of the message
    };
    const QString data = path("data");
    const Case cases[] = {
        {"as read, with a data folder of this computer", [&](auto& s) { s.dataFolder = data; }, {}, ""},
        {"no data folder: the demo folder", [](auto& s) { s.dataFolder.clear(); }, {}, ""},
        {"a data folder that does not exist", [&](auto& s) { s.dataFolder = path("missing"); }, field::kDataFolder,
         "Data folder: "},
        {"a folder without the control table", [&](auto& s) { s.dataFolder = path("empty"); }, field::kDataFolder,
         "QMCntrl.DBF"},
        {"a data folder the settings file cannot store", [](auto& s) { s.dataFolder = "/srv/\u0141\u00f3d\u017a"; },
         field::kDataFolder, "cannot store: \u0141\u017a"},
        {"a mail server line without a port",
         [](auto& s) { s.mailServers += "\npostbox.com=smtp.postbox.com,implicit,user name"; }, field::kMailServers,
         "line 3"},
        {"a port out of range", [](auto& s) { s.mailServers = "a.example=smtp.a.example,99999,starttls,user name"; },
         field::kMailServers, "line 1"},
        {"an unknown login", [](auto& s) { s.mailServers = "a.example=smtp.a.example,25,starttls,somebody"; },
         field::kMailServers, "line 1"},
        {"a domain twice",
         [](auto& s) { s.mailServers += "\nMyShop.example=smtp.other.example,465,implicit,from address"; },
         field::kMailServers, "myshop.example has a line already"},
        {"blank lines between servers pass", [](auto& s) { s.mailServers.replace("\n", "\n\n  \n"); }, {}, ""},
        {"a certificate file that can be read", [&](auto& s) { s.caFile = path("ca.pem"); }, {}, ""},
        {"a certificate file that is not there", [&](auto& s) { s.caFile = path("none.pem"); }, field::kCaFile,
         "none.pem"},
        {"a folder as the certificate file", [&](auto& s) { s.caFile = path("empty"); }, field::kCaFile, "no file"},
        {"63 password codes", [](auto& s) { s.passwordCodes = kBuiltInCodesShifted; }, {}, ""},
        {"62 password codes", [](auto& s) { s.passwordCodes = kBuiltInCodesShifted.left(62); }, field::kPasswordCodes,
         "it has 62 characters instead of 63"},
        {"64 password codes", [](auto& s) { s.passwordCodes = kBuiltInCodesShifted + "b"; }, field::kPasswordCodes,
         "it has 64 characters instead of 63"},
        {"a blank among the codes", [](auto& s) { s.passwordCodes = kBuiltInCodesShifted.left(62) + " "; },
         field::kPasswordCodes, "a blank"},
        {"a code the password column cannot store",
         [](auto& s) { s.passwordCodes = kBuiltInCodesShifted.left(62) + QChar(0x85); }, field::kPasswordCodes,
         "the password column"},
        {"a code the settings file cannot store",
         [](auto& s) { s.passwordCodes = kBuiltInCodesShifted.left(62) + "\u738b"; }, field::kPasswordCodes,
         "cannot store: \u738b"},
        {"accented codes the column stores", [](auto& s) { s.passwordCodes = kBuiltInCodesShifted.left(62) + "\u00e9"; },
         {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        app::ProgramSettings settings = app::readProgramSettings(place());
        settings.dataFolder = data;  // the file's Windows folder is none of this computer's
        c.change(settings);
        const auto problem = app::checkProgramSettings(settings, place());
        if (c.field.isEmpty()) {
            EXPECT_FALSE(problem) << problem->message.toStdString();
            continue;
        }
        ASSERT_TRUE(problem);
        EXPECT_EQ(problem->field.toStdString(), c.field.toStdString());
        EXPECT_TRUE(problem->message.startsWith(c.field)) << problem->message.toStdString();
        EXPECT_NE(problem->message.indexOf(QString::fromUtf8(c.message)), -1) << problem->message.toStdString();
    }
}

TEST_F(ProgramSettingsTest, WritingChangesOnlyTheChangedLines)
{
    struct Case {
        const char* name;
        std::function<void(app::ProgramSettings&)> change;
        std::string file;
    };
    auto replaced = [](std::string text, const std::string& from, const std::string& to) {
        return text.replace(text.find(from), from.size(), to);
    };
    const Case cases[] = {
        {"nothing changed", [](auto&) {}, kSettingsFile},
        {"the data folder", [](auto& s) { s.dataFolder = " /srv/shop-data "; },
         replaced(kSettingsFile, "ZRN=C:\\Shop\\Data", "ZRN=/srv/shop-data")},
        {"no data folder", [](auto& s) { s.dataFolder.clear(); }, replaced(kSettingsFile, "ZRN=C:\\Shop\\Data\r\n", "")},
        {"a mail server added",
         [](auto& s) { s.mailServers += "\npostbox.com=smtp.postbox.com,465,implicit,user name"; },
         replaced(kSettingsFile, "25,starttls,user name\r\n",
                  "25,starttls,user name\r\npostbox.com=smtp.postbox.com,465,implicit,user name\r\n")},
        {"a mail server removed, the comment kept",
         [](auto& s) { s.mailServers = "*=SMTP.{domain},25,starttls,user name"; },
         replaced(kSettingsFile, "myshop.example=mail.provider.example,587,starttls,user name\r\n", "")},
        {"blank lines typed between servers change nothing", [](auto& s) { s.mailServers.replace("\n", "\n\n"); },
         kSettingsFile},
        {"the label printer, the CA file and the password codes, in sections of their own",
         [](auto& s) {
             s.labelPrinter = "Zebra LP";
             s.caFile = "/etc/ssl/shop-ca.pem";
             s.passwordCodes = kBuiltInCodesShifted.left(62) + "\u00e9";
         },
         kSettingsFile + "\r\n[Email]\r\nCaFile=/etc/ssl/shop-ca.pem\r\n\r\n[Printers]\r\nLabelPrinter=Zebra LP\r\n\r\n"
                         "[Security]\r\nPasswordCodes=bcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_\xE9\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::ofstream(folder / "ZRNCash.ini", std::ios::binary | std::ios::trunc) << kSettingsFile;
        const app::ProgramSettings before = app::readProgramSettings(place());
        app::ProgramSettings after = before;
        c.change(after);
        EXPECT_FALSE(app::writeProgramSettings(before, after, place()));
        EXPECT_EQ(fileBytes(folder / "ZRNCash.ini"), c.file);
    }
}

TEST_F(ProgramSettingsTest, TheReportPrinterIsWrittenToTheCompanysRowOfVRGlobalAlone)
{
    const auto table = folder / "data" / "VRGlobal.dbf";
    const std::vector<StoredRow> before = storedRows(table);
    ASSERT_EQ(before.size(), 1u);
    const app::ProgramSettings read = app::readProgramSettings(place());
    app::ProgramSettings changed = read;
    changed.reportPrinter = QStringLiteral("BrevantPDF");
    EXPECT_FALSE(app::writeProgramSettings(read, changed, place()));

    const std::vector<StoredRow> after = storedRows(table);
    ASSERT_EQ(after.size(), 1u);
    EXPECT_EQ(after[0].values["REPORTPRN"].toString(), "BrevantPDF");
    for (const QString& column : before[0].bytes.keys())
        if (column != "REPORTPRN") {
            EXPECT_EQ(after[0].bytes[column], before[0].bytes[column]) << column.toStdString();
        }
    EXPECT_EQ(app::readProgramSettings(place()).reportPrinter, std::optional<QString>("BrevantPDF"));
    EXPECT_EQ(fileBytes(folder / "ZRNCash.ini"), kSettingsFile);
}

}  // namespace
}  // namespace brevant::test
