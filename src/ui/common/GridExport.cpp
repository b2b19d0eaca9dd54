#include "ui/common/GridExport.h"

#include "export/CsvExport.h"
#include "export/XlsxExport.h"
#include "ui/common/BusyPointer.h"
#include "ui/common/Prompts.h"
#include "ui/common/QueryListModel.h"

#include <QApplication>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QSaveFile>
#include <QTableView>

#include <sstream>
#include <stdexcept>

namespace brevant::ui {

namespace {

const QString kCsvFilter = QStringLiteral("CSV files (*.csv)");
const QString kWorkbookFilter = QStringLiteral("Excel workbooks (*.xlsx)");

// A computed column's value as the export writes it.
engine::Value exportedValue(const QVariant& shown)
{
    switch (shown.typeId()) {
    case QMetaType::Bool: return engine::Value(shown.toBool());
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong: return engine::Value(int64_t(shown.toLongLong()));
    case QMetaType::Double: return engine::Value(shown.toDouble());
    case QMetaType::QDate: {
        const QDate day = shown.toDate();
        return day.isValid() ? engine::Value(engine::Date{day.year(), day.month(), day.day()}) : engine::Value();
    }
    case QMetaType::QDateTime: {
        const QDateTime at = shown.toDateTime();
        if (!at.isValid())
            return {};
        const QDate day = at.date();
        return engine::Value(engine::DateTime{{day.year(), day.month(), day.day()}, at.time().msecsSinceStartOfDay()});
    }
    default: break;
    }
    const QString text = shown.toString();
    return text.isEmpty() ? engine::Value() : engine::Value(text.toStdString());
}

// The columns the grid shows, in the order it shows them.
std::vector<int> shownColumns(const QTableView& grid)
{
    std::vector<int> columns;
    const QHeaderView* header = grid.horizontalHeader();
    for (int visual = 0; visual < header->count(); ++visual) {
        const int logical = header->logicalIndex(visual);
        if (!header->isSectionHidden(logical))
            columns.push_back(logical);
    }
    return columns;
}

// What the grid lists, as its name for people: the list's name, else its screen's title.
QString listName(const QTableView& grid)
{
    const QString name = grid.accessibleName().trimmed();
    return name.isEmpty() ? grid.window()->windowTitle().trimmed() : name;
}

class GridExport;

// Ctrl+E, for the whole program: whichever widget has the focus, the grid it is in or the
// grid of its screen exports.
class ExportKey : public QObject {
public:
    static void install()
    {
        static ExportKey* key = nullptr;
        if (!key) {
            key = new ExportKey(qApp);
            qApp->installEventFilter(key);
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
};

// The export of one grid: its menu, its dialog, and the order in which the grids of a screen
// last had the focus.
class GridExport : public QObject {
public:
    GridExport(QTableView* grid, QueryListModel* list) : QObject(grid), grid_(grid), list_(list)
    {
        setObjectName(kObjectName);
        grid->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(grid, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) { showMenu(at); });
        grid->installEventFilter(this);
    }

    static GridExport* of(QWidget* widget)
    {
        // Found by its name: without a meta-object of its own it cannot be found by its class.
        auto* grid = qobject_cast<QTableView*>(widget);
        return grid ? static_cast<GridExport*>(grid->findChild<QObject*>(kObjectName, Qt::FindDirectChildrenOnly)) : nullptr;
    }

    // The grid that exports for a key pressed in `widget`.
    static GridExport* forKeyIn(QWidget* widget)
    {
        for (QWidget* w = widget; w; w = w->isWindow() ? nullptr : w->parentWidget())
            if (GridExport* own = of(w))
                return own;
        QWidget* screen = widget->window();
        GridExport* chosen = nullptr;
        for (QTableView* grid : screen->findChildren<QTableView*>()) {
            GridExport* candidate = of(grid);
            if (!candidate || grid->window() != screen || !grid->isVisible())
                continue;
            if (!chosen || candidate->focusedAt_ > chosen->focusedAt_)
                chosen = candidate;
        }
        return chosen;
    }

    void askForFile()
    {
        if (!list_)
            return;
        auto* dialog = new QFileDialog(grid_->window(), QStringLiteral("Export"), QDir::homePath(), kCsvFilter + QStringLiteral(";;") + kWorkbookFilter);
        dialog->setObjectName(QStringLiteral("exportDialog"));
        dialog->setAcceptMode(QFileDialog::AcceptSave);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->selectFile(listName(*grid_) + QStringLiteral(".csv"));
        connect(dialog, &QFileDialog::filterSelected, dialog, [dialog](const QString& filter) {
            // The suggested name follows the format chosen.
            const QString suffix = filter == kWorkbookFilter ? QStringLiteral("xlsx") : QStringLiteral("csv");
            dialog->setDefaultSuffix(suffix);
        });
        dialog->setDefaultSuffix(QStringLiteral("csv"));
        connect(dialog, &QFileDialog::fileSelected, this, [this, dialog](const QString& file) {
            exportTo(file, dialog->selectedNameFilter());
        });
        dialog->open();
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn)
            focusedAt_ = ++focusCount_;

        return false;
    }

private:
    void showMenu(const QPoint& at)
    {
        auto* menu = new QMenu(grid_);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        // The key is shown, not bound: Ctrl+E is the program's, whatever has the focus.
        menu->addAction(QStringLiteral("Export…\tCtrl+E"), this, [this] { askForFile(); });
        menu->popup(grid_->viewport()->mapToGlobal(at));
    }

    void exportTo(QString file, const QString& filter)
    {
        const QString suffix = QFileInfo(file).suffix().toLower();
        if (suffix != QStringLiteral("csv") && suffix != QStringLiteral("xlsx"))
            file += filter == kWorkbookFilter ? QStringLiteral(".xlsx") : QStringLiteral(".csv");
        QWidget* screen = grid_->window();
        try {
            int rows = 0;
            {
                BusyPointer busy;
                rows = exportList(*grid_, *list_, file);
            }
            prompts().message(screen, Prompts::Kind::Information,
                              QStringLiteral("%1 rows exported to %2.").arg(rows).arg(QDir::toNativeSeparators(file)));
        } catch (const std::exception& e) {
            prompts().message(screen, Prompts::Kind::Error,
                              QStringLiteral("The list could not be exported.\n%1").arg(QString::fromStdString(e.what())));
        }
    }

    static inline const QString kObjectName = QStringLiteral("listExport");
    static inline int focusCount_ = 0;
    QTableView* grid_;
    QPointer<QueryListModel> list_;
    int focusedAt_ = 0;
};

bool ExportKey::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_E || key->modifiers() != Qt::ControlModifier || key->isAutoRepeat())
        return false;
    GridExport* grid = GridExport::forKeyIn(static_cast<QWidget*>(watched));
    if (!grid)
        return false;
    grid->askForFile();
    return true;
}

}  // namespace

void offerListExport(QTableView* grid, QueryListModel* list)
{
    ExportKey::install();
    new GridExport(grid, list);
}

int exportList(const QTableView& grid, QueryListModel& list, const QString& file)
{
    const std::vector<int> shown = shownColumns(grid);
    std::vector<exports::ExportColumn> columns;
    for (int c : shown) {
        const ListColumn& column = list.columns()[size_t(c)];
        columns.push_back(column.computed ? exports::ExportColumn{column.title.toStdString()} : column.format.exportColumn(column.title));
    }
    int written = 0;
    const exports::ExportRows rows = [&](const std::function<void(const exports::ExportRow&)>& row) {
        exports::ExportRow values;
        list.forEachRow([&](int r) {
            values.clear();
            for (int c : shown) {
                const ListColumn& column = list.columns()[size_t(c)];
                values.push_back(column.computed ? exportedValue(column.computed(list, r))
                                                 : column.format.exported(list.value(r, column.resultColumn)));
            }
            row(values);
            ++written;
        });
    };
    if (QFileInfo(file).suffix().toLower() == QStringLiteral("xlsx")) {
        exports::writeXlsx(file.toStdString(), listName(grid).toStdString(), columns, rows);
        return written;
    }
    std::ostringstream text;
    exports::writeCsv(text, columns, rows, exports::CsvReader::Spreadsheet);
    QSaveFile out(file);
    const std::string bytes = text.str();
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size()) || !out.commit())
        throw std::runtime_error(file.toStdString() + ": " + out.errorString().toStdString());
    return written;
}

}  // namespace brevant::ui
