// The materials list as the README shows it: the demo folder's items, grabbed from the
// offscreen platform. With BREVANT_SCREENSHOT_DIR set, the picture is saved there as
// "materials-list.png" (the README's docs/materials-list.png).

#include "MaterialsScreenSupport.h"

#include "stock/MaterialListColumns.h"

#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QTableView>
#include <QTest>

namespace brevant::test {
namespace {

TEST_F(MaterialsListTest, ScreenshotShowsTheDemoItemsInTheirColours)
{
    open();
    clickTitle(stock::materialList::StockCode);
    moveToRow(3);
    QTest::qWait(50);
    const QImage shot = form->grab().toImage();
    ASSERT_FALSE(shot.isNull());
    EXPECT_EQ(shot.size(), form->size() * shot.devicePixelRatio());
    if (const QByteArray dir = qgetenv("BREVANT_SCREENSHOT_DIR"); !dir.isEmpty())
        EXPECT_TRUE(shot.save(QDir(QString::fromLocal8Bit(dir)).filePath(QStringLiteral("materials-list.png"))));
}

}  // namespace
}  // namespace brevant::test
