// The customer's picture path is written into PHOTOLOC of exactly its CLIENTS row: every other
// byte of the table stays as it was (the columns belong to other programs too), an independent
// reader (python3-dbf) sees the new path, and a key that only starts another customer's key
// finds nothing.

#include "customers/model/CustomerPhotoColumn.h"
#include "customers/model/CustomerRecord.h"
#include "data/CustomerTables.h"
#include "data/DemoFolder.h"
#include "engine/Table.h"
#include "support/ExternalProcess.h"
#include "support/TempFolder.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

using namespace brevant;
namespace bt = brevant::test;
namespace fs = std::filesystem;

namespace {

class PhotoColumn : public ::testing::Test {
protected:
    PhotoColumn() { data::createDemoFolder(folder / "data", engine::Date{2026, 12, 16}); }
    fs::path data() const { return folder / "data"; }
    fs::path clientsFile() const { return data() / data::clients::kFile; }

    // PHOTOLOC of every customer by CLIENTCOY, as python3-dbf reads the table.
    QJsonObject photoLocsByPython() const
    {
        const auto result = bt::runPython(R"(
import sys, json, dbf
t = dbf.Table(sys.argv[1])
t.open(dbf.READ_ONLY)
print(json.dumps({r['clientcoy'].rstrip(): r['photoloc'].rstrip() for r in t}))
t.close()
)",
                                          {QString::fromStdString(clientsFile().string())});
        EXPECT_EQ(result.exitCode, 0) << result.err;
        return QJsonDocument::fromJson(QByteArray::fromStdString(result.out)).object();
    }

    bt::TempFolder folder;
};

TEST_F(PhotoColumn, OnlyTheCustomersPhotoLocChangesByteForByte)
{
    auto clients = engine::Table::open(data(), data::clients::kTable);
    ASSERT_TRUE(customers::findCustomer(*clients, "SMITH-1"));
    const uint32_t recno = clients->recno();
    const size_t recordsAt = clients->header().headerLength();
    const size_t recordLength = clients->header().recordLength();
    const engine::Field photoLoc = clients->field(data::clients::PHOTOLOC);
    clients.reset();
    const std::string before = bt::fileBytes(clientsFile());

    const QString path = QStringLiteral("/srv/shop-data/images/Ann (2).jpg");
    ASSERT_TRUE(customers::storeCustomerPicture(data(), "SMITH-1", path));

    std::string after = bt::fileBytes(clientsFile());
    ASSERT_EQ(after.size(), before.size());
    const size_t changedAt = recordsAt + (recno - 1) * recordLength + photoLoc.offset;
    std::string expected = path.toStdString();
    expected.resize(photoLoc.length, ' ');
    EXPECT_EQ(after.substr(changedAt, photoLoc.length), expected);
    // Apart from the column and the header's date of last change, the file is as it was.
    after.replace(changedAt, photoLoc.length, before, changedAt, photoLoc.length);
    after.replace(1, 3, before, 1, 3);
    EXPECT_TRUE(after == before);

    const QJsonObject read = photoLocsByPython();
    EXPECT_EQ(read["SMITH-1"].toString(), path);
    EXPECT_EQ(read["JONES-1"].toString(), QString());
    EXPECT_EQ(read.size(), 8);

    // Clearing the picture empties the column.
    ASSERT_TRUE(customers::storeCustomerPicture(data(), "SMITH-1", QString()));
    EXPECT_EQ(photoLocsByPython()["SMITH-1"].toString(), QString());
}

TEST_F(PhotoColumn, AKeyFindsOnlyItsOwnCustomer)
{
    const std::string before = bt::fileBytes(clientsFile());
    for (const char* key : {"SMITH", "SMITH-", "smith-1", "SMITH-12", "", "NOBODY-1"})
        EXPECT_FALSE(customers::storeCustomerPicture(data(), key, "/x/Ann.jpg")) << key;
    EXPECT_TRUE(bt::fileBytes(clientsFile()) == before);
    EXPECT_TRUE(customers::storeCustomerPicture(data(), " BAKER-2 ", "/x/Baker.jpg"));
    EXPECT_EQ(photoLocsByPython()["BAKER-2"].toString(), QStringLiteral("/x/Baker.jpg"));
}

TEST_F(PhotoColumn, APathTheColumnCannotHoldWholeIsNeverStored)
{
    const std::string before = bt::fileBytes(clientsFile());
    const QString tooLong = QStringLiteral("/srv/") + QString(250, QLatin1Char('a')) + QStringLiteral(".jpg");
    const QString foreign = QStringLiteral("/srv/images/\u0141ukasz.jpg");
    auto clients = engine::Table::open(data(), data::clients::kTable);
    EXPECT_TRUE(customers::photoLocRefusal(*clients, tooLong).has_value());
    EXPECT_TRUE(customers::photoLocRefusal(*clients, foreign).has_value());
    EXPECT_FALSE(customers::photoLocRefusal(*clients, QStringLiteral("/srv/images/M\u00fcller.jpg")).has_value());
    clients.reset();
    EXPECT_FALSE(customers::storeCustomerPicture(data(), "SMITH-1", tooLong));
    EXPECT_FALSE(customers::storeCustomerPicture(data(), "SMITH-1", foreign));
    EXPECT_TRUE(bt::fileBytes(clientsFile()) == before);
}

}  // namespace
