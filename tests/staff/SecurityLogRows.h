#pragma once

// Rows of the staff tables and the security log as python3-dbf reads them.

#include "support/ExternalProcess.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <filesystem>
#include <gtest/gtest.h>

namespace brevant::test {

// The rows of a table that are not deleted, as python3-dbf reads them: text trimmed, dates as
// yyyy-mm-dd, blank numbers as null, logicals as true or false, keyed by column name.
inline QJsonArray tableRowsByPython(const std::filesystem::path& file)
{
    const auto result = runPython(R"(
import dbf, json, sys, datetime
t = dbf.Table(sys.argv[1])
t.open(dbf.READ_ONLY)
out = []
for r in t:
    if dbf.is_deleted(r):
        continue
    row = {}
    for n in t.field_names:
        v = r[n]
        if isinstance(v, datetime.date):
            v = v.isoformat()
        elif isinstance(v, str):
            v = v.rstrip()
        elif v is None or isinstance(v, (int, float)):
            pass
        else:
            v = bool(v)
        row[n.upper()] = v
    out.append(row)
print(json.dumps(out))
t.close()
)",
                                  {QString::fromStdString(file.string())});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    return QJsonDocument::fromJson(QByteArray::fromStdString(result.out)).array();
}

inline QJsonArray securityLogRows(const std::filesystem::path& dataFolder)
{
    return tableRowsByPython(dataFolder / "SECLOG.dbf");
}

// The rows after the first `skip`, as the log holds them (the demo folder starts with six).
inline std::vector<QJsonObject> securityLogRowsAfter(const std::filesystem::path& dataFolder, qsizetype skip)
{
    std::vector<QJsonObject> rows;
    const QJsonArray all = securityLogRows(dataFolder);
    for (qsizetype i = skip; i < all.size(); ++i)
        rows.push_back(all[i].toObject());
    return rows;
}

}  // namespace brevant::test
