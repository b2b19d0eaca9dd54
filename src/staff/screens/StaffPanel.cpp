#include "staff/screens/StaffPanel.h"

#include "staff/screens/StaffListColumns.h"
#include "ui/common/QueryListModel.h"
#include "ui/common/ScreenColours.h"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QScrollBar>
#include <QTextOption>

namespace brevant::staff {

namespace {

struct PanelColumn {
    const char* title;
    int left;
    int width;
};

// Position and days on wrap inside their columns; the others are short codes and names.
constexpr PanelColumn kStaffId{"Staff id", 6, 56};
constexpr PanelColumn kName{"Name", 66, 150};
constexpr PanelColumn kPosition{"Position", 220, 200};
constexpr PanelColumn kOnFrom{"On from", 424, 58};
constexpr PanelColumn kOnTo{"to", 486, 42};
constexpr PanelColumn kDaysOn{"Days on", 532, 320};
constexpr PanelColumn kColumns[] = {kStaffId, kName, kPosition, kOnFrom, kOnTo, kDaysOn};

constexpr int kMargin = 4;
constexpr int kDaysOnLines = 6;  // 250 characters in the days-on column
constexpr qsizetype kPositionShown = 100;
constexpr qsizetype kDaysOnShown = 250;

void drawInColumn(QPainter& painter, const QRect& panel, const PanelColumn& column, const QString& text)
{
    const QRectF area(panel.left() + column.left, panel.top() + kMargin, column.width, panel.height() - 2 * kMargin);
    // A long word with no blank in it is broken rather than cut off at the column's edge.
    QTextOption wrapping(Qt::AlignLeft | Qt::AlignTop);
    wrapping.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    painter.drawText(area, text, wrapping);
}

bool isCurrent(const QStyleOptionViewItem& option, const QModelIndex& index)
{
    const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
    return view && view->currentIndex() == index;
}

}  // namespace

int staffPanelHeight(const QFontMetrics& metrics)
{
    return kDaysOnLines * metrics.lineSpacing() + 2 * kMargin;
}

int staffPanelWidth()
{
    return kDaysOn.left + kDaysOn.width + kMargin;
}

QListView* newStaffPanelList(QWidget* parent)
{
    auto* list = new QListView(parent);
    list->setItemDelegate(new StaffPanelDelegate(list));
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setUniformItemSizes(true);  // every panel is the same size: a long list lays out at once
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    const int frame = list->frameWidth();
    list->setFixedHeight(kVisiblePanels * staffPanelHeight(list->fontMetrics()) + 2 * frame);
    list->setMinimumWidth(staffPanelWidth() + list->verticalScrollBar()->sizeHint().width() + 2 * frame);
    return list;
}

QWidget* createStaffPanelHeader(int indent, QWidget* parent)
{
    auto* header = new QWidget(parent);
    int height = 0;
    for (const PanelColumn& column : kColumns) {
        auto* title = new QLabel(QString::fromLatin1(column.title), header);
        title->move(indent + column.left, 0);
        title->resize(column.width, title->sizeHint().height());
        height = std::max(height, title->height());
    }
    header->setFixedSize(indent + staffPanelWidth(), height);
    return header;
}

void StaffPanelDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const auto* list = dynamic_cast<const ui::QueryListModel*>(index.model());
    if (!list)
        return;
    const StaffMember m = staffMemberAt(*list, index.row());
    painter->save();
    // The line left at the foot of each panel parts it from the next.
    const QRect panel = option.rect.adjusted(0, 0, 0, -1);
    painter->fillRect(panel, isCurrent(option, index) ? ui::kSkyBlue : kCream);
    painter->setPen(Qt::black);
    painter->setFont(option.font);
    drawInColumn(*painter, panel, kStaffId, m.userNo);
    drawInColumn(*painter, panel, kName, m.firstName + QLatin1Char('\n') + m.lastName);
    drawInColumn(*painter, panel, kPosition, m.position.left(kPositionShown));
    drawInColumn(*painter, panel, kOnFrom, m.onFrom);
    drawInColumn(*painter, panel, kOnTo, m.onTo);
    drawInColumn(*painter, panel, kDaysOn, m.daysOn.left(kDaysOnShown));
    painter->restore();
}

QSize StaffPanelDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    return {staffPanelWidth(), staffPanelHeight(option.fontMetrics)};
}

}  // namespace brevant::staff
