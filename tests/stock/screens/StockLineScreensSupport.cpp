#include "StockLineScreensSupport.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

namespace brevant::test {

namespace {

template <class Screen>
Screen& showAndActivate(std::unique_ptr<Screen>& screen)
{
    screen->show();
    // Focus moves only in the active window.
    screen->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(screen.get()));
    screen->FormActivate();
    return *screen;
}

}  // namespace

StockLineScreensTest::StockLineScreensTest() = default;

StockLineScreensTest::~StockLineScreensTest()
{
    for (QDialog* screen : std::initializer_list<QDialog*>{control.get(), groupPicker.get(), linePicker.get()})
        if (screen)
            screen->hide();
    if (control)
        control->mode.set(ui::EditMode::Mode::Browse);
    control.reset();
    groupPicker.reset();
    linePicker.reset();
}

stock::TStockControlForm& StockLineScreensTest::openControl(int iCoyCode)
{
    control = std::make_unique<stock::TStockControlForm>(dataFolderText(), settingsFile());
    control->iCoyCode = iCoyCode;
    return showAndActivate(control);
}

stock::TStockGroupListForm& StockLineScreensTest::openGroupPicker(const QString& sLineCode, int iCoyCode)
{
    groupPicker = std::make_unique<stock::TStockGroupListForm>(dataFolderText(), settingsFile());
    groupPicker->iCoyCode = iCoyCode;
    groupPicker->sLineCode = sLineCode;
    return showAndActivate(groupPicker);
}

stock::TStockLineForm& StockLineScreensTest::openLinePicker(int iCoyCode)
{
    linePicker = std::make_unique<stock::TStockLineForm>(dataFolderText(), settingsFile());
    linePicker->iCoyCode = iCoyCode;
    return showAndActivate(linePicker);
}

std::vector<std::string> StockLineScreensTest::shown()
{
    std::vector<std::string> texts;
    for (const auto& prompt : prompts->shown)
        texts.push_back(prompt.kind == "beep" ? "beep" : prompt.text);
    return texts;
}

void StockLineScreensTest::click(QAbstractButton* button)
{
    // A panel just shown is laid out by the next turn of the event loop, as before any user
    // could click into it.
    QCoreApplication::processEvents();
    QTest::mouseClick(button, Qt::LeftButton);
}

void StockLineScreensTest::tick(QCheckBox* box)
{
    QCoreApplication::processEvents();
    // A box wider than its caption takes clicks on the box and the caption only.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
}

void StockLineScreensTest::typeInto(QLineEdit* field, const QString& text)
{
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
}

QStringList StockLineScreensTest::codes(const QTableView* grid)
{
    QStringList texts;
    const auto* model = grid->model();
    for (int row = 0; row < model->rowCount(); ++row)
        texts << model->index(row, 0).data().toString();
    return texts;
}

void StockLineScreensTest::chooseRow(QTableView* grid, const QString& code)
{
    const int row = int(codes(grid).indexOf(code));
    ASSERT_GE(row, 0) << code.toStdString();
    grid->setCurrentIndex(grid->model()->index(row, 0));
}

}  // namespace brevant::test
