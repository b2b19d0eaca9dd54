#include "app/SettingsTestMessage.h"

#include "core/ApplicationTitle.h"
#include "email/model/AddressList.h"
#include "email/model/MailSender.h"

namespace brevant::app {

TestMessageAnswer sendTestMessage(const TestMessage& message, const email::SmtpServerLines& servers,
                                  const QString& caFile)
{
    if (message.to.trimmed().isEmpty())
        return {false, QStringLiteral("Type the address to send the test message to.")};
    const auto from = email::parseAddressList(message.from);
    if (from.size() != 1 || !email::isPlainAddress(from.front().address))
        return {false, QStringLiteral("Type one e-mail address to send the test message from.")};
    const QString domain = from.front().address.section(u'@', 1).toLower();
    const email::SmtpServer server = email::smtpServerIn(servers, domain);
    const QString where = QStringLiteral("%1, port %2").arg(server.host).arg(server.port);

    email::OutgoingMail mail;
    mail.from = message.from.trimmed();
    mail.to = message.to.trimmed();
    mail.subject = QStringLiteral("Test message from %1").arg(core::kApplicationTitle);
    mail.body = QStringLiteral("This message tests the mail server settings of %1.\r\n").arg(core::kApplicationTitle);
    QString reply;
    const email::SendResult result =
        email::sendMail(mail, server, {message.userName, message.password}, caFile.trimmed(), &reply);
    const QString answer = reply.isEmpty() ? QStringLiteral("The server gave no answer.")
                                           : QStringLiteral("The server answered: ") + reply;
    if (result.sent)
        return {true, QStringLiteral("The test message to %1 went through %2.  %3").arg(mail.to, where, answer)};
    return {false, QStringLiteral("The test message was not sent through %1: %2.  %3").arg(where, result.error, answer)};
}

}  // namespace brevant::app
