// Every text of every screen readable: each visible label, entry field, tick box, option,
// button and group title, and each grid cell as its list's colour rule paints it (selected and
// not), has a contrast of at least 4.5 to 1 (the accessibility guidelines' level AA) between its
// text colour and the colour it is drawn on, and so does every entry field on the sky blue it
// takes while it has the focus. The colours are those in effect: the widgets' palettes as their
// screens and style sheets left them, and the backgrounds of the widgets they are drawn over.
// Disabled controls are left out, as the guidelines leave them out. The colour rules of the lists
// are also walked through every state they know, whether the demo rows show it or not. Each test
// prints its five lowest ratios and fails with a table of every text below 4.5.

#include "EveryScreen.h"

#include "bookings/screens/BookingCellColours.h"
#include "bookings/screens/BookingEntryPanel.h"
#include "bookings/screens/TVRPOSBookingsForm.h"
#include "data/JobTables.h"
#include "stock/screens/MaterialListColumns.h"
#include "ui/common/GridRowPainting.h"
#include "ui/common/ScreenColours.h"
#include "ui/common/TextContrast.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <algorithm>
#include <cstdio>
#include <iomanip>
#include <iostream>
#include <sstream>

namespace brevant::test {
namespace {

struct Measured {
    std::string screen;
    std::string text;  // which text: the control and its words
    QColor foreground;
    QColor background;
    double ratio = 0;
};

std::string cut(const QString& text, int length = 40)
{
    QString plain = text.simplified();
    if (plain.size() > length)
        plain = plain.left(length - 3) + "...";
    return plain.toStdString();
}

std::string table(const std::vector<Measured>& rows)
{
    std::ostringstream out;
    out << std::left << std::setw(28) << "screen" << std::setw(58) << "text" << std::setw(9) << "colour"
        << std::setw(9) << "on" << "ratio\n";
    for (const Measured& m : rows)
        out << std::left << std::setw(28) << m.screen << std::setw(58) << m.text << std::setw(9)
            << m.foreground.name().toStdString() << std::setw(9) << m.background.name().toStdString() << std::fixed
            << std::setprecision(2) << m.ratio << "\n";
    return out.str();
}

// The colour a widget is drawn on: its window's, then that of each widget between that fills
// its background (or has a style sheet background), each drawn over the one below.
QColor backgroundUnder(const QWidget* widget)
{
    std::vector<const QWidget*> chain;
    for (const QWidget* w = widget; w; w = w->isWindow() ? nullptr : w->parentWidget())
        chain.push_back(w);
    QColor colour = chain.back()->palette().color(chain.back()->backgroundRole());
    for (auto w = chain.rbegin() + 1; w != chain.rend(); ++w)
        if ((*w)->autoFillBackground() || (*w)->testAttribute(Qt::WA_StyledBackground))
            colour = ui::composedOver((*w)->palette().color((*w)->backgroundRole()), colour);
    return ui::composedOver(colour, Qt::white);
}

class Readability {
public:
    explicit Readability(std::string screen) : screen_(std::move(screen)) {}

    void add(const std::string& text, const QColor& foreground, const QColor& background)
    {
        const QColor under = ui::composedOver(background, Qt::white);
        const QColor over = ui::composedOver(foreground, under);
        measured.push_back({screen_, text, over, under, ui::contrastRatio(over, under)});
    }

    void addWidgets(QWidget& window)
    {
        for (QWidget* w : window.findChildren<QWidget*>()) {
            if (!w->isVisibleTo(&window) || !w->isEnabled() || w->width() == 0 || w->height() == 0)
                continue;
            const QPalette& p = w->palette();
            if (auto* label = qobject_cast<QLabel*>(w); label && !label->text().trimmed().isEmpty())
                add("label \"" + cut(label->text()) + "\"", p.color(label->foregroundRole()), backgroundUnder(label));
            else if (auto* box = qobject_cast<QGroupBox*>(w); box && !box->title().trimmed().isEmpty())
                add("group \"" + cut(box->title()) + "\"", p.color(QPalette::WindowText), backgroundUnder(box));
            else if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w))
                add("option \"" + cut(static_cast<QAbstractButton*>(w)->text()) + "\"", p.color(QPalette::WindowText),
                    backgroundUnder(w));
            else if (auto* button = qobject_cast<QPushButton*>(w); button && !button->text().isEmpty())
                add("button \"" + cut(button->text()) + "\"", p.color(QPalette::ButtonText), p.color(QPalette::Button));
            else if (isEntryField(w))
                addEntryField(w);
            else if (auto* grid = qobject_cast<QAbstractItemView*>(w))
                addGrid(*grid);
        }
    }

    void addGrid(QAbstractItemView& grid)
    {
        const auto* painter = dynamic_cast<const ui::GridRowPainter*>(grid.itemDelegate());
        const QAbstractItemModel* model = grid.model();
        if (!painter || !model)
            return;
        const QColor gridColour = grid.palette().color(QPalette::Base);
        const std::string name = "grid \"" + cut(grid.accessibleName(), 20) + "\" ";
        for (int row = 0; row < std::min(model->rowCount(), 60); ++row)
            for (int column = 0; column < model->columnCount(); ++column)
                for (const bool selected : {false, true}) {
                    const ui::CellColours colours = painter->rule()(model->index(row, column), selected);
                    add(name + "row " + std::to_string(row + 1) + " "
                            + cut(model->headerData(column, Qt::Horizontal).toString(), 14)
                            + (selected ? ", selected" : ""),
                        colours.text, colours.background.isValid() ? colours.background : gridColour);
                }
    }

    std::vector<Measured> measured;

private:
    static bool isEntryField(QWidget* w)
    {
        // The line inside a date picker or an editable list belongs to that field.
        QWidget* parent = w->parentWidget();
        if (parent && (qobject_cast<QAbstractSpinBox*>(parent) || qobject_cast<QComboBox*>(parent)))
            return false;
        return qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QAbstractSpinBox*>(w)
               || qobject_cast<QComboBox*>(w);
    }

    void addEntryField(QWidget* field)
    {
        const QPalette& p = field->palette();
        const std::string name = "field \"" + cut(field->accessibleName(), 30) + "\"";
        const auto* list = qobject_cast<QComboBox*>(field);
        // A drop-down list that cannot be typed into is drawn as a button.
        if (list && !list->isEditable()) {
            add(name, p.color(QPalette::ButtonText), p.color(QPalette::Button));
            add(name + " focused", p.color(QPalette::ButtonText), ui::kSkyBlue);
            return;
        }
        add(name, p.color(QPalette::Text), p.color(QPalette::Base));
        add(name + " focused", p.color(QPalette::Text), ui::kSkyBlue);
    }

    std::string screen_;
};

// Prints the five lowest and fails with every text below the figure.
void expectReadable(std::vector<Measured> measured, const char* what)
{
    std::sort(measured.begin(), measured.end(), [](const Measured& a, const Measured& b) { return a.ratio < b.ratio; });
    std::cout << "The five lowest contrasts of " << what << ":\n"
              << table({measured.begin(), measured.begin() + std::min<size_t>(5, measured.size())});
    std::vector<Measured> failing;
    std::copy_if(measured.begin(), measured.end(), std::back_inserter(failing),
                 [](const Measured& m) { return m.ratio < ui::kReadableContrast; });
    EXPECT_TRUE(failing.empty()) << failing.size() << " texts below " << ui::kReadableContrast << " to 1:\n"
                                 << table(failing);
    EXPECT_GT(measured.size(), 100u) << "every screen's texts were measured";
}

using ReadableScreens = EveryScreenTest;

TEST_F(ReadableScreens, EveryTextOfEveryScreenHasAContrastOfAtLeast4point5)
{
    // A closed job, so that the job lists show their closed colour too.
    auto jobs = engine::Table::open(folder / "data", data::clijobs::kTable);
    ASSERT_TRUE(jobs->first());
    jobs->edit();
    jobs->postChange([&] { jobs->setValue(data::clijobs::JOBOPEN, engine::Value(0)); });
    jobs.reset();

    std::vector<Measured> measured;
    for (auto& screen : screens()) {
        SCOPED_TRACE(screen.name);
        std::unique_ptr<QWidget> window = screen.make();
        showAndActivate(*window);
        Readability readability(screen.name);
        readability.addWidgets(*window);
        measured.insert(measured.end(), readability.measured.begin(), readability.measured.end());
    }
    bookings::TVRPOSBookingsForm bookingsScreen(data(), settings());
    bookingsScreen.iCoyCode = 1;
    showAndActivate(bookingsScreen);
    for (const bool entering : {false, true}) {
        if (entering)
            bookingsScreen.newBookingButton->click();
        Readability readability(entering ? "bookings, adding" : "bookings");
        readability.addWidgets(bookingsScreen);
        measured.insert(measured.end(), readability.measured.begin(), readability.measured.end());
    }
    bookingsScreen.entryPanel->cancel->click();
    expectReadable(measured, "the screens");
}

TEST(ReadableColours, EveryStateOfTheListsColourRulesHasAContrastOfAtLeast4point5)
{
    Readability readability("colour rules");
    // The bookings' day list: every combination of its cell's states.
    for (int states = 0; states < 64; ++states) {
        const bookings::BookingCell cell{.arrivalColumn = (states & 1) != 0, .selected = (states & 2) != 0,
                                         .reminderDay = (states & 4) != 0, .sent = (states & 8) != 0,
                                         .today = (states & 16) != 0, .currentMinute = (states & 32) != 0};
        const auto colours = bookings::bookingCellColours(cell);
        std::string name = "day list:";
        for (const auto& [on, state] : {std::pair{cell.arrivalColumn, " arrival"}, {cell.selected, " selected"},
                                        {cell.reminderDay, " reminder day"}, {cell.sent, " sent"},
                                        {cell.today, " today"}, {cell.currentMinute, " this minute"}})
            if (on)
                name += state;
        readability.add(name, colours.text, colours.background);
    }
    // The materials list: discontinued, at its warning level, above it, without one.
    const std::pair<const char*, stock::MaterialStockState> items[] = {
        {"discontinued", {.active = false, .inStock = 5, .warnAt = 2}},
        {"at its warning level", {.active = true, .inStock = 2, .warnAt = 2}},
        {"above its warning level", {.active = true, .inStock = 5, .warnAt = 2}},
        {"without a warning level", {.active = true, .inStock = 0, .warnAt = 0}},
    };
    for (const auto& [name, item] : items)
        for (const bool selected : {false, true}) {
            const auto colours = stock::materialRowColours(item, selected);
            readability.add(std::string("materials: ") + name + (selected ? ", selected" : ""), colours.text,
                            colours.background);
        }
    // The shared rules, on the window colour where they leave the grid's own.
    QStandardItemModel rows(2, 1);
    for (const auto& [name, rule] : {std::pair<const char*, ui::CellColourRule>{"standard", ui::standardCellColours},
                                     {"money green", ui::moneyGreenCellColours},
                                     {"sky blue odd rows", ui::skyBlueOddRowCellColours}})
        for (int row = 0; row < 2; ++row)
            for (const bool selected : {false, true}) {
                const auto colours = rule(rows.index(row, 0), selected);
                readability.add(std::string(name) + " row " + std::to_string(row + 1) + (selected ? ", selected" : ""),
                                colours.text, colours.background.isValid() ? colours.background : ui::windowColour());
            }
    std::vector<Measured> measured = readability.measured;
    std::sort(measured.begin(), measured.end(), [](const Measured& a, const Measured& b) { return a.ratio < b.ratio; });
    std::cout << "The five lowest contrasts of the colour rules:\n" << table({measured.begin(), measured.begin() + 5});
    std::vector<Measured> failing;
    std::copy_if(measured.begin(), measured.end(), std::back_inserter(failing),
                 [](const Measured& m) { return m.ratio < ui::kReadableContrast; });
    EXPECT_TRUE(failing.empty()) << table(failing);
}

}  // namespace
}  // namespace brevant::test
