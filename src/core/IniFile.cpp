#include "core/IniFile.h"

#include <QFile>
#include <QSaveFile>

namespace brevant::core {

namespace {

const QByteArray kUtf8Mark("\xEF\xBB\xBF");

QString sectionName(const QString& line)
{
    const QString trimmed = line.trimmed();
    if (!trimmed.startsWith(u'['))
        return {};
    const auto close = trimmed.indexOf(u']');
    return close < 0 ? QString() : trimmed.mid(1, close - 1).trimmed();
}

bool isSectionLine(const QString& line) { return line.trimmed().startsWith(u'['); }

// A comment line (";" or "#") holds no key, whatever it holds after.
bool isCommentLine(const QString& line)
{
    const QString trimmed = line.trimmed();
    return trimmed.startsWith(u';') || trimmed.startsWith(u'#');
}

}  // namespace

IniFile::IniFile(QString path) : path_(std::move(path))
{
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly))
        return;
    QByteArray bytes = file.readAll();
    utf8_ = bytes.startsWith(kUtf8Mark);
    if (utf8_)
        bytes.remove(0, kUtf8Mark.size());
    const QString text = utf8_ ? QString::fromUtf8(bytes) : QString::fromLatin1(bytes);
    qsizetype start = 0;
    bool firstEnding = true;
    while (start < text.size()) {
        const qsizetype feed = text.indexOf(u'\n', start);
        if (feed < 0) {
            lines_.push_back({text.mid(start), QString()});
            break;
        }
        const bool crlf = feed > start && text[feed - 1] == u'\r';
        Line line{text.mid(start, feed - start - (crlf ? 1 : 0)), crlf ? QStringLiteral("\r\n") : QStringLiteral("\n")};
        if (firstEnding)
            newline_ = line.ending;
        firstEnding = false;
        lines_.push_back(std::move(line));
        start = feed + 1;
    }
}

IniFile::Span IniFile::findSection(const QString& section) const
{
    Span span;
    for (int i = 0; i < int(lines_.size()); ++i) {
        if (isSectionLine(lines_[size_t(i)].text)
            && sectionName(lines_[size_t(i)].text).compare(section, Qt::CaseInsensitive) == 0) {
            span.header = i;
            span.end = i + 1;
            while (span.end < int(lines_.size()) && !isSectionLine(lines_[size_t(span.end)].text))
                ++span.end;
            return span;
        }
    }
    return span;
}

int IniFile::findKey(const Span& span, const QString& key) const
{
    for (int i = span.header + 1; i < span.end; ++i) {
        const QString& line = lines_[size_t(i)].text;
        const auto equals = line.indexOf(u'=');
        if (equals > 0 && !isCommentLine(line) && line.left(equals).trimmed().compare(key, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

std::optional<QString> IniFile::value(const QString& section, const QString& key) const
{
    const Span span = findSection(section);
    if (span.header < 0)
        return std::nullopt;
    const int line = findKey(span, key);
    if (line < 0)
        return std::nullopt;
    const QString& text = lines_[size_t(line)].text;
    return text.mid(text.indexOf(u'=') + 1).trimmed();
}

std::vector<std::pair<QString, QString>> IniFile::entries(const QString& section) const
{
    std::vector<std::pair<QString, QString>> found;
    const Span span = findSection(section);
    for (int i = span.header + 1; span.header >= 0 && i < span.end; ++i) {
        const QString& line = lines_[size_t(i)].text;
        const auto equals = line.indexOf(u'=');
        if (equals > 0 && !isCommentLine(line))
            found.emplace_back(line.left(equals).trimmed(), line.mid(equals + 1).trimmed());
    }
    return found;
}

void IniFile::insertLine(int at, const QString& text)
{
    // A last line without an ending gets one before a line follows it.
    if (at > 0 && lines_[size_t(at - 1)].ending.isEmpty())
        lines_[size_t(at - 1)].ending = newline_;
    lines_.insert(lines_.begin() + at, Line{text, newline_});
}

void IniFile::setValue(const QString& section, const QString& key, const QString& value)
{
    Span span = findSection(section);
    if (span.header < 0) {
        if (!lines_.empty() && !lines_.back().text.trimmed().isEmpty())
            insertLine(int(lines_.size()), QString());
        insertLine(int(lines_.size()), u'[' + section + u']');
        insertLine(int(lines_.size()), key + u'=' + value);
        return;
    }
    const int line = findKey(span, key);
    if (line >= 0) {
        // The key as written and the blanks after "=" stay.
        QString& text = lines_[size_t(line)].text;
        qsizetype valueStart = text.indexOf(u'=') + 1;
        while (valueStart < text.size() && (text[valueStart] == u' ' || text[valueStart] == u'\t'))
            ++valueStart;
        text = text.left(valueStart) + value;
        return;
    }
    // After the section's last non-blank line, so that a blank line before the next section stays.
    int at = span.end;
    while (at > span.header + 1 && lines_[size_t(at - 1)].text.trimmed().isEmpty())
        --at;
    insertLine(at, key + u'=' + value);
}

void IniFile::removeKey(const QString& section, const QString& key)
{
    for (Span span = findSection(section); span.header >= 0;) {
        const int line = findKey(span, key);
        if (line < 0)
            return;
        // A last line without an ending passes that on to the line before it.
        if (line == int(lines_.size()) - 1 && line > 0 && lines_[size_t(line)].ending.isEmpty())
            lines_[size_t(line - 1)].ending.clear();
        lines_.erase(lines_.begin() + line);
        --span.end;
    }
}

QString IniFile::unstorable(const QString& text) const
{
    QString lacking;
    for (const QChar c : text) {
        // A line break would end the value's line; a byte file stores one byte a character.
        const bool storable = c != u'\n' && c != u'\r' && (utf8_ || c.unicode() <= 0xFF);
        if (!storable && !lacking.contains(c))
            lacking += c;
    }
    return lacking;
}

bool IniFile::save() const
{
    QSaveFile file(path_);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QString text;
    for (const Line& line : lines_)
        text += line.text + line.ending;
    file.write(utf8_ ? kUtf8Mark + text.toUtf8() : text.toLatin1());
    return file.commit();
}

}  // namespace brevant::core
