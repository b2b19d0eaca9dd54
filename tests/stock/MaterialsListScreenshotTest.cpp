// The materials list as the README shows it: the demo folder's items, grabbed from the
// offscreen platform. With BREVANT_SCREENSHOT_DIR set, the picture is saved there as
// "materials-list.png" (the README's docs/materials-list.png).

#include "MaterialsScreenSupport.h"

#include "stock/MaterialListColumns.h"
#include "ui/common/ScreenColours.h"

#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QTableView>
#include <QTest>
#include <set>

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
    // Each row in the picture shows its colour: the current one blue, the others green, red at
    // their warning level or yellow when discontinued.
    const std::set<QRgb> rowColours = {ui::kBlue.rgb(), ui::kMoneyGreen.rgb(), QColor(Qt::red).rgb(),
                                       QColor(Qt::yellow).rgb()};
    std::multiset<QRgb> shown;
    for (int row = 0; row < form->grid->model()->rowCount(); ++row) {
        const QRect cell = form->grid->visualRect(form->grid->model()->index(row, 0));
        if (!form->grid->viewport()->rect().contains(cell))
            continue;
        const QPoint corner = form->grid->viewport()->mapTo(form.get(), cell.topLeft() + QPoint(1, 1));
        const QRgb colour = shot.pixelColor(corner * shot.devicePixelRatio()).rgb();
        EXPECT_TRUE(rowColours.count(colour)) << "row " << row << ": " << QColor(colour).name().toStdString();
        EXPECT_EQ(colour == ui::kBlue.rgb(), row == 3) << "row " << row << ": " << QColor(colour).name().toStdString();
        shown.insert(colour);
    }
    EXPECT_GE(shown.count(ui::kMoneyGreen.rgb()), 1u);
    if (const QByteArray dir = qgetenv("BREVANT_SCREENSHOT_DIR"); !dir.isEmpty())
        EXPECT_TRUE(shot.save(QDir(QString::fromLocal8Bit(dir)).filePath(QStringLiteral("materials-list.png"))));
}

}  // namespace
}  // namespace brevant::test
