#pragma once

// An INI text file of sections and "key=value" lines, edited in place: reading and changing a
// few keys keeps every other line of the file (other screens' sections, other programs' keys,
// comments, backslashes, blank lines) exactly as it was. Section and key names match without
// regard to letter case, as Windows INI files do.

#include <QString>
#include <QStringList>
#include <optional>

namespace brevant::core {

class IniFile {
public:
    // Reads the file; a missing file reads as empty.
    explicit IniFile(QString path);

    std::optional<QString> value(const QString& section, const QString& key) const;
    bool hasSection(const QString& section) const { return findSection(section).header >= 0; }
    // Changes the key's line, or adds it (and the section) when missing.
    void setValue(const QString& section, const QString& key, const QString& value);
    // Writes the file, creating it when needed; false when it cannot be written.
    bool save() const;

private:
    struct Span {
        int header = -1;  // the line of "[section]", -1 when absent
        int end = 0;      // one past the section's last line
    };
    Span findSection(const QString& section) const;
    int findKey(const Span& span, const QString& key) const;

    QString path_;
    QStringList lines_;
    QString newline_ = QStringLiteral("\r\n");
};

}  // namespace brevant::core
