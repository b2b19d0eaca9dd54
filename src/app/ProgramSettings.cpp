#include "app/ProgramSettings.h"

#include "app/DataFolderChoice.h"
#include "bookings/reports/ReportPrinterChoice.h"
#include "core/IniFile.h"
#include "core/LabelPrinterSetting.h"
#include "core/TextValue.h"
#include "data/BookingTables.h"
#include "data/CompanyContext.h"
#include "engine/EngineError.h"
#include "engine/ErrorText.h"
#include "engine/FolderFiles.h"
#include "engine/Table.h"
#include "staff/model/PasswordCodesSetting.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <memory>

namespace brevant::app {

namespace {

namespace field = settings_field;

const QString kAliasSection = QStringLiteral("Aliases");
const QString kAliasKey = QStringLiteral("ZRN");
const QString kSecuritySection = QStringLiteral("Security");
const QString kPasswordCodesKey = QStringLiteral("PasswordCodes");

// The company's row of VRGlobal, or nothing when the folder has no such row.
std::unique_ptr<engine::Table> companyGlobalRow(const SettingsPlace& place)
{
    if (!engine::fileExistsIgnoringCase(place.dataFolder, "VRGlobal.dbf"))
        return nullptr;
    auto global = engine::Table::open(place.dataFolder, data::vrglobal::kTable);
    data::linkToCompany(*global, place.company);
    return global->first() ? std::move(global) : nullptr;
}

QString mailServerText(const email::SmtpServerLines& lines)
{
    QStringList text;
    for (const auto& [domain, server] : lines)
        text << domain + u'=' + server;
    return text.join(u'\n');
}

std::optional<SettingsProblem> problem(const QString& field, const QString& message)
{
    return SettingsProblem{field, message};
}

std::optional<SettingsProblem> mailServersProblem(const QString& text)
{
    const QStringList lines = text.split(u'\n');
    QStringList domains;
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line.isEmpty())
            continue;
        const auto equals = line.indexOf(u'=');
        const QString domain = equals > 0 ? line.left(equals).trimmed().toLower() : QString();
        const bool readable = !domain.isEmpty() && !domain.contains(u' ')
                              && email::readSmtpServerLine(line.mid(equals + 1), domain).has_value();
        if (!readable)
            return problem(field::kMailServers,
                           QStringLiteral("Mail servers, line %1 (\"%2\"): a line is domain=host,port,implicit or "
                                          "starttls,user name or from address, e.g. "
                                          "myshop.example=mail.myprovider.example,587,starttls,user name.")
                               .arg(i + 1)
                               .arg(line));
        if (domains.contains(domain))
            return problem(field::kMailServers,
                           QStringLiteral("Mail servers, line %1: the domain %2 has a line already.").arg(i + 1).arg(domain));
        domains << domain;
    }
    return std::nullopt;
}

void setOrRemove(core::IniFile& file, const QString& section, const QString& key, const QString& value)
{
    if (value.isEmpty())
        file.removeKey(section, key);
    else
        file.setValue(section, key, value);
}

}  // namespace

email::SmtpServerLines mailServerLines(const QString& text)
{
    email::SmtpServerLines lines;
    for (const QString& line : text.split(u'\n')) {
        const auto equals = line.indexOf(u'=');
        if (equals > 0)
            lines.emplace_back(line.left(equals).trimmed(), line.mid(equals + 1).trimmed());
    }
    return lines;
}

ProgramSettings readProgramSettings(const SettingsPlace& place)
{
    const core::IniFile file(place.settingsFile);
    ProgramSettings settings;
    settings.dataFolder = file.value(kAliasSection, kAliasKey).value_or(QString());
    settings.mailServers = mailServerText(email::smtpServerLines(place.settingsFile));
    settings.caFile = file.value(email::kEmailSection, email::kCaFileKey).value_or(QString());
    settings.labelPrinter = file.value(core::kPrintersSection, core::kLabelPrinterKey).value_or(QString());
    settings.passwordCodes = file.value(kSecuritySection, kPasswordCodesKey).value_or(QString());
    if (const auto global = companyGlobalRow(place))
        settings.reportPrinter = bookings::reportPrinterFrom(*global).name;
    return settings;
}

std::optional<SettingsProblem> checkProgramSettings(const ProgramSettings& settings, const SettingsPlace& place)
{
    const core::IniFile file(place.settingsFile);
    const std::pair<QString, QString> kept[] = {{field::kDataFolder, settings.dataFolder},
                                                {field::kMailServers, QString(settings.mailServers).remove(u'\n')},
                                                {field::kCaFile, settings.caFile},
                                                {field::kLabelPrinter, settings.labelPrinter},
                                                {field::kPasswordCodes, settings.passwordCodes}};
    for (const auto& [caption, value] : kept)
        if (const QString lacking = file.unstorable(value); !lacking.isEmpty())
            return problem(caption, QStringLiteral("%1 holds characters that the settings file cannot store: %2")
                                        .arg(caption, lacking));
    if (!settings.dataFolder.trimmed().isEmpty())
        if (const QString why = dataFolderProblem(settings.dataFolder.trimmed()); !why.isEmpty())
            return problem(field::kDataFolder, QStringLiteral("Data folder: %1").arg(why));
    if (auto mail = mailServersProblem(settings.mailServers))
        return mail;
    if (const QString ca = settings.caFile.trimmed(); !ca.isEmpty()) {
        const QFileInfo info(ca);
        if (!info.isFile() || !info.isReadable())
            return problem(field::kCaFile, QStringLiteral("Certificate authority file: \"%1\" is no file that can be "
                                                          "read.").arg(QDir::toNativeSeparators(ca)));
    }
    if (!settings.passwordCodes.isEmpty())
        if (const auto why = staff::passwordCodesProblem(settings.passwordCodes, place.dataFolder))
            return problem(field::kPasswordCodes,
                           QStringLiteral("Password codes cannot be used: %1.  They must be 63 characters that the "
                                          "password column can store, one for each of a..z, A..Z, 0..9 and _, or "
                                          "none for the built-in codes.")
                               .arg(*why));
    return std::nullopt;
}

std::optional<SettingsProblem> writeProgramSettings(const ProgramSettings& before, const ProgramSettings& after,
                                                    const SettingsPlace& place)
{
    core::IniFile file(place.settingsFile);
    if (after.dataFolder.trimmed() != before.dataFolder)
        setOrRemove(file, kAliasSection, kAliasKey, after.dataFolder.trimmed());
    if (mailServerLines(after.mailServers) != mailServerLines(before.mailServers)) {
        const email::SmtpServerLines lines = mailServerLines(after.mailServers);
        for (const auto& [domain, server] : file.entries(email::kSmtpServersSection))
            file.removeKey(email::kSmtpServersSection, domain);
        for (const auto& [domain, server] : lines)
            file.setValue(email::kSmtpServersSection, domain, server);
        if (lines.empty() && !file.hasSection(email::kSmtpServersSection))
            file.setValue(email::kSmtpServersSection, QString(), QString());
    }
    if (after.caFile.trimmed() != before.caFile)
        setOrRemove(file, email::kEmailSection, email::kCaFileKey, after.caFile.trimmed());
    if (after.labelPrinter != before.labelPrinter)
        setOrRemove(file, core::kPrintersSection, core::kLabelPrinterKey, after.labelPrinter);
    if (after.passwordCodes != before.passwordCodes)
        setOrRemove(file, kSecuritySection, kPasswordCodesKey, after.passwordCodes);
    if (!file.save())
        return problem(QString(), QStringLiteral("The settings file \"%1\" cannot be written.")
                                      .arg(QDir::toNativeSeparators(place.settingsFile)));
    if (after.reportPrinter && after.reportPrinter != before.reportPrinter) {
        try {
            if (auto global = companyGlobalRow(place)) {
                global->edit();
                global->postChange([&] {
                    global->setValue(data::vrglobal::REPORTPRN, core::textValue(*after.reportPrinter));
                });
            }
        } catch (const engine::EngineError& e) {
            return problem(field::kReportPrinter, QString::fromStdString(engine::errorText(e)));
        }
    }
    return std::nullopt;
}

}  // namespace brevant::app
