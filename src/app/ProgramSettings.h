#pragma once

// What the settings screen shows and changes, apart from its widgets: the data folder, the mail
// servers, the extra certificate authorities, the label printer and the password codes, kept in
// the settings file "ZRNCash.ini" (every other line of which stays as it was), and the booking
// reports' printer, kept where the bookings screen reads it: REPORTPRN of the company's row of
// "VRGlobal.dbf" in the data folder.

#include "email/model/SmtpServerTable.h"

#include <QString>
#include <filesystem>
#include <optional>

namespace brevant::app {

struct ProgramSettings {
    QString dataFolder;     // [Aliases] ZRN=; "" for none (the demo folder)
    QString mailServers;    // the lines of [SmtpServers], "domain=host,port,tls,login", one a line
    QString caFile;         // [Email] CaFile=; "" for none
    QString labelPrinter;   // [Printers] LabelPrinter=; "" for the first installed printer
    QString passwordCodes;  // [Security] PasswordCodes=; "" for the built-in codes
    // REPORTPRN ("" for the system default); nothing when the folder keeps no report printer
    // for the company (no "VRGlobal.dbf", or no row of the company in it).
    std::optional<QString> reportPrinter;
};

// Where the settings are read from and written to.
struct SettingsPlace {
    QString settingsFile;
    std::filesystem::path dataFolder;  // the folder the program works on now
    int company = 0;                   // the company of the report printer
};

// A setting that cannot be used: the caption of its field and the message.
struct SettingsProblem {
    QString field;
    QString message;
};

// The field captions, as the screen shows them and the problems name them.
namespace settings_field {
inline const QString kDataFolder = QStringLiteral("Data folder");
inline const QString kMailServers = QStringLiteral("Mail servers");
inline const QString kCaFile = QStringLiteral("Certificate authority file");
inline const QString kReportPrinter = QStringLiteral("Report printer");
inline const QString kLabelPrinter = QStringLiteral("Label printer");
inline const QString kPasswordCodes = QStringLiteral("Password codes");
}  // namespace settings_field

ProgramSettings readProgramSettings(const SettingsPlace& place);

// The lines of the mail server box as domain and server, blank lines left out.
email::SmtpServerLines mailServerLines(const QString& text);

// The first setting that cannot be used, checked as the program checks it where it uses it.
std::optional<SettingsProblem> checkProgramSettings(const ProgramSettings& settings, const SettingsPlace& place);

// Writes the settings that differ from `before`; the settings file's other lines stay as they
// were. A problem when a file cannot be written (the engine's own words for the report printer).
std::optional<SettingsProblem> writeProgramSettings(const ProgramSettings& before, const ProgramSettings& after,
                                                    const SettingsPlace& place);

}  // namespace brevant::app
