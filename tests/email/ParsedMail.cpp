#include "ParsedMail.h"

#include "support/ExternalProcess.h"
#include "support/TempFolder.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <stdexcept>

namespace brevant::test {

std::optional<QString> ParsedMail::header(const QString& name) const
{
    for (const auto& [key, value] : headers)
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    return std::nullopt;
}

int ParsedMail::headerCount(const QString& name) const
{
    int count = 0;
    for (const auto& header : headers)
        count += header.first.compare(name, Qt::CaseInsensitive) == 0 ? 1 : 0;
    return count;
}

ParsedMail parseMail(const QByteArray& message)
{
    TempFolder folder;
    const QString file = QString::fromStdString((folder / "message.eml").string());
    writeFile(folder / "message.eml", message.toStdString());
    const ProcessResult result =
        runProcess(QStringLiteral("/usr/bin/python3"), {QStringLiteral(BREVANT_TESTS_DIR "/email/parse_mail.py"), file});
    if (result.exitCode != 0)
        throw std::runtime_error("the message cannot be parsed: " + result.err);
    const QJsonObject json = QJsonDocument::fromJson(QByteArray::fromStdString(result.out)).object();

    ParsedMail parsed;
    for (const auto& header : json["headers"].toArray())
        parsed.headers.emplace_back(header.toArray()[0].toString(), header.toArray()[1].toString());
    parsed.contentType = json["contentType"].toString();
    parsed.body = json["body"].toString();
    for (const auto& value : json["attachments"].toArray()) {
        const QJsonObject attachment = value.toObject();
        parsed.attachments.push_back({attachment["filename"].toString(), attachment["contentType"].toString(),
                                      QByteArray::fromBase64(attachment["data"].toString().toLatin1())});
    }
    for (const auto& defect : json["defects"].toArray())
        parsed.defects.append(defect.toString());
    return parsed;
}

}  // namespace brevant::test
