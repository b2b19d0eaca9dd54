#pragma once

// The security log's rows as python3-dbf reads them: deleted rows left out, text trimmed, dates
// as yyyy-mm-dd and blank numbers as null, keyed by column name.

#include "support/ExternalProcess.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <filesystem>
#include <gtest/gtest.h>

namespace brevant::test {

inline QJsonArray securityLogRows(const std::filesystem::path& dataFolder)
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
        row[n.upper()] = v
    out.append(row)
print(json.dumps(out))
t.close()
)",
                                  {QString::fromStdString((dataFolder / "SECLOG.dbf").string())});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    return QJsonDocument::fromJson(QByteArray::fromStdString(result.out)).array();
}

// The rows after the first `skip`, as the log holds them (the demo folder starts with six).
inline std::vector<QJsonObject> securityLogRowsAfter(const std::filesystem::path& dataFolder, int skip)
{
    std::vector<QJsonObject> rows;
    const QJsonArray all = securityLogRows(dataFolder);
    for (int i = skip; i < all.size(); ++i)
        rows.push_back(all[i].toObject());
    return rows;
}

}  // namespace brevant::test
