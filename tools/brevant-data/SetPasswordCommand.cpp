// set-password: whoever holds a data folder's files can give a user a password (and a level, or
// an active password) again, so that a shop that can no longer sign in is never locked out.

#include "DataCommands.h"

#include "core/PasswordFile.h"
#include "core/ProgramFolder.h"
#include "core/TextValue.h"
#include "data/PasswordEncoding.h"
#include "data/StaffTables.h"
#include "engine/EngineError.h"
#include "engine/Table.h"
#include "staff/model/AdministratorRule.h"
#include "staff/model/PasswordCodesSetting.h"
#include "staff/model/SecurityEvents.h"

#include <QCoreApplication>
#include <QString>
#include <cstdio>
#include <iostream>
#include <ostream>
#include <termios.h>
#include <unistd.h>
#include <variant>

namespace brevant::tools {

namespace {

namespace user = data::qelpword;

struct SetPasswordCall {
    std::string folder;
    QString userNo;
    std::optional<int> level;
    bool active = false;
    std::optional<QString> passwordFile;
};

SetPasswordCall parseCall(const Arguments& args)
{
    SetPasswordCall call;
    std::vector<std::string> positional;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--active") {
            call.active = true;
        } else if (a == "--level" || a == "--password-file") {
            if (i + 1 == args.size())
                throw UsageError{a + " needs a value"};
            const std::string value = args[++i];
            if (a == "--password-file") {
                call.passwordFile = QString::fromStdString(value);
            } else if (value.size() == 1 && value[0] >= '1' && value[0] <= '4') {
                call.level = value[0] - '0';
            } else {
                throw UsageError{"the access level is 1, 2, 3 or 4, not \"" + value + "\""};
            }
        } else if (a.rfind("--", 0) == 0) {
            throw UsageError{"unknown option \"" + a + "\""};
        } else {
            positional.push_back(a);
        }
    }
    if (positional.size() != 2)
        throw UsageError{"set-password needs the data folder and the staff id"};
    call.folder = positional[0];
    call.userNo = QString::fromStdString(positional[1]).trimmed();
    return call;
}

// One line typed at the terminal with its echo off; nothing at the end of the input.
std::optional<std::string> readHidden(const char* prompt, std::ostream& err)
{
    // The echo goes off before the prompt shows, and nothing typed after the prompt is thrown
    // away.
    termios saved{};
    const bool terminal = ::tcgetattr(STDIN_FILENO, &saved) == 0;
    if (terminal) {
        termios quiet = saved;
        quiet.c_lflag &= ~tcflag_t(ECHO);
        ::tcsetattr(STDIN_FILENO, TCSANOW, &quiet);
    }
    err << prompt << std::flush;
    std::string line;
    const bool got = bool(std::getline(std::cin, line));
    if (terminal)
        ::tcsetattr(STDIN_FILENO, TCSANOW, &saved);
    err << "\n";
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return got ? std::optional(line) : std::nullopt;
}

// The password from the file or typed twice alike; the problem otherwise.
std::variant<QString, std::string> takePassword(const SetPasswordCall& call, std::ostream& err)
{
    if (call.passwordFile) {
        core::PasswordFromFile read = core::readPasswordFile(*call.passwordFile);
        if (!read.problem.isEmpty())
            return read.problem.toStdString();
        return read.password;
    }
    if (!::isatty(STDIN_FILENO))
        return std::string("type the password at a terminal, or give it with --password-file FILE");
    const auto first = readHidden("New password: ", err);
    const auto second = first ? readHidden("Repeat it: ", err) : std::nullopt;
    if (!first || !second)
        return std::string("no password was typed");
    if (*first != *second)
        return std::string("the two passwords typed differ; nothing was changed");
    return QString::fromStdString(*first);
}

std::optional<std::string> passwordProblem(const QString& password)
{
    const std::string typed = password.trimmed().toStdString();
    if (typed.empty())
        return "the password is empty";
    if (!data::CheckPWordChars(typed))
        return "a password has only letters a to z and A to Z, digits and \"_\"";
    if (data::allowedCharacterCount(typed) > data::kMaxPasswordLength)
        return "a password has at most 15 characters";
    return std::nullopt;
}

}  // namespace

int setPasswordCommand(const Arguments& args, std::ostream& out, std::ostream& err)
{
    const SetPasswordCall call = parseCall(args);
    // The settings file is the program's: the one beside it, or the user's configuration folder.
    int argc = 1;
    char name[] = "brevant-data";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("brevant-bookings"));
    QCoreApplication::setOrganizationName(QStringLiteral("Brevant"));
    if (const auto problem = staff::applyPasswordCodesSetting(core::settingsFile(), call.folder)) {
        err << "brevant-data: " << problem->toStdString() << "\n";
        return 1;
    }

    auto users = engine::Table::open(call.folder, user::kTable, {.showDeleted = false});
    auto everyone = engine::Table::open(call.folder, user::kTable, {.showDeleted = false});
    users->setOrder(user::USERNO);
    if (!users->locate(user::USERNO, core::textValue(call.userNo))) {
        err << "brevant-data: the folder has no user " << call.userNo.toStdString() << "\n";
        return 1;
    }
    const staff::UserAccess before = staff::userAccessOf(*users);
    staff::UserAccess after = before;
    after.accessLevel = call.level.value_or(before.accessLevel);
    after.active = before.active || call.active;
    after.hasPassword = true;
    if (const auto refusal = staff::lockOutRefusal(staff::readUserAccess(*everyone), call.userNo, after)) {
        err << "brevant-data: " << refusal->toStdString() << "\n";
        return 1;
    }

    auto password = takePassword(call, err);
    if (const auto* problem = std::get_if<std::string>(&password)) {
        err << "brevant-data: " << *problem << "\n";
        return 1;
    }
    QString& typed = std::get<QString>(password);
    if (const auto problem = passwordProblem(typed)) {
        typed.fill(QChar(u'\0'));
        err << "brevant-data: " << *problem << "; nothing was changed\n";
        return 1;
    }
    const std::string stored = data::GetEncryptedPassword(typed.trimmed().toStdString());
    typed.fill(QChar(u'\0'));
    users->edit();
    users->postChange([&] {
        users->setValue(user::PWORD, core::textValue(QString::fromStdString(stored)));
        users->setValue(user::ACTIVE, engine::Value(after.active));
        users->setValue(user::ACCESLEVEL, engine::Value(after.accessLevel));
    });

    const QString first = core::trimmedText(*users, user::FNAME);
    const QString last = core::trimmedText(*users, user::LNAME);
    users.reset();
    everyone.reset();
    staff::recordSecurityEvent(call.folder, {staff::SecurityAction::PasswordSetByDataTool, call.userNo, first, last});
    for (const staff::SecurityEvent& event : staff::settingChangeEvents(before, after, false, first, last))
        staff::recordSecurityEvent(call.folder, event);
    out << "The password of user " << call.userNo.toStdString() << " is set";
    if (call.level)
        out << ", access level " << after.accessLevel;
    if (after.active != before.active)
        out << ", active";
    out << ".\n";
    return 0;
}

}  // namespace brevant::tools
