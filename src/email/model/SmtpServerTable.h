#pragma once

// The mail servers the e-mail screen sends through, chosen by the sender's mail domain. The
// table lives in the section "SmtpServers" of the settings file, one line per domain:
//
//   postbox.com=smtp.postbox.com,465,implicit,user name
//   *=SMTP.{domain},25,starttls,user name
//
// host ("{domain}" stands for the sender's domain), port, "implicit" (TLS from the start of
// the connection) or "starttls", and whose name logs in: "user name" (the screen's "Your user
// name") or "from address". The line "*" serves every domain without a line of its own. A shop
// adds its own provider by adding a line. When the section is missing the built-in table is
// used and written into the file, so that it can be seen and changed there.
//
// The section "Email" may name, under "CaFile", a file of further trusted certificate
// authorities (PEM) beside the system's own.

#include <QString>
#include <optional>
#include <utility>
#include <vector>

namespace brevant::email {

enum class TlsMode { Implicit, StartTls };
enum class LoginName { UserName, FromAddress };

struct SmtpServer {
    QString host;
    int port = 25;
    TlsMode tls = TlsMode::StartTls;
    LoginName login = LoginName::UserName;
};

// The server for `domain` (lower case, as after the "@" of the sender's address). A line that
// cannot be read is passed over in favour of the "*" line, then of the built-in default.
SmtpServer smtpServerFor(const QString& settingsFile, const QString& domain);

// The lines of a server table, domain and server, in order.
using SmtpServerLines = std::vector<std::pair<QString, QString>>;

// The server for `domain` in `lines`, as smtpServerFor chooses it.
SmtpServer smtpServerIn(const SmtpServerLines& lines, const QString& domain);
// The section's lines as the file has them; the built-in table when it has no such section.
SmtpServerLines smtpServerLines(const QString& settingsFile);
// A server line ("host,port,implicit|starttls,user name|from address") read for `domain`;
// nothing when it cannot be read.
std::optional<SmtpServer> readSmtpServerLine(const QString& line, const QString& domain);

// The section and key names of the settings.
inline const QString kSmtpServersSection = QStringLiteral("SmtpServers");
inline const QString kEmailSection = QStringLiteral("Email");
inline const QString kCaFileKey = QStringLiteral("CaFile");

// The "CaFile" setting, or "" when none is set.
QString extraCaFile(const QString& settingsFile);

}  // namespace brevant::email
