#include "email/model/StandardText.h"

#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringDecoder>

namespace brevant::email {

QString standardTextFileName(const QString& type)
{
    if (type == QLatin1String("INV"))
        return QStringLiteral("Invoice.txt");
    if (type == QLatin1String("STATE"))
        return QStringLiteral("Statement.txt");
    if (type == QLatin1String("QUOTE"))
        return QStringLiteral("Quotes.txt");
    if (type == QLatin1String("ORDER"))
        return QStringLiteral("Orders.txt");
    if (type == QLatin1String("CONREM"))
        return {};
    return QStringLiteral("Message.txt");
}

std::optional<QString> readStandardText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(bytes);
    if (utf8.hasError())
        text = QString::fromLatin1(bytes);
    QStringList lines = text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    // A last line ending gives no extra empty line.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines.join(QStringLiteral("\r\n"));
}

bool createStandardText(const QString& path)
{
    QFile file(path);
    return file.exists() || file.open(QIODevice::WriteOnly);
}

bool writeStandardText(const QString& path, const QString& text)
{
    QStringList lines = text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += line.toUtf8() + "\r\n";
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(bytes);
    return file.commit();
}

}  // namespace brevant::email
