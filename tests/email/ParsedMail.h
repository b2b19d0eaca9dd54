#pragma once

// A message as a mail reader sees it: parsed by Python's email package (policy "default"),
// so that the tests check the text against an independent reader rather than against itself.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace brevant::test {

struct ParsedMail {
    struct Attachment {
        QString fileName;
        QString contentType;
        QByteArray data;
    };
    std::vector<std::pair<QString, QString>> headers;  // name and decoded value, in order
    QString contentType;
    QString body;  // the text part, decoded ("\n" line ends)
    std::vector<Attachment> attachments;
    QStringList defects;  // what the reader found wrong with the message

    // The decoded value of the only header `name`; nothing when absent.
    std::optional<QString> header(const QString& name) const;
    int headerCount(const QString& name) const;
};

// Fails the test (throws) when the reader cannot read the message at all.
ParsedMail parseMail(const QByteArray& message);

}  // namespace brevant::test
