#include "support/TableHolder.h"

#include <gtest/gtest.h>

namespace brevant::test {

TableHolder::TableHolder(const std::filesystem::path& folder, const std::string& table, Use use)
{
    QStringList arguments{QString::fromStdString(folder.string()), QString::fromStdString(table)};
    if (use == Use::Exclusive)
        arguments << QStringLiteral("exclusive");
    process_.start(QStringLiteral(BREVANT_TABLE_HOLDER), arguments);
    EXPECT_TRUE(process_.waitForStarted(10000)) << "cannot start table_holder";
    // It says "open" once the table is open; anything else is its failure.
    while (!process_.canReadLine() && process_.state() == QProcess::Running)
        process_.waitForReadyRead(10000);
    const QByteArray said = process_.readLine().trimmed();
    EXPECT_EQ(said, "open") << process_.readAllStandardError().toStdString();
}

TableHolder::~TableHolder() { release(); }

void TableHolder::release()
{
    if (process_.state() == QProcess::NotRunning)
        return;
    process_.closeWriteChannel();
    if (!process_.waitForFinished(10000)) {
        process_.kill();
        process_.waitForFinished();
    }
}

}  // namespace brevant::test
