// The message text, read back by an independent mail reader (Python's email package): headers,
// the body through quoted-printable, subjects and names beyond ASCII, attachments byte for byte,
// no Bcc header ever, and no way for typed text to start a header of its own.

#include "email/model/MimeMessage.h"

#include "email/ParsedMail.h"
#include "support/TempFolder.h"

#include <QDateTime>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace brevant::email;
namespace bt = brevant::test;

namespace {

OutgoingMail plainMail()
{
    OutgoingMail mail;
    mail.from = "Front Counter <counter@brevant-shop.com>";
    mail.to = "Ann Lee <ann@example.org>, bob@example.net";
    mail.cc = "\"Lee, Carol\" <carol@example.org>";
    mail.bcc = "hidden@example.com";
    mail.subject = "Your booking";
    mail.body = "Dear Ann,\r\nyour booking is confirmed.\r\n";
    return mail;
}

QString writeFile(const bt::TempFolder& folder, const std::string& name, const QByteArray& data)
{
    bt::writeFile(folder / name, data.toStdString());
    return QString::fromStdString((folder / name).string());
}

// Every line ends in CRLF, stays within 78 characters and is plain 7-bit text.
void expectWellFormedLines(const QByteArray& message)
{
    ASSERT_TRUE(message.endsWith("\r\n"));
    const QList<QByteArray> lines = message.chopped(2).split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QByteArray& line = lines[i];
        if (i + 1 < lines.size()) {
            ASSERT_TRUE(line.endsWith('\r')) << "line " << i << " has a bare LF";
        }
        EXPECT_LE(line.size(), 79) << line.toStdString();
        for (const char c : line.chopped(line.endsWith('\r') ? 1 : 0))
            ASSERT_TRUE(c >= 0x20 && c < 0x7f) << "line " << i << ": " << line.toStdString();
    }
}

}  // namespace

TEST(MimeMessage, HeadersAreThoseOfTheMailWithoutBcc)
{
    const QByteArray text = buildMimeMessage(plainMail());
    expectWellFormedLines(text);
    const auto parsed = bt::parseMail(text);
    EXPECT_TRUE(parsed.defects.isEmpty()) << parsed.defects.join(", ").toStdString();
    EXPECT_EQ(parsed.header("From"), "Front Counter <counter@brevant-shop.com>");
    EXPECT_EQ(parsed.header("To"), "Ann Lee <ann@example.org>, bob@example.net");
    EXPECT_EQ(parsed.header("Cc"), "\"Lee, Carol\" <carol@example.org>");
    EXPECT_EQ(parsed.header("Subject"), "Your booking");
    EXPECT_EQ(parsed.header("MIME-Version"), "1.0");
    EXPECT_EQ(parsed.headerCount("Bcc"), 0);
    EXPECT_FALSE(text.contains("hidden@example.com"));
    EXPECT_FALSE(parsed.header("Disposition-Notification-To"));
    EXPECT_EQ(parsed.contentType, "text/plain");

    const auto messageId = parsed.header("Message-ID");
    ASSERT_TRUE(messageId);
    EXPECT_TRUE(QRegularExpression("^<[^<>@\\s]+@brevant-shop\\.com>$").match(*messageId).hasMatch())
        << messageId->toStdString();
    EXPECT_NE(bt::parseMail(buildMimeMessage(plainMail())).header("Message-ID"), messageId) << "ids are unique";

    // A date in RFC 5322 form, within a minute of now.
    const auto date = parsed.header("Date");
    ASSERT_TRUE(date);
    const QDateTime sent = QDateTime::fromString(*date, Qt::RFC2822Date);
    ASSERT_TRUE(sent.isValid()) << date->toStdString();
    EXPECT_LE(std::abs(sent.secsTo(QDateTime::currentDateTime())), 60) << date->toStdString();
}

TEST(MimeMessage, ReadReceiptIsAskedOnlyWhenWanted)
{
    OutgoingMail mail = plainMail();
    mail.requestReceipt = true;
    EXPECT_EQ(bt::parseMail(buildMimeMessage(mail)).header("Disposition-Notification-To"),
              "<counter@brevant-shop.com>");
    mail.requestReceipt = false;
    EXPECT_EQ(bt::parseMail(buildMimeMessage(mail)).headerCount("Disposition-Notification-To"), 0);
}

TEST(MimeMessage, BodyArrivesUnchanged)
{
    const QString longLine = QString(1990, u'x') + "é ü 日本";
    const QString bodies[] = {
        "Grüße aus Köln – 10 € Rabatt 😀\r\nZweite Zeile",
        longLine,
        ".\r\n.hidden\r\nFrom here on\r\nFrom\r\n..",
        "trailing blanks   \r\ntab\t\r\n=3D is not an escape\r\n",
        "bare\nline\nfeeds\n",
        "",
    };
    for (const QString& body : bodies) {
        OutgoingMail mail = plainMail();
        mail.body = body;
        const QByteArray text = buildMimeMessage(mail);
        expectWellFormedLines(text);
        for (const QByteArray& line : text.split('\n')) {
            EXPECT_FALSE(line.startsWith("From ")) << "a mailbox file would take this for a new message";
            EXPECT_FALSE(line.startsWith('.')) << "a server could take this for the end of the message";
        }
        // Every line break arrives as CRLF.
        QString expected = body;
        expected.replace("\r\n", "\n").replace("\n", "\r\n");
        if (!expected.endsWith("\r\n"))
            expected += "\r\n";
        EXPECT_EQ(bt::parseMail(text).body, expected) << body.left(40).toStdString();
    }
}

TEST(MimeMessage, SubjectsAndNamesBeyondAsciiAreEncoded)
{
    const QString subjects[] = {
        "Ihre Buchung für Dienstag – Grüße",
        "日本語の件名とても長い件名日本語の件名とても長い件名日本語の件名とても長い件名日本語の件名",
        "Emoji 😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀 in the middle of a long subject",
        "=?UTF-8?B?dGVzdA==?= looks encoded",
        QString(200, u'a'),
        "",
    };
    for (const QString& subject : subjects) {
        OutgoingMail mail = plainMail();
        mail.subject = subject;
        mail.to = "Zoë Müller <zoe@example.de>";
        const QByteArray text = buildMimeMessage(mail);
        expectWellFormedLines(text);
        const auto parsed = bt::parseMail(text);
        EXPECT_EQ(parsed.header("Subject"), subject);
        EXPECT_EQ(parsed.header("To"), "Zoë Müller <zoe@example.de>");
    }
}

TEST(MimeMessage, TypedLineBreaksNeverStartAHeader)
{
    OutgoingMail mail = plainMail();
    mail.subject = "x\r\nBcc: evil@x";
    mail.to = "x\r\nBcc: evil@x";
    mail.cc = "carol@example.org\nBcc: evil2@x";
    mail.from = "counter@brevant-shop.com\r\nBcc: evil3@x";
    mail.requestReceipt = true;
    const QByteArray text = buildMimeMessage(mail);
    expectWellFormedLines(text);
    for (const QByteArray& line : text.split('\n'))
        EXPECT_FALSE(line.startsWith("Bcc")) << line.toStdString();
    const auto parsed = bt::parseMail(text);
    EXPECT_EQ(parsed.headerCount("Bcc"), 0);
    EXPECT_TRUE(parsed.header("Subject")->contains("Bcc: evil@x"));
    EXPECT_EQ(parsed.headerCount("To"), 1);
    EXPECT_EQ(parsed.headerCount("Subject"), 1);
}

TEST(MimeMessage, AttachmentsArriveByteForByte)
{
    bt::TempFolder folder;
    QByteArray allBytes;
    for (int i = 0; i < 256 * 3; ++i)
        allBytes += static_cast<char>(i % 256);
    const QByteArray pdf = "%PDF-1.4\n%\xe2\xe3\xcf\xd3\n1 0 obj\n<<>>\nendobj\ntrailer\n<<>>\n%%EOF\n";
    QString longName = QString("Rechnung für Zoë – ") + QString(60, u'ä') + ".txt";
    OutgoingMail mail = plainMail();
    mail.body = "See the files.";
    mail.attachments = {writeFile(folder, "all-bytes.bin", allBytes), writeFile(folder, "Invoice 12.pdf", pdf),
                        writeFile(folder, "Grüße \"quoted\".txt", "Grüße\r\n"),
                        writeFile(folder, longName.toStdString(), "long name"), writeFile(folder, "empty.txt", "")};
    const QByteArray text = buildMimeMessage(mail);
    expectWellFormedLines(text);

    const auto parsed = bt::parseMail(text);
    EXPECT_TRUE(parsed.defects.isEmpty()) << parsed.defects.join(", ").toStdString();
    EXPECT_EQ(parsed.contentType, "multipart/mixed");
    EXPECT_EQ(parsed.body, "See the files.\r\n");
    ASSERT_EQ(parsed.attachments.size(), 5u);
    EXPECT_EQ(parsed.attachments[0].fileName, "all-bytes.bin");
    EXPECT_EQ(parsed.attachments[0].data, allBytes);
    EXPECT_EQ(parsed.attachments[0].contentType, "application/octet-stream");
    EXPECT_EQ(parsed.attachments[1].fileName, "Invoice 12.pdf");
    EXPECT_EQ(parsed.attachments[1].contentType, "application/pdf");
    EXPECT_EQ(parsed.attachments[1].data, pdf);
    EXPECT_EQ(parsed.attachments[2].fileName, "Grüße \"quoted\".txt");
    EXPECT_EQ(parsed.attachments[2].contentType, "text/plain");
    EXPECT_EQ(parsed.attachments[2].data, "Grüße\r\n");
    EXPECT_EQ(parsed.attachments[3].fileName, longName);
    EXPECT_EQ(parsed.attachments[4].data, "");
}

TEST(MimeMessage, AFileThatCannotBeReadStopsTheMessageNamingTheFile)
{
    bt::TempFolder folder;
    OutgoingMail mail = plainMail();
    const QString missing = QString::fromStdString((folder / "missing-invoice.pdf").string());
    mail.attachments = {writeFile(folder, "ok.txt", "ok"), missing};
    try {
        buildMimeMessage(mail);
        FAIL() << "no error for a missing file";
    } catch (const AttachmentError& e) {
        EXPECT_TRUE(e.message().contains(missing)) << e.what();
    }
}

TEST(MimeMessage, ContentTypesComeFromTheMimeDatabase)
{
    bt::TempFolder folder;
    EXPECT_EQ(contentTypeOf(writeFile(folder, "a.pdf", "%PDF-1.4\n")), "application/pdf");
    EXPECT_EQ(contentTypeOf(writeFile(folder, "a.txt", "text")), "text/plain");
    EXPECT_EQ(contentTypeOf(writeFile(folder, "a.png", "\x89PNG\r\n\x1a\n")), "image/png");
    EXPECT_EQ(contentTypeOf(writeFile(folder, "a.unknown-kind", QByteArray("\x00\x01\x02", 3))),
              "application/octet-stream");
}
