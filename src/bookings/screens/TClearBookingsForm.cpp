#include "bookings/screens/TClearBookingsForm.h"

#include "data/BookingTables.h"
#include "data/CompanyContext.h"
#include "engine/EngineError.h"
#include "engine/Table.h"
#include "ui/common/AccessGuard.h"
#include "ui/common/AccessibleNames.h"
#include "ui/common/CentredWindow.h"
#include "ui/common/LongDatePicker.h"
#include "core/Clock.h"
#include "core/DateValue.h"
#include "ui/common/HelpTopic.h"
#include "ui/common/Prompts.h"
#include "ui/common/ScreenLifeCycle.h"
#include "ui/common/ScreenColours.h"

#include <QDateEdit>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <vector>

namespace brevant::bookings {

TClearBookingsForm::TClearBookingsForm(QString dataFolder, QString, QWidget* parent)
    : QDialog(parent), dataFolder_(std::move(dataFolder))
{
    setWindowTitle(QStringLiteral("Clear previous bookings prior to selected date."));
    ui::setBackgroundColour(this, QColor(240, 255, 255));
    upTo = ui::newLongDatePicker(this);
    clearButton = new QPushButton(QStringLiteral("Clear"), this);
    cancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    for (QPushButton* button : {clearButton, cancelButton})
        button->setAutoDefault(false);
    connect(clearButton, &QPushButton::clicked, this, &TClearBookingsForm::ClearClick);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(clearButton);
    buttons->addWidget(cancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ui::newCaption(QStringLiteral("Clear bookings up to (and including) :"), upTo, this));
    layout->addWidget(upTo);
    layout->addLayout(buttons);
    resize(420, 140);
    ui::nameFieldsByTheirCaptions(this);
    ui::attachHelpTopic(this, QStringLiteral("clear-bookings.md"));
    ui::keepCentredOnParent(this);
    // Without the bookings there is nothing to clear: the life cycle says why and closes.
    ui::guardButtons({{clearButton, core::GuardedAction::ClearBookings}});
    lifeCycle_ = new ui::ScreenLifeCycle(this, {.open = [this] { openOnYesterday(); }, .close = [this] { BookingTable.reset(); }});
}

TClearBookingsForm::~TClearBookingsForm() = default;

void TClearBookingsForm::FormActivate() { lifeCycle_->openOnce(); }

void TClearBookingsForm::openOnYesterday()
{
    // Only the first activation: a later one (after the question) keeps the chosen day.
    setWindowTitle(QStringLiteral("Clear previous bookings prior to selected date."));
    upTo->setDate(core::now().addDays(-1).date());
    BookingTable = engine::Table::open(dataFolder_.toStdString(), data::vrbooking::kTable);
    data::linkToCompany(*BookingTable, iCoyCode);
}

void TClearBookingsForm::ClearClick()
{
    if (!ui::prompts().question(this, QStringLiteral("Confirm you wish to delete these bookings.")))
        return;
    if (ClearBookings()) {
        accept();
        return;
    }
    ui::refuse(this, QStringLiteral("Clearing parties failed.  Was someone accessing them?"));
}

bool TClearBookingsForm::ClearBookings()
{
    if (!BookingTable)
        return false;
    const QDate last = upTo->date();
    try {
        engine::Table& bookings = *BookingTable;
        // The rows to go are noted first: deleting moves the cursor on by itself.
        std::vector<uint32_t> old;
        for (bool more = bookings.first(); more; more = bookings.next()) {
            const QDate booked = core::qDateOf(bookings.value(data::vrbooking::BOOKDATE));
            if (!(booked.isValid() && booked > last))
                old.push_back(bookings.recno());
        }
        for (const uint32_t recno : old)
            if (bookings.go(recno))
                bookings.remove();
    } catch (const engine::EngineError&) {
        return false;
    }
    return true;
}

void TClearBookingsForm::done(int result)
{
    lifeCycle_->mayClose();
    QDialog::done(result);
}

}  // namespace brevant::bookings
