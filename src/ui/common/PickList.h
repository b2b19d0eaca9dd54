#pragma once

// The one picker: a grid over a query with its column table, an optional search box, a select
// and an exit button. "Select", a double click on a row and Enter in the grid pick the current
// row (while the select button is enabled: an opener that only shows the list disables it);
// Escape leaves without a pick, unless the picker is left only through its buttons.
//
// The pick is handed back one way: the opener reads picked() once the picker has finished (in
// openChildScreen's or ChildScreens' whenClosed, or in a door's answer). Each opening clears it.
// `bSelected` and `CodeHolder` are that same result under the names openers know; pickers whose
// openers know it by another name (sServiceCode, sCodeHolder) declare a reference to CodeHolder.
//
// A picker states what differs in its Setup:
//
//     PickList(folder, settings, {.placementSection = "WorkTypeForm", .listName = "Work types",
//                                 .columns = workTypeListColumns(), .statement = workTypeListStatement(),
//                                 .codeOf = trimmedCode(data::jobtype::TYPECODE),
//                                 .caption = fixedCaption("View/Select Work Types")}, parent)

#include "engine/SqlDatabase.h"
#include "ui/common/ListColumn.h"
#include "ui/common/RecordScreen.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QAbstractItemView;
class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QTableView;

namespace brevant::ui {

class GridNavigator;
class QueryListModel;

class PickList : public RecordScreen {
public:
    using CodeOfRow = std::function<QString(const QueryListModel& rows, int row)>;
    using Caption = std::function<QString(engine::SqlDatabase& folder, int iCoyCode)>;

    struct Search {
        QString caption;        // names the box
        std::string statement;  // the rows holding the typed text (":sSearch"); an empty box lists all
        int maxLength = 0;      // of the column searched; 0 leaves the box unlimited
    };

    struct Setup {
        QString placementSection{};  // of the settings file; empty for a picker that keeps none
        QString listName{};          // names the grid, e.g. "Work types"
        QString helpPage{};          // its page of the help, opened by F1
        QString selectCaption = QStringLiteral("Select");
        QString exitCaption = QStringLiteral("Exit");
        std::vector<ListColumn> columns{};
        CellColourRule rowColours = standardCellColours;  // for columns without their own rule
        std::string statement{};  // the rows of ":iCoyCode", in the order they are listed
        // The statement's parameters; the company alone unless given.
        std::function<engine::SqlParameters(int iCoyCode)> parameters{};
        CodeOfRow codeOf{};  // what a row hands back
        // The window title, made each time the rows are listed.
        Caption caption{};
        std::optional<Search> search{};
        bool withNavigator = true;
        // Later activations read the rows afresh (what other workstations added or removed) and
        // clear the pick; otherwise only the first does.
        bool listAtEachActivation = true;
        // False for a picker left only through its buttons.
        bool escapeLeaves = true;
        // "Select" on an empty list picks an empty code; otherwise it leaves as exit does.
        bool selectOnEmptyPicksNothing = false;
        // A picker with tables of its own (the master whose rows it lists): its opening, which
        // lists the rows itself (listRows, clearRows), and its closing step. Without them the
        // opening lists the rows.
        std::function<void()> open{};
        std::function<void()> close{};
        // A view of the rows of its own, shown in place of the grid (panels that a delegate
        // draws): the grid, hidden, shares its current row, and it picks as the grid does.
        std::function<QAbstractItemView*(QWidget* parent)> makeRowsView{};
    };

    PickList(QString dataFolder, QString settingsFile, Setup setup, QWidget* parent = nullptr,
             Qt::WindowFlags flags = {});
    ~PickList() override;

    // The code picked, or nothing: the one result.
    std::optional<QString> picked() const;
    bool bSelected = false;  // a row was picked
    QString CodeHolder;      // its code

    // Picks the current row, as "Select" does.
    void SelectClick();
    // Lists the rows again from the first, with the search box's text if it has one: what each
    // opening (and, with listAtEachActivation, each activation) does. A picker whose rows come
    // from boxes or sorting of its own states its listing here, through showRows.
    virtual void listRows();

    const QueryListModel& rows() const { return *model_; }

    QTableView* grid = nullptr;
    QAbstractItemView* rowsView = nullptr;  // the setup's own view of the rows, if it has one
    GridNavigator* navigator = nullptr;  // none unless the setup asks for one
    QLineEdit* searchBox = nullptr;      // none unless the setup has a search
    QPushButton* selectButton = nullptr;
    QPushButton* exitButton = nullptr;

protected:
    // The row of buttons, for a picker's own buttons ("New service").
    QHBoxLayout* buttonRow() const { return buttons_; }
    // The rows listed from now on (a picker sorted by a click on a title), with the parameters.
    void setStatement(std::string statement) { setup_.statement = std::move(statement); }
    // Lists no rows (a master that is none); the pick is cleared as a listing clears it.
    void clearRows();
    // Shows the rows of `statement` from the first; throws the engine's error.
    void showRows(const std::string& statement, const engine::SqlParameters& parameters);
    // The same for a search of the picker's own while it is open: a search that fails says why
    // and leaves the list as it was.
    void showSearchedRows(const std::string& statement, const engine::SqlParameters& parameters);
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildScreen();
    void clearPick();

    Setup setup_;
    QueryListModel* model_ = nullptr;
    QHBoxLayout* buttons_ = nullptr;
};

// Codes of a result column: as stored without its trailing blanks, or without blanks at
// either end.
PickList::CodeOfRow storedCode(std::string column);
PickList::CodeOfRow trimmedCode(std::string column);
// A caption that is always the same.
PickList::Caption fixedCaption(QString caption);

}  // namespace brevant::ui
