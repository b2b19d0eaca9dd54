#pragma once

// An INI text file of sections and "key=value" lines, edited in place: reading and changing a
// few keys keeps every other line of the file (other screens' sections, other programs' keys,
// comments, backslashes, blank lines, each line's own line ending, a missing last line ending,
// a byte-order mark) exactly as it was. Section and key names match without regard to letter
// case, as Windows INI files do; of a key written twice in a section the first counts.
//
// A file is read as single bytes (Windows programs write their code page, and every byte comes
// back as it was), or as UTF-8 when it starts with the UTF-8 byte-order mark.

#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

namespace brevant::core {

class IniFile {
public:
    // Reads the file; a missing file reads as empty.
    explicit IniFile(QString path);

    std::optional<QString> value(const QString& section, const QString& key) const;
    bool hasSection(const QString& section) const { return findSection(section).header >= 0; }
    // The section's keys and values in the file's order (a repeated key each time it comes).
    std::vector<std::pair<QString, QString>> entries(const QString& section) const;
    // Changes the key's line (its first, where it comes twice), or adds it (and the section)
    // when missing. The line keeps its key as written and what stands before the value.
    void setValue(const QString& section, const QString& key, const QString& value);
    // Takes every line of the key out of the section; the section's header stays.
    void removeKey(const QString& section, const QString& key);
    // The characters of `text` that the file cannot store (outside its code page), each once.
    QString unstorable(const QString& text) const;
    // Writes the file, creating it when needed; false when it cannot be written.
    bool save() const;

private:
    struct Line {
        QString text;
        QString ending;  // "\r\n", "\n", or "" for a last line without one
    };
    struct Span {
        int header = -1;  // the line of "[section]", -1 when absent
        int end = 0;      // one past the section's last line
    };
    Span findSection(const QString& section) const;
    int findKey(const Span& span, const QString& key) const;
    void insertLine(int at, const QString& text);

    QString path_;
    std::vector<Line> lines_;
    QString newline_ = QStringLiteral("\r\n");  // for added lines: the file's first ending
    bool utf8_ = false;                          // the file starts with the UTF-8 byte-order mark
};

}  // namespace brevant::core
