#pragma once

// How one user's panel of the staff list looks: cream, sky blue while it is the current one,
// with the values in fixed columns that the header line above the panels names.

#include <QStyledItemDelegate>

class QFontMetrics;
class QListView;

namespace brevant::staff {

inline const QColor kCream(255, 251, 240);

// Panels of the list shown at a time.
inline constexpr int kVisiblePanels = 6;

// The height of a panel: room for the longest days-on text, wrapped.
int staffPanelHeight(const QFontMetrics& metrics);
int staffPanelWidth();

// The scrolling list of panels, six of them in sight, for the staff list's rows.
QListView* newStaffPanelList(QWidget* parent);

// The header line with the column titles; `indent` is where the panels start inside the list
// (its frame), so that titles stand above their values.
QWidget* createStaffPanelHeader(int indent, QWidget* parent);

class StaffPanelDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace brevant::staff
