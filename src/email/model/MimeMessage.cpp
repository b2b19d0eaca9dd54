#include "email/model/MimeMessage.h"

#include "email/model/AddressList.h"
#include "core/Clock.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMimeDatabase>
#include <QRandomGenerator>
#include <algorithm>

namespace brevant::email {

namespace {

const QByteArray kCrLf = "\r\n";
// Lines are kept within the 78 characters mail readers and servers expect.
constexpr int kQuotedPrintableLine = 76;
constexpr int kBase64Line = 76;
// UTF-8 bytes per encoded word: 13 base64 groups keep "Subject: " and the word within 78.
constexpr int kEncodedWordBytes = 39;

bool isAscii(const QString& text)
{
    for (const QChar c : text)
        if (c.unicode() > 0x7e)
            return false;
    return true;
}

// Text a mail reader would not take as it stands: beyond ASCII, or looking like an encoded word.
bool needsEncodedWords(const QString& text) { return !isAscii(text) || text.contains(QStringLiteral("=?")); }

// ASCII text as a quoted string, its quotes and backslashes escaped.
QByteArray quotedString(const QString& text)
{
    QByteArray quoted = "\"";
    for (const QChar c : text) {
        if (c == u'"' || c == u'\\')
            quoted += '\\';
        quoted += static_cast<char>(c.unicode());
    }
    return quoted + '"';
}

QByteArray randomHex(int bytes)
{
    QByteArray random(bytes, '\0');
    for (char& b : random)
        b = static_cast<char>(QRandomGenerator::system()->bounded(256));
    return random.toHex();
}

// RFC 2047 encoded words ("=?UTF-8?B?...?="), split between whole characters and folded onto
// lines of their own.
QByteArray encodedWords(const QString& text)
{
    QList<QByteArray> words;
    QByteArray chunk;
    for (int i = 0; i < text.size(); ++i) {
        int length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QByteArray character = text.mid(i, length).toUtf8();
        i += length - 1;
        if (chunk.size() + character.size() > kEncodedWordBytes) {
            words.append(chunk);
            chunk.clear();
        }
        chunk += character;
    }
    if (!chunk.isEmpty())
        words.append(chunk);
    QByteArray encoded;
    for (const QByteArray& word : words) {
        if (!encoded.isEmpty())
            encoded += kCrLf + ' ';
        encoded += "=?UTF-8?B?" + word.toBase64() + "?=";
    }
    return encoded;
}

// Plain ASCII text goes as it is; anything else, or text that could be taken for an encoded
// word, goes encoded.
QByteArray headerText(const QString& text)
{
    const QString clean = withoutControlCharacters(text);
    if (!needsEncodedWords(clean) && clean.size() <= 66)
        return clean.toLatin1();
    return encodedWords(clean);
}

QByteArray displayName(const QString& name)
{
    static const QString kSpecials = QStringLiteral("()<>[]:;@\\,.\"");
    if (needsEncodedWords(name))
        return encodedWords(name);
    const bool needsQuotes = std::any_of(name.begin(), name.end(), [](QChar c) { return kSpecials.contains(c); });
    return needsQuotes ? quotedString(name) : name.toLatin1();
}

QByteArray addressHeader(const char* name, const std::vector<MailAddress>& addresses)
{
    QByteArray header = QByteArray(name) + ": ";
    for (size_t i = 0; i < addresses.size(); ++i) {
        if (i > 0)
            header += "," + kCrLf + ' ';
        const MailAddress& a = addresses[i];
        const QByteArray address = a.address.toUtf8();
        header += a.name.isEmpty() ? address : displayName(a.name) + " <" + address + ">";
    }
    return header + kCrLf;
}

QByteArray rfc5322Date(const QDateTime& now)
{
    const int offsetMinutes = now.offsetFromUtc() / 60;
    const int absolute = offsetMinutes < 0 ? -offsetMinutes : offsetMinutes;
    return QLocale::c().toString(now, QStringLiteral("ddd, d MMM yyyy HH:mm:ss ")).toLatin1()
           + (offsetMinutes < 0 ? '-' : '+')
           + QByteArray::number(absolute / 60).rightJustified(2, '0')
           + QByteArray::number(absolute % 60).rightJustified(2, '0');
}

QString domainOf(const QString& address)
{
    const auto at = address.lastIndexOf(u'@');
    const QString domain = at < 0 ? QString() : address.mid(at + 1);
    return isPlainAddress(QStringLiteral("x@") + domain) ? domain : QStringLiteral("localhost");
}

// Quoted-printable (RFC 2045) with hard CRLF line breaks. A "." or "From " at the start of a
// line is encoded too, so that no server or mailbox file can take the line for something else.
QByteArray quotedPrintable(const QString& body)
{
    QString text = body;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    if (text.endsWith(u'\n'))
        text.chop(1);  // the message's own last line break ends it
    QByteArray encoded;
    const QStringList lines = text.split(u'\n');
    for (int l = 0; l < lines.size(); ++l) {
        if (l > 0)
            encoded += kCrLf;
        const QByteArray line = lines[l].toUtf8();
        int column = 0;
        for (int i = 0; i < line.size(); ++i) {
            const auto byte = static_cast<unsigned char>(line[i]);
            const bool lastOfLine = i == line.size() - 1;
            bool literal = byte >= 33 && byte <= 126 && byte != '=';
            if (byte == ' ' || byte == '\t')
                literal = !lastOfLine;
            if (column == 0 && (byte == '.' || (byte == 'F' && line.mid(i, 5) == "From ")))
                literal = false;
            const QByteArray piece = literal ? QByteArray(1, static_cast<char>(byte))
                                             : "=" + QByteArray(1, static_cast<char>(byte)).toHex().toUpper();
            // Room for the piece and, unless the line ends here, the "=" of a soft break.
            const int room = kQuotedPrintableLine - (lastOfLine ? 0 : 1);
            if (column + piece.size() > room) {
                encoded += "=" + kCrLf;
                column = 0;
                --i;  // encode the byte again as the first of the new line
                continue;
            }
            encoded += piece;
            column += static_cast<int>(piece.size());
        }
    }
    return encoded + kCrLf;
}

QByteArray base64Lines(const QByteArray& data)
{
    const QByteArray encoded = data.toBase64();
    QByteArray lines;
    for (qsizetype i = 0; i < encoded.size(); i += kBase64Line)
        lines += encoded.mid(i, kBase64Line) + kCrLf;
    return lines;
}

// A "name" or "filename" parameter: quoted when plain ASCII, else in RFC 2231 form (UTF-8,
// percent-encoded, cut into numbered pieces to keep lines short).
QByteArray fileNameParameter(const char* parameter, const QString& fileName)
{
    const QString clean = withoutControlCharacters(fileName);
    if (isAscii(clean) && clean.size() <= 60)
        return QByteArray(parameter) + "=" + quotedString(clean);
    const QByteArray encoded = clean.toUtf8().toPercentEncoding();
    QList<QByteArray> pieces;
    for (qsizetype i = 0; i < encoded.size();) {
        qsizetype length = std::min<qsizetype>(48, encoded.size() - i);
        // Never cut a "%XX" in two.
        if (i + length < encoded.size()) {
            if (encoded[i + length - 1] == '%')
                length -= 1;
            else if (length >= 2 && encoded[i + length - 2] == '%')
                length -= 2;
        }
        pieces.append(encoded.mid(i, length));
        i += length;
    }
    QByteArray result;
    for (int n = 0; n < pieces.size(); ++n) {
        if (n > 0)
            result += ";" + kCrLf + ' ';
        result += QByteArray(parameter) + '*' + QByteArray::number(n) + "*=" + (n == 0 ? "UTF-8''" : "") + pieces[n];
    }
    return result;
}

QByteArray attachmentPart(const QString& contentType, const QString& fileName, const QByteArray& data)
{
    // The type comes from the program, never from outside: still, no line break may end it early.
    const QByteArray type = contentType.toLatin1().replace('\r', ' ').replace('\n', ' ');
    return "Content-Type: " + type + ";" + kCrLf + ' ' + fileNameParameter("name", fileName)
           + kCrLf + "Content-Disposition: attachment;" + kCrLf + ' ' + fileNameParameter("filename", fileName) + kCrLf
           + "Content-Transfer-Encoding: base64" + kCrLf + kCrLf + base64Lines(data);
}

QByteArray attachmentPart(const QString& path)
{
    QFile file(path);
    const bool opened = file.open(QIODevice::ReadOnly);
    const QByteArray data = opened ? file.readAll() : QByteArray();
    if (!opened || file.error() != QFileDevice::NoError)
        throw AttachmentError(QStringLiteral("The attachment \"%1\" cannot be read: %2").arg(path, file.errorString()));
    return attachmentPart(contentTypeOf(path), QFileInfo(path).fileName(), data);
}

const QByteArray kTextPartHeaders = "Content-Type: text/plain; charset=UTF-8" + kCrLf
                                    + "Content-Transfer-Encoding: quoted-printable" + kCrLf;

}  // namespace

QString contentTypeOf(const QString& path)
{
    const QMimeType type = QMimeDatabase().mimeTypeForFile(path);
    return type.isValid() ? type.name() : QStringLiteral("application/octet-stream");
}

QByteArray buildMimeMessage(const OutgoingMail& mail)
{
    // Read the files first: a file that cannot be read stops the message before anything else.
    QList<QByteArray> attachmentParts;
    for (const QString& path : mail.attachments)
        attachmentParts.append(attachmentPart(path));
    for (const MadeAttachment& made : mail.madeAttachments)
        attachmentParts.append(attachmentPart(made.contentType, made.fileName, made.content));

    const auto from = parseAddressList(mail.from);
    const auto to = parseAddressList(mail.to);
    const auto cc = parseAddressList(mail.cc);
    const QString fromAddress = from.empty() ? QString() : from.front().address;

    QByteArray message;
    message += "Date: " + rfc5322Date(core::now()) + kCrLf;
    message += addressHeader("From", from.empty() ? from : std::vector<MailAddress>{from.front()});
    if (to.empty() && cc.empty())
        message += "To: undisclosed-recipients:;" + kCrLf;  // only Bcc recipients
    else if (!to.empty())
        message += addressHeader("To", to);
    if (!cc.empty())
        message += addressHeader("Cc", cc);
    message += "Subject: " + headerText(mail.subject) + kCrLf;
    message += "Message-ID: <" + randomHex(12) + "." + QByteArray::number(QDateTime::currentMSecsSinceEpoch()) + "@"
               + domainOf(fromAddress).toUtf8() + ">" + kCrLf;
    if (mail.requestReceipt && !fromAddress.isEmpty())
        message += "Disposition-Notification-To: <" + fromAddress.toUtf8() + ">" + kCrLf;
    message += "MIME-Version: 1.0" + kCrLf;

    if (attachmentParts.isEmpty())
        return message + kTextPartHeaders + kCrLf + quotedPrintable(mail.body);

    // "=_" cannot occur in quoted-printable or base64 text, so the boundary never clashes.
    const QByteArray boundary = "=_brevant_" + randomHex(12);
    message += "Content-Type: multipart/mixed;" + kCrLf + " boundary=\"" + boundary + "\"" + kCrLf + kCrLf;
    message += "This is a message in MIME format." + kCrLf;
    // The line break before a boundary belongs to the boundary, so each part gets one more.
    message += "--" + boundary + kCrLf + kTextPartHeaders + kCrLf + quotedPrintable(mail.body);
    for (const QByteArray& part : attachmentParts)
        message += kCrLf + "--" + boundary + kCrLf + part;
    return message + kCrLf + "--" + boundary + "--" + kCrLf;
}

}  // namespace brevant::email
