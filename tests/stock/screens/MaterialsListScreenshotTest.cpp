// The materials list as the README shows it: the demo folder's items, grabbed from the
// offscreen platform.

#include "MaterialsScreenSupport.h"

#include "stock/screens/MaterialListColumns.h"
#include "support/ReadmePictures.h"
#include "ui/common/ScreenColours.h"

#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QTableView>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>

namespace brevant::test {
namespace {

TEST_F(MaterialsListTest, ThePictureForTheReadmeShowsTheDemoItemsInTheirColours)
{
    open();
    clickTitle(stock::materialList::StockCode);
    moveToRow(3);
    QTest::qWait(50);
    const QImage shot = form->grab().toImage();
    ASSERT_FALSE(shot.isNull());
    EXPECT_EQ(shot.size(), form->size() * shot.devicePixelRatio());
    // Each row in the picture shows its colour: the current one blue, the others green, red at
    // their warning level or yellow when discontinued (as the style draws them, within a few
    // shades).
    const std::vector<std::pair<const char*, QColor>> rowColours = {
        {"blue", ui::kBlue}, {"green", ui::kMoneyGreen}, {"red", QColor(Qt::red)}, {"yellow", QColor(Qt::yellow)}};
    const auto colourName = [&](QRgb pixel) -> std::string {
        for (const auto& [name, colour] : rowColours)
            if (std::abs(qRed(pixel) - colour.red()) <= 16 && std::abs(qGreen(pixel) - colour.green()) <= 16 &&
                std::abs(qBlue(pixel) - colour.blue()) <= 16)
                return name;
        return QColor(pixel).name().toStdString();
    };
    std::multiset<std::string> shown;
    for (int row = 0; row < form->grid->model()->rowCount(); ++row) {
        const QRect cell = form->grid->visualRect(form->grid->model()->index(row, 0));
        if (!form->grid->viewport()->rect().contains(cell))
            continue;
        // The cell's colour is the one most of its pixels have (its text and lines are fewer).
        const QRect inPicture(form->grid->viewport()->mapTo(form.get(), cell.topLeft()) * shot.devicePixelRatio(),
                              cell.size() * shot.devicePixelRatio());
        std::map<QRgb, int> pixels;
        for (int y = inPicture.top(); y <= inPicture.bottom(); ++y)
            for (int x = inPicture.left(); x <= inPicture.right(); ++x)
                ++pixels[shot.pixel(x, y)];
        const std::string colour = colourName(std::max_element(pixels.begin(), pixels.end(), [](const auto& a, const auto& b) {
                                                  return a.second < b.second;
                                              })->first);
        if (row == 3) {
            EXPECT_EQ(colour, "blue") << "the current row";
        } else {
            EXPECT_TRUE(colour == "green" || colour == "red" || colour == "yellow") << "row " << row << ": " << colour;
        }
        shown.insert(colour);
    }
    EXPECT_GE(shown.count("green"), 1u);
    keepReadmePicture(shot, QStringLiteral("materials-list.png"));
}

}  // namespace
}  // namespace brevant::test
