#include "core/IniFile.h"

#include <QFile>
#include <QSaveFile>

namespace brevant::core {

namespace {

// The file is read and written as single bytes, so that text in any code page comes back
// byte for byte.
QString sectionName(const QString& line)
{
    const QString trimmed = line.trimmed();
    if (!trimmed.startsWith(u'['))
        return {};
    const auto close = trimmed.indexOf(u']');
    return close < 0 ? QString() : trimmed.mid(1, close - 1).trimmed();
}

bool isSectionLine(const QString& line) { return line.trimmed().startsWith(u'['); }

}  // namespace

IniFile::IniFile(QString path) : path_(std::move(path))
{
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly))
        return;
    QString text = QString::fromLatin1(file.readAll());
    if (text.isEmpty())
        return;
    if (!text.contains(QStringLiteral("\r\n")) && text.contains(u'\n'))
        newline_ = QStringLiteral("\n");
    if (text.endsWith(u'\n'))
        text.chop(1);
    lines_ = text.split(u'\n');
    for (QString& line : lines_)
        if (line.endsWith(u'\r'))
            line.chop(1);
}

IniFile::Span IniFile::findSection(const QString& section) const
{
    Span span;
    for (int i = 0; i < lines_.size(); ++i) {
        if (isSectionLine(lines_[i]) && sectionName(lines_[i]).compare(section, Qt::CaseInsensitive) == 0) {
            span.header = i;
            span.end = i + 1;
            while (span.end < lines_.size() && !isSectionLine(lines_[span.end]))
                ++span.end;
            return span;
        }
    }
    return span;
}

int IniFile::findKey(const Span& span, const QString& key) const
{
    for (int i = span.header + 1; i < span.end; ++i) {
        const auto equals = lines_[i].indexOf(u'=');
        if (equals > 0 && lines_[i].left(equals).trimmed().compare(key, Qt::CaseInsensitive) == 0)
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
    return lines_[line].mid(lines_[line].indexOf(u'=') + 1).trimmed();
}

void IniFile::setValue(const QString& section, const QString& key, const QString& value)
{
    const QString entry = key + u'=' + value;
    Span span = findSection(section);
    if (span.header < 0) {
        if (!lines_.isEmpty() && !lines_.last().trimmed().isEmpty())
            lines_.append(QString());
        lines_.append(u'[' + section + u']');
        lines_.append(entry);
        return;
    }
    const int line = findKey(span, key);
    if (line >= 0) {
        lines_[line] = entry;
        return;
    }
    // After the section's last non-blank line, so that a blank line before the next section stays.
    int at = span.end;
    while (at > span.header + 1 && lines_[at - 1].trimmed().isEmpty())
        --at;
    lines_.insert(at, entry);
}

bool IniFile::save() const
{
    QSaveFile file(path_);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QString text = lines_.join(newline_);
    if (!lines_.isEmpty())
        text += newline_;
    file.write(text.toLatin1());
    return file.commit();
}

}  // namespace brevant::core
