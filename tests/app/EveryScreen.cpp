#include "EveryScreen.h"

#include "app/TMainForm.h"
#include "app/TSettingsForm.h"
#include "bookings/TBookingNotesForm.h"
#include "bookings/TBookingsReminderForm.h"
#include "bookings/TClearBookingsForm.h"
#include "core/Clock.h"
#include "customers/TClientContactForm.h"
#include "customers/TClientListForm.h"
#include "customers/TCustomerForm.h"
#include "customers/TNewClientForm.h"
#include "customers/TViewClients.h"
#include "customers/TClientLoyaltyForm.h"
#include "customers/TContactListForm.h"
#include "customers/TLoyaltyListForm.h"
#include "customers/TVRDiscountsForm.h"
#include "customers/TNewContactForm.h"
#include "customers/TCustomerImageForm.h"
#include "customers/TGetImageFile.h"
#include "data/DemoFolder.h"
#include "email/TEmailOrderForm.h"
#include "jobs/TQELJobsForm.h"
#include "jobs/TEmpListForm.h"
#include "jobs/TJobSheetForm.h"
#include "jobs/TJobChangePrinterForm.h"
#include "jobs/TListJobsForm.h"
#include "stock/TItemImageForm.h"
#include "stock/TListDisCodesForm.h"
#include "jobs/TWorkTypeForm.h"
#include "services/TListPOSServicesForm.h"
#include "services/TPOSServiceForm.h"
#include "services/TSetServiceForm.h"
#include "services/TSetServiceNJForm.h"
#include "staff/TSecurityForm.h"
#include "staff/TSecurityLogForm.h"
#include "staff/TSignInForm.h"
#include "staff/TStaffDetailsForm.h"
#include "staff/TStaffListForm.h"
#include "stock/TStockControlForm.h"
#include "stock/TStockGroupListForm.h"
#include "stock/TStockLineForm.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace brevant::test {

EveryScreenTest::EveryScreenTest()
{
    core::setNow(QDateTime(QDate(2026, 12, 16), QTime(10, 30)));
    data::createDemoFolder(folder / "data", engine::Date{2026, 12, 16});
    database = std::make_unique<engine::SqlDatabase>(folder / "data");
    staffRow = engine::Table::open(folder / "data", "VRSTAFF");
    staffRow->first();
}

EveryScreenTest::~EveryScreenTest() { core::setNow(QDateTime()); }

QString EveryScreenTest::data() const { return QString::fromStdString((folder / "data").string()); }
QString EveryScreenTest::settings() const { return QString::fromStdString((folder / "ZRNCash.ini").string()); }

namespace {

template <class Form>
std::unique_ptr<QWidget> forCompanyOne(std::unique_ptr<Form> form)
{
    form->iCoyCode = 1;
    return form;
}

}  // namespace

std::vector<EveryScreenTest::Screen> EveryScreenTest::screens()
{
    return {
        {"main window", [this] { return std::make_unique<app::TMainForm>(data(), true); }},
        {"sign-in", [this] { return std::make_unique<staff::TSignInForm>(*database); }},
        {"settings", [this] { return forCompanyOne(std::make_unique<app::TSettingsForm>(data(), settings())); }},
        {"services",
         [this] { return forCompanyOne(std::make_unique<services::TPOSServiceForm>(data(), settings())); }},
        {"services list",
         [this] { return forCompanyOne(std::make_unique<services::TListPOSServicesForm>(data(), settings())); }},
        {"service menus",
         [this] { return forCompanyOne(std::make_unique<services::TSetServiceForm>(data(), settings())); }},
        {"stock item service menus",
         [this] { return forCompanyOne(std::make_unique<services::TSetServiceNJForm>(data(), settings())); }},
        {"customer list",
         [this] { return forCompanyOne(std::make_unique<customers::TClientListForm>(data(), settings())); }},
        {"customer screen",
         [this] { return forCompanyOne(std::make_unique<customers::TCustomerForm>(data(), settings())); }},
        {"customer editor, adding",
         [this] {
             auto editor = std::make_unique<customers::TViewClients>(data());
             editor->mode.set(ui::EditMode::Mode::Add);
             return forCompanyOne(std::move(editor));
         }},
        {"customer editor, viewing",
         [this] {
             auto editor = std::make_unique<customers::TViewClients>(data());
             editor->sClientCoy = QStringLiteral("SMITH-1");
             return forCompanyOne(std::move(editor));
         }},
        {"new customer",
         [this] {
             auto editor = std::make_unique<customers::TNewClientForm>(data());
             editor->mode.set(ui::EditMode::Mode::Add);
             return forCompanyOne(std::move(editor));
         }},
        {"contact editor",
         [this] {
             auto form = std::make_unique<customers::TClientContactForm>(data(), settings());
             form->sCliCode = QStringLiteral("SMITH");
             return forCompanyOne(std::move(form));
         }},
        {"new contact",
         [this] {
             auto form = std::make_unique<customers::TNewContactForm>(data(), settings());
             form->sCliCode = QStringLiteral("SMITH");
             return forCompanyOne(std::move(form));
         }},
        {"contact list",
         [this] {
             auto form = std::make_unique<customers::TContactListForm>(data(), settings());
             form->sCliCode = QStringLiteral("SMITH");
             form->sClientCoy = QStringLiteral("SMITH-1");
             return forCompanyOne(std::move(form));
         }},
        {"loyalty",
         [this] {
             auto form = std::make_unique<customers::TClientLoyaltyForm>(data(), settings());
             form->sCliCode = QStringLiteral("SMITH");
             return forCompanyOne(std::move(form));
         }},
        {"loyalty card list",
         [this] { return forCompanyOne(std::make_unique<customers::TLoyaltyListForm>(data(), settings())); }},
        {"group discounts",
         [this] {
             auto form = std::make_unique<customers::TVRDiscountsForm>(data(), settings());
             form->sCliCode = QStringLiteral("SMITH");
             return forCompanyOne(std::move(form));
         }},
        {"customer picture",
         [this] {
             auto form = std::make_unique<customers::TCustomerImageForm>(data(), settings());
             form->sCliCodeCoy = QStringLiteral("SMITH-1");
             return forCompanyOne(std::move(form));
         }},
        {"picture file picker", [] { return std::make_unique<customers::TGetImageFile>(); }},
        {"security", [this] { return std::make_unique<staff::TSecurityForm>(data(), settings()); }},
        {"security log", [this] { return std::make_unique<staff::TSecurityLogForm>(data()); }},
        {"staff list", [this] { return std::make_unique<staff::TStaffListForm>(data(), settings()); }},
        {"staff details", [this] { return std::make_unique<staff::TStaffDetailsForm>(*staffRow, settings()); }},
        {"job list",
         [this] {
             auto form = std::make_unique<jobs::TListJobsForm>(data(), settings());
             form->sClientCoy = QStringLiteral("SMITH-1");
             return forCompanyOne(std::move(form));
         }},
        {"job screen",
         [this] {
             auto screen = std::make_unique<jobs::TQELJobsForm>(data(), settings());
             screen->sCliCode = QStringLiteral("SMITH");
             return forCompanyOne(std::move(screen));
         }},
        {"job sheet",
         [this] {
             auto screen = std::make_unique<jobs::TJobSheetForm>(data(), settings());
             screen->sCliCode = QStringLiteral("SMITH");
             return forCompanyOne(std::move(screen));
         }},
        {"work types", [this] { return forCompanyOne(std::make_unique<jobs::TWorkTypeForm>(data(), settings())); }},
        {"employees", [this] { return forCompanyOne(std::make_unique<jobs::TEmpListForm>(data(), settings())); }},
        {"job label",
         [this] {
             auto screen = std::make_unique<jobs::TJobChangePrinterForm>(data());
             screen->sJobNo = QStringLiteral("SMITH-1");
             return forCompanyOne(std::move(screen));
         }},
        {"materials list", [this] { return forCompanyOne(std::make_unique<stock::TListDisCodesForm>(data(), settings())); }},
        {"stock item picture",
         [this] {
             auto form = std::make_unique<stock::TItemImageForm>(data(), settings());
             form->sMatCodeCoy = QStringLiteral("SH-ARGAN-250-1");
             return form;
         }},
        {"stock lines",
         [this] { return forCompanyOne(std::make_unique<stock::TStockControlForm>(data(), settings())); }},
        {"stock group picker",
         [this] { return forCompanyOne(std::make_unique<stock::TStockGroupListForm>(data(), settings())); }},
        {"stock line picker",
         [this] { return forCompanyOne(std::make_unique<stock::TStockLineForm>(data(), settings())); }},
        {"e-mail", [this] { return forCompanyOne(std::make_unique<email::TEmailOrderForm>(data(), settings())); }},
        {"clear bookings",
         [this] { return forCompanyOne(std::make_unique<bookings::TClearBookingsForm>(data(), settings())); }},
        {"notes viewer", [this] { return std::make_unique<bookings::TBookingNotesForm>(data(), settings()); }},
        {"reminder",
         [] {
             return std::make_unique<bookings::TBookingsReminderForm>(
                 QStringLiteral("Mrs Jones Cut and colour, and a very long note that goes on and on to test wrapping"),
                 nullptr);
         }},
    };
}

void EveryScreenTest::showAndActivate(QWidget& window)
{
    window.show();
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(&window, &activate);
    QApplication::processEvents();
}

std::vector<QWidget*> EveryScreenTest::controlsOf(QWidget& window)
{
    std::vector<QWidget*> controls;
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (!w->isVisible() || w->width() == 0 || w->height() == 0)
            continue;
        bool inner = false;
        for (QWidget* p = w->parentWidget(); p && p != &window; p = p->parentWidget())
            inner = inner || qobject_cast<QCalendarWidget*>(p) || qobject_cast<QAbstractItemView*>(p) ||
                    qobject_cast<QAbstractSpinBox*>(p) || qobject_cast<QComboBox*>(p) ||
                    qobject_cast<QAbstractScrollArea*>(p);
        if (inner)
            continue;
        if (qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) ||
            qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QPlainTextEdit*>(w) ||
            qobject_cast<QCalendarWidget*>(w) || qobject_cast<QAbstractItemView*>(w))
            controls.push_back(w);
    }
    return controls;
}

}  // namespace brevant::test
