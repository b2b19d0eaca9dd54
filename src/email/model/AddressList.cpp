#include "email/model/AddressList.h"

namespace brevant::email {

namespace {

// Removes the quotes around a display name and the backslashes that escape characters in it.
QString unquoted(const QString& name)
{
    if (name.size() < 2 || !name.startsWith(u'"') || !name.endsWith(u'"'))
        return name;
    QString plain;
    const QString inner = name.mid(1, name.size() - 2);
    for (int i = 0; i < inner.size(); ++i) {
        if (inner[i] == u'\\' && i + 1 < inner.size())
            ++i;
        plain += inner[i];
    }
    return plain;
}

MailAddress parseEntry(const QString& entry)
{
    // The last "<" outside quotes starts the address; a "<" inside a quoted name does not.
    bool quoted = false;
    qsizetype open = -1;
    for (int i = 0; i < entry.size(); ++i) {
        if (entry[i] == u'\\' && quoted)
            ++i;
        else if (entry[i] == u'"')
            quoted = !quoted;
        else if (entry[i] == u'<' && !quoted)
            open = i;
    }
    if (open < 0)
        return {{}, entry};
    qsizetype close = entry.indexOf(u'>', open);
    if (close < 0)
        close = entry.size();
    return {unquoted(entry.left(open).trimmed()).trimmed(), entry.mid(open + 1, close - open - 1).trimmed()};
}

}  // namespace

std::vector<MailAddress> parseAddressList(const QString& typed)
{
    const QString text = withoutControlCharacters(typed);
    std::vector<MailAddress> entries;
    QString entry;
    bool quoted = false;
    bool inAngles = false;
    auto finishEntry = [&] {
        const QString trimmed = entry.trimmed();
        if (!trimmed.isEmpty()) {
            MailAddress address = parseEntry(trimmed);
            if (!address.address.isEmpty() || !address.name.isEmpty())
                entries.push_back(address);
        }
        entry.clear();
    };
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\\' && quoted && i + 1 < text.size()) {
            entry += c;
            entry += text[++i];
            continue;
        }
        if (c == u'"' && !inAngles)
            quoted = !quoted;
        else if (c == u'<' && !quoted)
            inAngles = true;
        else if (c == u'>' && !quoted)
            inAngles = false;
        else if ((c == u',' || c == u';') && !quoted && !inAngles) {
            finishEntry();
            continue;
        }
        entry += c;
    }
    finishEntry();
    return entries;
}

bool isPlainAddress(const QString& address)
{
    const auto at = address.lastIndexOf(u'@');
    if (at <= 0 || at == address.size() - 1)
        return false;
    for (const QChar c : address)
        if (c.unicode() <= 0x20 || c.unicode() >= 0x7f || QStringLiteral("<>\"(),;[]\\").contains(c))
            return false;
    return true;
}

QString withoutControlCharacters(QString text)
{
    for (QChar& c : text)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            c = u' ';
    return text;
}

}  // namespace brevant::email
