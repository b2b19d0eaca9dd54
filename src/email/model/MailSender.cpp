#include "email/model/MailSender.h"

#include "email/model/AddressList.h"
#include "email/model/MimeMessage.h"

#include <QByteArray>
#include <QFile>
#include <curl/curl.h>
#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>

namespace brevant::email {

namespace {

void initialiseCurlOnce()
{
    // Function-local statics are initialised once even when threads race to the first call.
    static const bool initialised = [] {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        return true;
    }();
    (void)initialised;
}

struct Upload {
    const QByteArray& text;
    qsizetype sent = 0;
};

size_t readMessage(char* buffer, size_t size, size_t count, void* userData)
{
    auto* upload = static_cast<Upload*>(userData);
    const auto length = std::min<qsizetype>(static_cast<qsizetype>(size * count), upload->text.size() - upload->sent);
    std::memcpy(buffer, upload->text.constData() + upload->sent, static_cast<size_t>(length));
    upload->sent += length;
    return static_cast<size_t>(length);
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// With OpenSSL, a CA file given to libcurl replaces its default bundle, so the extra authorities
// go in one PEM together with the system's own.
std::optional<QByteArray> trustedAuthorities(CURL* curl, const QString& extraCaFile, QString& error)
{
    QFile extra(extraCaFile);
    if (!extra.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("The certificate authority file \"%1\" cannot be read: %2")
                    .arg(extraCaFile, extra.errorString());
        return std::nullopt;
    }
    char* systemBundle = nullptr;
    curl_easy_getinfo(curl, CURLINFO_CAINFO, &systemBundle);
    QByteArray pem = systemBundle ? readFile(QString::fromLocal8Bit(systemBundle)) : QByteArray();
    if (!pem.isEmpty() && !pem.endsWith('\n'))
        pem += '\n';
    return pem + extra.readAll();
}

// Keeps the server's last answer line. Only what comes in from the server is looked at, so the
// login sent to it never passes through here.
int keepServerReply(CURL*, curl_infotype type, char* data, size_t size, void* userData)
{
    if (type != CURLINFO_HEADER_IN)
        return 0;
    const QString text = QString::fromLatin1(data, qsizetype(size)).trimmed();
    if (!text.isEmpty())
        *static_cast<QString*>(userData) = text.split(u'\n').last().trimmed();
    return 0;
}

QString curlError(CURLcode code, const char* errorBuffer)
{
    return errorBuffer[0] != '\0' ? QString::fromLocal8Bit(errorBuffer).trimmed()
                                  : QString::fromLatin1(curl_easy_strerror(code));
}

}  // namespace

SendResult sendMail(const OutgoingMail& mail, const SmtpServer& server, const SmtpLogin& login,
                    const QString& extraCaFile, QString* serverReply)
{
    const auto from = parseAddressList(mail.from);
    if (from.size() != 1 || !isPlainAddress(from.front().address))
        return {false, QStringLiteral("\"%1\" is not one e-mail address to send from.").arg(mail.from.trimmed())};
    const QString fromAddress = from.front().address;

    QList<QByteArray> recipients;
    for (const QString* list : {&mail.to, &mail.cc, &mail.bcc}) {
        for (const MailAddress& recipient : parseAddressList(*list)) {
            if (!isPlainAddress(recipient.address))
                return {false, QStringLiteral("\"%1\" is not an e-mail address.").arg(recipient.address)};
            recipients.append("<" + recipient.address.toLatin1() + ">");
        }
    }
    if (recipients.isEmpty())
        return {false, QStringLiteral("The message has no recipient.")};

    QByteArray message;
    try {
        message = buildMimeMessage(mail);
    } catch (const AttachmentError& e) {
        return {false, e.message()};
    }

    initialiseCurlOnce();
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
    if (!curl)
        return {false, QStringLiteral("The mail library cannot be started.")};
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> recipientList(nullptr, &curl_slist_free_all);
    for (const QByteArray& recipient : recipients)
        recipientList.reset(curl_slist_append(recipientList.release(), recipient.constData()));

    QString error;
    std::optional<QByteArray> authorities;
    if (!extraCaFile.isEmpty()) {
        authorities = trustedAuthorities(curl.get(), extraCaFile, error);
        if (!authorities)
            return {false, error};
    }

    const bool implicitTls = server.tls == TlsMode::Implicit;
    const QByteArray url = (implicitTls ? "smtps://" : "smtp://") + server.host.toUtf8() + ":"
                           + QByteArray::number(server.port);
    const QByteArray mailFrom = "<" + fromAddress.toLatin1() + ">";
    const QByteArray userName = (server.login == LoginName::FromAddress ? fromAddress : login.userName).toUtf8();
    QByteArray password = login.password.toUtf8();
    Upload upload{message};
    char errorBuffer[CURL_ERROR_SIZE] = {};

    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, url.constData());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorBuffer);
    if (serverReply) {
        serverReply->clear();
        curl_easy_setopt(c, CURLOPT_DEBUGFUNCTION, keepServerReply);
        curl_easy_setopt(c, CURLOPT_DEBUGDATA, serverReply);
        curl_easy_setopt(c, CURLOPT_VERBOSE, 1L);
    }
    if (!implicitTls)
        curl_easy_setopt(c, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    if (authorities) {
        curl_blob blob{authorities->data(), static_cast<size_t>(authorities->size()), CURL_BLOB_NOCOPY};
        curl_easy_setopt(c, CURLOPT_CAINFO_BLOB, &blob);
    }
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, 10000L);
    // A server that stops answering mid-way ends the send after a minute without progress,
    // without capping the time a large attachment may take.
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, 60L);
    curl_easy_setopt(c, CURLOPT_MAIL_FROM, mailFrom.constData());
    curl_easy_setopt(c, CURLOPT_MAIL_RCPT, recipientList.get());
    // libcurl logs in only when the server offers AUTH (after TLS is up); a server that offers
    // none gets no login and refuses the mail itself if it wants one.
    if (!userName.isEmpty()) {
        curl_easy_setopt(c, CURLOPT_USERNAME, userName.constData());
        curl_easy_setopt(c, CURLOPT_PASSWORD, password.constData());
    }
    curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(c, CURLOPT_READFUNCTION, readMessage);
    curl_easy_setopt(c, CURLOPT_READDATA, &upload);
    curl_easy_setopt(c, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(message.size()));

    const CURLcode code = curl_easy_perform(c);
    // libcurl has its own copy of the password; drop it with the handle, and wipe ours.
    curl_easy_setopt(c, CURLOPT_PASSWORD, nullptr);
    password.fill('\0');
    if (code != CURLE_OK)
        return {false, curlError(code, errorBuffer)};
    return {true, {}};
}

}  // namespace brevant::email
