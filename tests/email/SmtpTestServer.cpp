#include "email/SmtpTestServer.h"

#include "support/ExternalProcess.h"
#include "support/TempFolder.h"
#include "core/IniFile.h"

#include <QDir>
#include <gtest/gtest.h>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace brevant::test {

namespace {

constexpr int kStartTimeoutMs = 15000;

void openssl(const QStringList& arguments)
{
    const ProcessResult result = runProcess(QStringLiteral("openssl"), arguments);
    if (result.exitCode != 0)
        throw std::runtime_error("openssl " + arguments.join(u' ').toStdString() + " failed: " + result.err);
}

// A new EC key and a certificate for it, self-signed when no authority is given.
void makeCertificate(const QString& folder, const QString& name, const QString& subject, const QString& extensions,
                     const QString& authorityName = {})
{
    const QString key = folder + "/" + name + ".key";
    const QString cert = folder + "/" + name + ".pem";
    const QString extensionFile = folder + "/" + name + ".ext";
    writeFile(extensionFile.toStdString(), extensions.toStdString());
    if (authorityName.isEmpty()) {
        openssl({"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes", "-keyout", key,
                 "-out", cert, "-days", "3650", "-subj", subject, "-config", extensionFile, "-extensions", "v3"});
        return;
    }
    const QString request = folder + "/" + name + ".csr";
    openssl({"req", "-new", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes", "-keyout", key,
             "-out", request, "-subj", subject, "-config", extensionFile});
    openssl({"x509", "-req", "-in", request, "-CA", folder + "/" + authorityName + ".pem", "-CAkey",
             folder + "/" + authorityName + ".key", "-CAcreateserial", "-out", cert, "-days", "3650", "-extfile",
             extensionFile, "-extensions", "v3"});
}

const QString kAuthorityExtensions = QStringLiteral(
    "[req]\ndistinguished_name=dn\n[dn]\n[v3]\nbasicConstraints=critical,CA:TRUE\n"
    "keyUsage=critical,keyCertSign,cRLSign\nsubjectKeyIdentifier=hash\n");
const QString kServerExtensions = QStringLiteral(
    "[req]\ndistinguished_name=dn\n[dn]\n[v3]\nbasicConstraints=critical,CA:FALSE\n"
    "keyUsage=critical,digitalSignature\nextendedKeyUsage=serverAuth\n"
    "subjectAltName=DNS:localhost,IP:127.0.0.1\n");
const QString kOtherHostExtensions = QString(kServerExtensions)
                                         .replace(QStringLiteral("DNS:localhost,IP:127.0.0.1"),
                                                  QStringLiteral("DNS:mail.example.org"));

struct CertificateFolder {
    TempFolder folder;
    TestCertificates certificates;
    QString selfSignedCertFile;
    QString selfSignedKeyFile;
    QString otherHostCertFile;
    QString otherHostKeyFile;

    CertificateFolder()
    {
        const QString dir = QString::fromStdString(folder.path().string());
        makeCertificate(dir, "ca", "/CN=Brevant Test CA", kAuthorityExtensions);
        makeCertificate(dir, "server", "/CN=localhost", kServerExtensions, "ca");
        makeCertificate(dir, "other-ca", "/CN=Brevant Other Test CA", kAuthorityExtensions);
        makeCertificate(dir, "self-signed", "/CN=localhost", kServerExtensions);
        makeCertificate(dir, "other-host", "/CN=mail.example.org", kOtherHostExtensions, "ca");
        certificates = {dir + "/ca.pem", dir + "/server.pem", dir + "/server.key", dir + "/other-ca.pem"};
        selfSignedCertFile = dir + "/self-signed.pem";
        selfSignedKeyFile = dir + "/self-signed.key";
        otherHostCertFile = dir + "/other-host.pem";
        otherHostKeyFile = dir + "/other-host.key";
    }
};

const CertificateFolder& certificateFolder()
{
    static const CertificateFolder folder;
    return folder;
}

}  // namespace

const TestCertificates& testCertificates() { return certificateFolder().certificates; }

SmtpTestServer::SmtpTestServer(Options options)
    : options_(std::move(options)), process_(std::make_unique<QProcess>()), spool_(std::make_unique<TempFolder>())
{
    spoolFolder_ = QString::fromStdString(spool_->path().string());
    const CertificateFolder& c = certificateFolder();
    const QString certFile = options_.untrustedCertificate     ? c.selfSignedCertFile
                             : options_.certificateForOtherHost ? c.otherHostCertFile
                                                                : c.certificates.serverCertFile;
    const QString keyFile = options_.untrustedCertificate     ? c.selfSignedKeyFile
                            : options_.certificateForOtherHost ? c.otherHostKeyFile
                                                               : c.certificates.serverKeyFile;
    // Into a file: a pipe nobody reads could fill up and stall the server.
    const QString errorFile = spoolFolder_ + "/server-errors.txt";
    process_->setStandardErrorFile(errorFile);
    process_->start(QStringLiteral("/usr/bin/python3"),
                    {QStringLiteral(BREVANT_TESTS_DIR "/email/smtp_test_server.py"),
                     options_.tls == email::TlsMode::Implicit ? "implicit" : "starttls",
                     certFile, keyFile,
                     options_.userName, spoolFolder_, QString::number(options_.replyDelayMs)});
    if (!process_->waitForStarted(kStartTimeoutMs))
        throw std::runtime_error("the SMTP test server cannot be started: " + process_->errorString().toStdString());
    process_->write(options_.password.toUtf8() + "\n");
    process_->closeWriteChannel();

    QElapsedTimer timer;
    timer.start();
    while (!process_->canReadLine() && process_->state() == QProcess::Running && timer.elapsed() < kStartTimeoutMs)
        process_->waitForReadyRead(200);
    port_ = process_->canReadLine() ? process_->readLine().trimmed().toInt() : 0;
    if (port_ <= 0) {
        process_->kill();
        process_->waitForFinished();
        QFile errors(errorFile);
        errors.open(QIODevice::ReadOnly);
        throw std::runtime_error("the SMTP test server did not start listening within 15 seconds: "
                                 + errors.readAll().toStdString());
    }
}

SmtpTestServer::~SmtpTestServer()
{
    process_->kill();
    process_->waitForFinished();
}

std::vector<SmtpTestServer::Received> SmtpTestServer::received() const
{
    std::vector<Received> messages;
    const QDir spool(spoolFolder_);
    for (const QString& name : spool.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name)) {
        QFile file(spool.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QJsonObject record = QJsonDocument::fromJson(file.readAll()).object();
        Received message;
        message.mailFrom = record["mailFrom"].toString();
        for (const auto& recipient : record["recipients"].toArray())
            message.recipients.append(recipient.toString());
        message.loginName = record["login"].toString();
        message.message = QByteArray::fromBase64(record["message"].toString().toLatin1());
        messages.push_back(message);
    }
    return messages;
}

QString SmtpTestServer::serverTableLine(email::LoginName login) const
{
    return QStringLiteral("localhost,%1,%2,%3")
        .arg(port_)
        .arg(options_.tls == email::TlsMode::Implicit ? "implicit" : "starttls")
        .arg(login == email::LoginName::FromAddress ? "from address" : "user name");
}

int closedPort()
{
    const int socketFd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t length = sizeof(address);
    int port = 0;
    if (::bind(socketFd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0
        && ::getsockname(socketFd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    ::close(socketFd);
    if (port == 0)
        throw std::runtime_error("no free port on 127.0.0.1");
    return port;
}

void routeDomain(const QString& settingsFile, const QString& domain, const QString& serverTableLine)
{
    core::IniFile settings(settingsFile);
    settings.setValue(QStringLiteral("SmtpServers"), domain, serverTableLine);
    settings.setValue(QStringLiteral("Email"), QStringLiteral("CaFile"), testCertificates().caFile);
    ASSERT_TRUE(settings.save());
}

SmtpTestServer::Options FailedSend::options() const
{
    SmtpTestServer::Options options;
    options.untrustedCertificate = untrustedCertificate;
    return options;
}

QString FailedSend::serverTableLine(const SmtpTestServer& server) const
{
    return serverDown ? QStringLiteral("localhost,%1,starttls,user name").arg(closedPort()) : server.serverTableLine();
}

const std::vector<FailedSend>& failedSends()
{
    static const std::vector<FailedSend> sends = {{"server down", false, true, "Pa55-w0rd!x"},
                                                  {"login refused", false, false, "not-the-password"},
                                                  {"certificate not trusted", true, false, "Pa55-w0rd!x"}};
    return sends;
}

}  // namespace brevant::test
