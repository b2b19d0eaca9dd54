// Ways back into a folder: the data tool's set-password as a real process (from a password file
// or typed twice at a terminal without echo), its row read back with python3-dbf and its entries
// in the security log, and the password code table set in "ZRNCash.ini", used by the data tool
// and refused by it and by the program at start when it cannot be used. Each run uses a copy of
// the program in a folder of its own, so that the settings file beside it is the test's.

#include "staff/SecurityLogRows.h"
#include "data/DemoFolder.h"
#include "support/ExternalProcess.h"
#include "support/TempFolder.h"

#include <QFile>
#include <QProcess>
#include <QTextStream>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

using namespace brevant;
namespace bt = brevant::test;
namespace fs = std::filesystem;

namespace {

const std::string kAllowed = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_";
// Another shop's table: the letters and digits each shifted by one.
const QString kOtherCodes = QStringLiteral("bcdefghijklmnopqrstuvwxyzaBCDEFGHIJKLMNOPQRSTUVWXYZA1234567890_");

class PasswordTools : public ::testing::Test {
protected:
    PasswordTools()
    {
        data::createDemoFolder(folder / "data", engine::Date{2026, 12, 16});
        fs::create_directories(folder / "program");
        for (const char* program : {"brevant-data", "brevant-bookings"})
            fs::copy_file(fs::path(BREVANT_TOOLS_DIR) / program, folder / "program" / program);
    }

    QString path(const fs::path& p) const { return QString::fromStdString(p.string()); }
    QString tool() const { return path(folder / "program" / "brevant-data"); }
    QString dataFolder() const { return path(folder / "data"); }

    void setCodes(const QString& codes)
    {
        QFile ini(path(folder / "program" / "ZRNCash.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // Written as the program writes its settings file, in Latin-1.
        ini.write(QStringLiteral("[Security]\r\nPasswordCodes=%1\r\n").arg(codes).toLatin1());
    }

    QString passwordFile(const std::string& password, fs::perms mode)
    {
        const fs::path file = folder / "password.txt";
        std::ofstream(file, std::ios::trunc) << password << "\n";
        fs::permissions(file, mode);
        return path(file);
    }

    QJsonObject user(const char* id)
    {
        for (const auto& row : bt::tableRowsByPython(folder / "data" / "QELPWORD.DBF"))
            if (row.toObject()["USERNO"].toString() == id)
                return row.toObject();
        return {};
    }

    bt::TempFolder folder;
};

// The stored form the way the other shop's table makes it.
std::string storedWith(const QString& codes, const std::string& password)
{
    QString stored;
    for (const char c : password)
        stored += codes[int(kAllowed.find(c))];
    return stored.toStdString();
}

}  // namespace

TEST_F(PasswordTools, SetPasswordFromAFileWritesTheRowAndTheLogOrRefusesAndChangesNothing)
{
    const auto ownerOnly = fs::perms::owner_read | fs::perms::owner_write;
    struct Case {
        const char* what;
        const char* user;
        std::string password;
        fs::perms mode;
        QStringList options;
        int exitCode;
        const char* says;                 // in what the tool printed
        int level;                        // ACCESLEVEL afterwards
        bool active;                      // ACTIVE afterwards
        std::vector<std::string> logged;  // SECLOG's new entries
    };
    const std::vector<Case> cases = {
        {"the administrator's password", "100", "Harakeke_5", ownerOnly, {}, 0, "is set", 1, true,
         {"Password set by the data tool"}},
        {"the only administrator to level 4", "100", "Harakeke_5", ownerOnly, {"--level", "4"}, 1,
         "active system administrator", 1, true, {}},
        {"an inactive user made an active administrator", "103", "Pohutukawa9", ownerOnly, {"--level", "1", "--active"}, 0,
         "access level 1, active", 1, true, {"Password set by the data tool", "Access level 4 to 1", "Password made active"}},
        {"a file others may read", "101", "Harakeke_5", ownerOnly | fs::perms::group_read, {}, 1, "owner", 2, true, {}},
        {"no such user", "999", "Harakeke_5", ownerOnly, {}, 1, "no user 999", 0, false, {}},
        {"a character a password cannot hold", "101", "Hara keke", ownerOnly, {}, 1, "only letters", 2, true, {}},
        {"longer than 15", "101", "abcdefghijklmnop", ownerOnly, {}, 1, "at most 15", 2, true, {}},
        {"a level that does not exist", "101", "Harakeke_5", ownerOnly, {"--level", "5"}, 2, "1, 2, 3 or 4", 2, true, {}},
    };
    for (const Case& c : cases) {
        const QJsonObject before = user(c.user);
        const qsizetype logBefore = bt::securityLogRows(folder / "data").size();
        const auto result = bt::runProcess(tool(), QStringList{"set-password", dataFolder(), c.user, "--password-file",
                                                               passwordFile(c.password, c.mode)} + c.options);
        EXPECT_EQ(result.exitCode, c.exitCode) << c.what << "\n" << result.out << result.err;
        EXPECT_NE((result.out + result.err).find(c.says), std::string::npos) << c.what << "\n" << result.out << result.err;
        EXPECT_EQ((result.out + result.err).find(c.password), std::string::npos) << c.what << ": never printed";
        const auto logged = bt::securityLogRowsAfter(folder / "data", logBefore);
        ASSERT_EQ(logged.size(), c.logged.size()) << c.what;
        for (size_t i = 0; i < logged.size(); ++i) {
            EXPECT_EQ(logged[i]["PURPOSE"].toString().toStdString(), c.logged[i]) << c.what;
            EXPECT_EQ(logged[i]["USERNO"].toInt(), QString(c.user).toInt()) << c.what;
            EXPECT_EQ(logged[i]["LNAME"].toString(), before["LNAME"].toString()) << c.what;
        }
        if (c.exitCode != 0) {
            EXPECT_EQ(user(c.user), before) << c.what << ": nothing changed";
            continue;
        }
        const QJsonObject after = user(c.user);
        EXPECT_EQ(after["PWORD"].toString().toStdString(), storedWith(QString::fromStdString(
                                                                           "fBXiE0lH3oK6rN9uQbxTeAWhDZkG2nJ5qM8tPawSdzVgCYjF1mI4pL7sO_vRcyU"),
                                                                       c.password))
            << c.what;
        EXPECT_EQ(after["ACCESLEVEL"].toInt(), c.level) << c.what;
        EXPECT_EQ(after["ACTIVE"].toBool(), c.active) << c.what;
    }
}

TEST_F(PasswordTools, SetPasswordAtATerminalTakesItTypedTwiceAlikeWithoutEcho)
{
    const char* script = R"(
import os, pty, sys, json
pid, fd = pty.fork()
if pid == 0:
    os.execv(sys.argv[1], sys.argv[1:])
out = b''
def read_until(token):
    global out
    while token not in out:
        try:
            chunk = os.read(fd, 1024)
        except OSError:
            return
        if not chunk:
            return
        out += chunk
read_until(b'New password: ')
os.write(fd, os.environ['FIRST'].encode() + b'\n')
read_until(b'Repeat it: ')
os.write(fd, os.environ['SECOND'].encode() + b'\n')
read_until(b'\0')
_, status = os.waitpid(pid, 0)
print(json.dumps({'exit': os.waitstatus_to_exitcode(status), 'out': out.decode('utf-8', 'replace')}))
)";
    struct Case {
        const char* what;
        const char* first;
        const char* second;
        int exitCode;
    };
    for (const Case& c : {Case{"typed differently", "Kauri_one", "Kauri_two", 1}, Case{"typed alike", "Kauri_one", "Kauri_one", 0}}) {
        qputenv("FIRST", c.first);
        qputenv("SECOND", c.second);
        const auto result = bt::runPython(script, {tool(), "set-password", dataFolder(), "102"});
        qunsetenv("FIRST");
        qunsetenv("SECOND");
        const QJsonObject run = QJsonDocument::fromJson(QByteArray::fromStdString(result.out)).object();
        EXPECT_EQ(run["exit"].toInt(), c.exitCode) << c.what << "\n" << result.out << result.err;
        EXPECT_FALSE(run["out"].toString().contains("Kauri")) << c.what << ": not echoed\n" << result.out;
        const std::string stored = user("102")["PWORD"].toString().toStdString();
        if (c.exitCode == 0)
            EXPECT_EQ(stored, storedWith(QStringLiteral("fBXiE0lH3oK6rN9uQbxTeAWhDZkG2nJ5qM8tPawSdzVgCYjF1mI4pL7sO_vRcyU"), c.first));
        else
            EXPECT_TRUE(run["out"].toString().contains("differ")) << result.out;
    }
}

TEST_F(PasswordTools, TheShopsPasswordCodesAreUsedAndAWrongSettingIsRefusedNamingIt)
{
    setCodes(kOtherCodes);
    const auto set = bt::runProcess(tool(), {"set-password", dataFolder(), "101", "--password-file",
                                             passwordFile("Rata_9", fs::perms::owner_read | fs::perms::owner_write)});
    ASSERT_EQ(set.exitCode, 0) << set.err;
    EXPECT_EQ(user("101")["PWORD"].toString().toStdString(), storedWith(kOtherCodes, "Rata_9"));

    struct Case {
        const char* what;
        QString codes;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"62 characters", kOtherCodes.left(62), "62 characters instead of 63"},
        {"64 characters", kOtherCodes + "x", "64 characters instead of 63"},
        {"a blank", QString(kOtherCodes).replace(3, 1, " "), "blank"},
    };
    for (const Case& c : cases) {
        setCodes(c.codes);
        const QJsonObject before = user("101");
        const auto tool = bt::runProcess(this->tool(), {"set-password", dataFolder(), "101", "--password-file",
                                                        passwordFile("Rata_10", fs::perms::owner_read | fs::perms::owner_write)});
        EXPECT_EQ(tool.exitCode, 1) << c.what;
        EXPECT_NE(tool.err.find("[Security] PasswordCodes="), std::string::npos) << c.what << "\n" << tool.err;
        EXPECT_NE(tool.err.find(c.reason), std::string::npos) << c.what << "\n" << tool.err;
        EXPECT_EQ(user("101"), before) << c.what;

        // The program stops at start with the same message, before anyone signs in.
        QProcess program;
        auto env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        program.setProcessEnvironment(env);
        program.start(path(folder / "program" / "brevant-bookings"), {"--data", dataFolder()});
        ASSERT_TRUE(program.waitForStarted(10000));
        QByteArray said;
        for (int waited = 0; waited < 100 && !said.contains("PasswordCodes="); ++waited) {
            program.waitForReadyRead(100);
            said += program.readAllStandardError();
        }
        EXPECT_TRUE(said.contains("[Security] PasswordCodes=") && said.contains(c.reason)) << c.what << "\n"
                                                                                           << said.toStdString();
        program.kill();
        program.waitForFinished();
    }
}
