#include "email/model/SmtpServerTable.h"

#include "core/IniFile.h"

#include <QStringList>
#include <algorithm>
#include <utility>
#include <vector>

namespace brevant::email {

namespace {

const QString& kSection = kSmtpServersSection;
const QString kAnyDomain = QStringLiteral("*");

// Internet providers name their server by the customer's own domain, webmail providers have
// one server for all their domains; every other domain gets "SMTP." before it.
const std::vector<std::pair<QString, QString>>& builtInTable()
{
    static const std::vector<std::pair<QString, QString>> table = {
        {QStringLiteral("clearline.net"), QStringLiteral("smtp.out.{domain},465,implicit,user name")},
        {QStringLiteral("postbox.com"), QStringLiteral("smtp.postbox.com,465,implicit,user name")},
        {QStringLiteral("quickmail.com"), QStringLiteral("smtp.quickmail.com,587,starttls,from address")},
        {QStringLiteral("quickmail.co.uk"), QStringLiteral("smtp.quickmail.com,587,starttls,from address")},
        {kAnyDomain, QStringLiteral("SMTP.{domain},25,starttls,user name")},
    };
    return table;
}

}  // namespace

std::optional<SmtpServer> readSmtpServerLine(const QString& line, const QString& domain)
{
    const QStringList fields = line.split(u',');
    if (fields.size() != 4)
        return std::nullopt;
    SmtpServer server;
    server.host = fields[0].trimmed();
    server.host.replace(QStringLiteral("{domain}"), domain, Qt::CaseInsensitive);
    if (server.host.isEmpty() || server.host.contains(u' ') || server.host.contains(u'/'))
        return std::nullopt;
    bool isNumber = false;
    server.port = fields[1].trimmed().toInt(&isNumber);
    if (!isNumber || server.port < 1 || server.port > 65535)
        return std::nullopt;
    const QString tls = fields[2].trimmed();
    if (tls.compare(QStringLiteral("implicit"), Qt::CaseInsensitive) == 0)
        server.tls = TlsMode::Implicit;
    else if (tls.compare(QStringLiteral("starttls"), Qt::CaseInsensitive) == 0)
        server.tls = TlsMode::StartTls;
    else
        return std::nullopt;
    const QString login = fields[3].simplified();
    if (login.compare(QStringLiteral("user name"), Qt::CaseInsensitive) == 0)
        server.login = LoginName::UserName;
    else if (login.compare(QStringLiteral("from address"), Qt::CaseInsensitive) == 0)
        server.login = LoginName::FromAddress;
    else
        return std::nullopt;
    return server;
}

SmtpServer smtpServerIn(const SmtpServerLines& lines, const QString& domain)
{
    const QString lowerDomain = domain.trimmed().toLower();
    for (const QString& key : {lowerDomain, kAnyDomain}) {
        if (key.isEmpty())
            continue;
        // The first line of a domain counts, as in the settings file.
        const auto line = std::find_if(lines.begin(), lines.end(), [&key](const auto& entry) {
            return entry.first.compare(key, Qt::CaseInsensitive) == 0;
        });
        if (line != lines.end())
            if (const auto server = readSmtpServerLine(line->second, lowerDomain))
                return *server;
    }
    return *readSmtpServerLine(builtInTable().back().second, lowerDomain);
}

SmtpServerLines smtpServerLines(const QString& settingsFile)
{
    const core::IniFile ini(settingsFile);
    return ini.hasSection(kSection) ? ini.entries(kSection) : builtInTable();
}

SmtpServer smtpServerFor(const QString& settingsFile, const QString& domain)
{
    core::IniFile ini(settingsFile);
    if (!ini.hasSection(kSection)) {
        for (const auto& [key, line] : builtInTable())
            ini.setValue(kSection, key, line);
        ini.save();  // a settings file that cannot be written still gets the built-in table
    }
    return smtpServerIn(ini.entries(kSection), domain);
}

QString extraCaFile(const QString& settingsFile)
{
    return core::IniFile(settingsFile).value(kEmailSection, kCaFileKey).value_or(QString());
}

}  // namespace brevant::email
