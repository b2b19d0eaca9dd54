// The settings file as a Windows program writes it (CRLF, ";" comments, blank lines, a key
// written twice, Windows-1252 text): reading it, and changing a few keys while every other byte
// stays as it was.

#include "core/IniFile.h"
#include "support/TempFolder.h"

#include <QFile>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sstream>

namespace brevant::test {
namespace {

using core::IniFile;

// Written by a Windows program: CRLF, comments, blank lines, a repeated key, "é", "ü" and "€" as
// Windows-1252 bytes.
const std::string kWindowsFile =
    "; Settings of the cash program\r\n"
    "[Aliases]\r\n"
    "ZRN=C:\\Shop\\Data\r\n"
    "\r\n"
    "[Window Placement]\r\n"
    "POSServiceForm = 10,20,300,400\r\n"
    "\r\n"
    "[SmtpServers]\r\n"
    "; our provider since May\r\n"
    "myshop.example=mail.provider.example,587,starttls,user name\r\n"
    "*=SMTP.{domain},25,starttls,user name\r\n"
    "\r\n"
    "[Other Program]\r\n"
    "Name=Caf\xE9 M\xFCller\r\n"
    "Key=first\r\n"
    "Key=second\r\n"
    "Euro=\x80 sign\r\n";

std::string replaced(std::string text, const std::string& from, const std::string& to)
{
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

std::string fileBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

struct EditCase {
    const char* name;
    std::string before;
    std::function<void(IniFile&)> change;
    std::string after;
};

const std::vector<EditCase>& editCases()
{
    static const std::vector<EditCase> cases = {
        {"saved unchanged", kWindowsFile, [](IniFile&) {}, kWindowsFile},
        {"one value changed", kWindowsFile,
         [](IniFile& f) { f.setValue("ALIASES", "zrn", "/srv/shop-data"); },
         replaced(kWindowsFile, "ZRN=C:\\Shop\\Data", "ZRN=/srv/shop-data")},
        {"the key as written and the blank after = stay", kWindowsFile,
         [](IniFile& f) { f.setValue("Window Placement", "POSSERVICEFORM", "1,2,3,4"); },
         replaced(kWindowsFile, "POSServiceForm = 10,20,300,400", "POSServiceForm = 1,2,3,4")},
        {"a key written twice: the first changes", kWindowsFile,
         [](IniFile& f) { f.setValue("Other Program", "Key", "changed"); },
         replaced(kWindowsFile, "Key=first", "Key=changed")},
        {"a new key goes after the section's last line, before its blank line", kWindowsFile,
         [](IniFile& f) { f.setValue("SmtpServers", "postbox.com", "smtp.postbox.com,465,implicit,user name"); },
         replaced(kWindowsFile, "25,starttls,user name\r\n\r\n",
                  "25,starttls,user name\r\npostbox.com=smtp.postbox.com,465,implicit,user name\r\n\r\n")},
        {"a new section at the end, after a blank line", kWindowsFile,
         [](IniFile& f) { f.setValue("Printers", "LabelPrinter", "Zebra"); },
         kWindowsFile + "\r\n[Printers]\r\nLabelPrinter=Zebra\r\n"},
        {"a key removed, its comment kept", kWindowsFile, [](IniFile& f) { f.removeKey("SmtpServers", "*"); },
         replaced(kWindowsFile, "*=SMTP.{domain},25,starttls,user name\r\n", "")},
        {"a key written twice removed twice", kWindowsFile, [](IniFile& f) { f.removeKey("other program", "KEY"); },
         replaced(kWindowsFile, "Key=first\r\nKey=second\r\n", "")},
        {"a missing key removed changes nothing", kWindowsFile, [](IniFile& f) { f.removeKey("Aliases", "Other"); },
         kWindowsFile},
        {"Windows-1252 text written back as it was", kWindowsFile,
         [](IniFile& f) { f.setValue("Other Program", "Name", f.value("Other Program", "Name").value() + "s"); },
         replaced(kWindowsFile, "M\xFCller", "M\xFCllers")},
        {"a file of LF lines gets LF lines", "[Aliases]\nZRN=/a\n",
         [](IniFile& f) { f.setValue("Aliases", "Other", "b"); }, "[Aliases]\nZRN=/a\nOther=b\n"},
        {"mixed line endings each kept", "[A]\r\nx=1\ny=2\r\n[B]\nz=3\n",
         [](IniFile& f) { f.setValue("A", "y", "9"); }, "[A]\r\nx=1\ny=9\r\n[B]\nz=3\n"},
        {"a last line without an ending stays so", "[A]\r\nx=1", [](IniFile& f) { f.setValue("A", "x", "2"); },
         "[A]\r\nx=2"},
        {"a line added after a last line without an ending", "[A]\r\nx=1",
         [](IniFile& f) { f.setValue("A", "y", "2"); }, "[A]\r\nx=1\r\ny=2\r\n"},
        {"the last line removed: the one before loses its ending", "[A]\r\nx=1\r\ny=2",
         [](IniFile& f) { f.removeKey("A", "y"); }, "[A]\r\nx=1"},
        {"a UTF-8 file with its byte-order mark", "\xEF\xBB\xBF[A]\r\nname=Zo\xC3\xAB\r\n",
         [](IniFile& f) { f.setValue("A", "name", f.value("A", "name").value() + "\u0141"); },
         "\xEF\xBB\xBF[A]\r\nname=Zo\xC3\xAB\xC5\x81\r\n"},
        {"a new file", "", [](IniFile& f) { f.setValue("Aliases", "ZRN", "/srv/data"); },
         "[Aliases]\r\nZRN=/srv/data\r\n"},
    };
    return cases;
}

TEST(IniFile, ChangesKeepEveryOtherByteOfTheFile)
{
    for (const EditCase& c : editCases()) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const auto path = folder / "ZRNCash.ini";
        if (!c.before.empty())
            std::ofstream(path, std::ios::binary) << c.before;
        IniFile file(QString::fromStdString(path.string()));
        c.change(file);
        ASSERT_TRUE(file.save());
        EXPECT_EQ(fileBytes(path), c.after);
    }
}

TEST(IniFile, ReadsAWindowsProgramsFile)
{
    TempFolder folder;
    const auto path = folder / "ZRNCash.ini";
    std::ofstream(path, std::ios::binary) << kWindowsFile;
    const IniFile file(QString::fromStdString(path.string()));
    struct Read {
        const char* section;
        const char* key;
        std::optional<QString> value;
    };
    const Read reads[] = {
        {"Aliases", "ZRN", QStringLiteral("C:\\Shop\\Data")},
        {"aliases", "zrn", QStringLiteral("C:\\Shop\\Data")},
        {"Window Placement", "POSServiceForm", QStringLiteral("10,20,300,400")},
        {"Other Program", "Key", QStringLiteral("first")},
        {"Other Program", "Name", QStringLiteral("Caf\u00e9 M\u00fcller")},
        {"Other Program", "Euro", QString(QChar(0x80)) + QStringLiteral(" sign")},
        {"SmtpServers", "; our provider since May", std::nullopt},
        {"Aliases", "POSServiceForm", std::nullopt},
        {"No Such Section", "ZRN", std::nullopt},
    };
    for (const Read& read : reads) {
        SCOPED_TRACE(std::string(read.section) + " " + read.key);
        EXPECT_EQ(file.value(read.section, read.key), read.value);
    }
    const auto servers = file.entries("SmtpServers");
    ASSERT_EQ(servers.size(), 2u);
    EXPECT_EQ(servers[0].first, "myshop.example");
    EXPECT_EQ(servers[1], (std::pair<QString, QString>("*", "SMTP.{domain},25,starttls,user name")));
    EXPECT_TRUE(file.hasSection("window placement"));
}

TEST(IniFile, TellsWhichCharactersItCannotStore)
{
    TempFolder folder;
    std::ofstream(folder / "bytes.ini", std::ios::binary) << kWindowsFile;
    std::ofstream(folder / "utf8.ini", std::ios::binary) << "\xEF\xBB\xBF[A]\r\n";
    const IniFile bytes(QString::fromStdString((folder / "bytes.ini").string()));
    const IniFile utf8(QString::fromStdString((folder / "utf8.ini").string()));
    EXPECT_EQ(bytes.unstorable(QStringLiteral("Zo\u00eb M\u00fcller")), QString());
    EXPECT_EQ(bytes.unstorable(QStringLiteral("\u0141ukasz \u0141\u738b")), QStringLiteral("\u0141\u738b"));
    EXPECT_EQ(utf8.unstorable(QStringLiteral("\u0141ukasz \u738b")), QString());
    EXPECT_EQ(bytes.unstorable(QStringLiteral("two\nlines")), QStringLiteral("\n"));
}

}  // namespace
}  // namespace brevant::test
