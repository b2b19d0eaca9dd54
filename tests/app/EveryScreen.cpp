#include "EveryScreen.h"

#include "app/TMainForm.h"
#include "bookings/screens/TBookingNotesForm.h"
#include "bookings/screens/TBookingsReminderForm.h"
#include "bookings/screens/TClearBookingsForm.h"
#include "app/TSettingsForm.h"
#include "core/Clock.h"
#include "customers/screens/TClientContactForm.h"
#include "customers/screens/TClientListForm.h"
#include "customers/screens/TCustomerForm.h"
#include "customers/screens/TNewClientForm.h"
#include "customers/screens/TViewClients.h"
#include "customers/screens/TClientLoyaltyForm.h"
#include "customers/screens/TContactListForm.h"
#include "customers/screens/TLoyaltyListForm.h"
#include "customers/screens/TVRDiscountsForm.h"
#include "customers/screens/TNewContactForm.h"
#include "customers/screens/TCustomerImageForm.h"
#include "ui/common/TGetImageFile.h"
#include "data/DemoFolder.h"
#include "email/screens/TEmailOrderForm.h"
#include "jobs/screens/TQELJobsForm.h"
#include "jobs/screens/TEmpListForm.h"
#include "jobs/screens/TJobSheetForm.h"
#include "jobs/screens/TJobChangePrinterForm.h"
#include "jobs/screens/TListJobsForm.h"
#include "stock/screens/TItemImageForm.h"
#include "stock/screens/TListDisCodesForm.h"
#include "jobs/screens/TWorkTypeForm.h"
#include "services/screens/TListPOSServicesForm.h"
#include "services/screens/TPOSServiceForm.h"
#include "services/screens/TSetServiceForm.h"
#include "services/screens/TSetServiceNJForm.h"
#include "staff/screens/TSecurityForm.h"
#include "staff/screens/TSecurityLogForm.h"
#include "staff/screens/TSignInForm.h"
#include "staff/screens/TStaffDetailsForm.h"
#include "staff/screens/TStaffListForm.h"
#include "stock/screens/TStockControlForm.h"
#include "stock/screens/TStockGroupListForm.h"
#include "stock/screens/TStockLineForm.h"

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
        {"picture file picker", [] { return std::make_unique<ui::TGetImageFile>(); }},
        {"security", [this] { return std::make_unique<staff::TSecurityForm>(data(), settings()); }},
        {"security log", [this] { return std::make_unique<staff::TSecurityLogForm>(data()); }},
        {"staff list", [this] { return std::make_unique<staff::TStaffListForm>(data(), settings()); }},
        {"staff details", [this] { return std::make_unique<staff::TStaffDetailsForm>(data(), settings(), "100"); }},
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
