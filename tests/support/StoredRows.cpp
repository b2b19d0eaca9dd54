#include "support/StoredRows.h"

#include "support/ExternalProcess.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>

namespace brevant::test {

std::vector<StoredRow> storedRows(const std::filesystem::path& tableFile)
{
    // Values through python3-dbf; each column's bytes straight from the file, by the field
    // descriptors of its header.
    const auto result = runPython(R"(
import dbf, json, struct, sys
path = sys.argv[1]
raw = open(path, 'rb').read()
header_length, record_length = struct.unpack('<HH', raw[8:12])
fields = []
pos = 32
while raw[pos] != 0x0D:
    d = raw[pos:pos + 32]
    fields.append((d[0:11].split(b'\0')[0].decode('ascii'), struct.unpack('<I', d[12:16])[0], d[16]))
    pos += 32
t = dbf.Table(path)
t.open(dbf.READ_ONLY)
rows = []
for i, r in enumerate(t):
    start = header_length + i * record_length
    record = raw[start:start + record_length]
    values = {}
    for name in t.field_names:
        v = r[name]
        if isinstance(v, str):
            v = v.rstrip()
        elif v is not None and not isinstance(v, (int, float, bool)):
            v = str(v)
        values[name.upper()] = v
    rows.append({"recno": i + 1, "deleted": dbf.is_deleted(r), "values": values,
                 "bytes": {name: record[offset:offset + length].hex() for name, offset, length in fields}})
t.close()
print(json.dumps(rows))
)",
                                  {QString::fromStdString(tableFile.string())});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    std::vector<StoredRow> rows;
    for (const auto& item : QJsonDocument::fromJson(QByteArray::fromStdString(result.out)).array()) {
        const QJsonObject row = item.toObject();
        rows.push_back({row["recno"].toInt(), row["deleted"].toBool(), row["values"].toObject(),
                        row["bytes"].toObject()});
    }
    return rows;
}

void expectOnlyRowsGone(const std::string& table, const std::vector<StoredRow>& before,
                        const std::vector<StoredRow>& after, const std::function<bool(const StoredRow&)>& gone,
                        bool packed)
{
    std::vector<StoredRow> expected;
    for (StoredRow row : before) {
        const bool goes = !row.deleted && gone(row);
        if (packed && (goes || row.deleted))
            continue;
        row.deleted = row.deleted || goes;
        expected.push_back(row);
    }
    ASSERT_EQ(after.size(), expected.size()) << table;
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(after[i].deleted, expected[i].deleted) << table << " row " << i + 1;
        EXPECT_EQ(after[i].bytes, expected[i].bytes) << table << " row " << i + 1;
    }
}

void expectRowsUnchanged(const std::vector<StoredRow>& before, const std::vector<StoredRow>& after)
{
    ASSERT_EQ(after.size(), before.size()) << "nothing added";
    for (size_t i = 0; i < after.size(); ++i) {
        EXPECT_EQ(after[i].values, before[i].values) << "record " << after[i].recno;
        EXPECT_EQ(after[i].deleted, before[i].deleted) << "record " << after[i].recno;
    }
}

}  // namespace brevant::test
