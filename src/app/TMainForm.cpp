#include "app/TMainForm.h"

#include "bookings/screens/TVRPOSBookingsForm.h"
#include "app/TSettingsForm.h"
#include "data/CompanyContext.h"
#include "data/ControlTables.h"
#include "engine/EngineError.h"
#include "core/ProgramFolder.h"
#include "ui/common/HelpTopic.h"
#include "ui/common/AccessGuard.h"
#include "ui/common/Prompts.h"

#include <QCloseEvent>
#include <QShowEvent>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace brevant::app {

TMainForm::TMainForm(const QString& dataFolder, bool demo, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowSystemMenuHint),
      settingsFile(core::settingsFile()), dataFolder_(dataFolder)
{
    setWindowTitle(QStringLiteral("Brevant Bookings module"));
    setFixedSize(460, 300);

    openBookings_ = new QPushButton(QStringLiteral("Open bookings"), this);
    settings_ = new QPushButton(QStringLiteral("Settings"), this);
    close_ = new QPushButton(QStringLiteral("Close"), this);
    for (auto* button : {openBookings_, settings_, close_}) {
        button->setMinimumSize(180, 44);
        QFont font = button->font();
        font.setPointSize(font.pointSize() + 2);
        button->setFont(font);
    }
    status_ = new QLabel(this);
    status_->setWordWrap(true);
    status_->setStyleSheet(QStringLiteral("QLabel { background: rgba(255,255,255,200); padding: 4px; }"));
    status_->setText(demo ? QStringLiteral("Demo data: this window works on the demo data folder %1.")
                                .arg(QDir::toNativeSeparators(dataFolder))
                          : QStringLiteral("Data folder: %1").arg(QDir::toNativeSeparators(dataFolder)));

    auto* layout = new QVBoxLayout(this);
    layout->addStretch(2);
    layout->addWidget(openBookings_, 0, Qt::AlignHCenter);
    layout->addSpacing(8);
    layout->addWidget(settings_, 0, Qt::AlignHCenter);
    layout->addSpacing(8);
    layout->addWidget(close_, 0, Qt::AlignHCenter);
    layout->addStretch(3);
    layout->addWidget(status_);

    // Enabled once a company has been read.
    openBookings_->setEnabled(false);
    connect(openBookings_, &QPushButton::clicked, this, &TMainForm::AdvSmoothButton1Click);
    connect(close_, &QPushButton::clicked, this, &TMainForm::AdvSmoothButton2Click);
    connect(settings_, &QPushButton::clicked, this, &TMainForm::SettingsClick);
    ui::guardButtons({{settings_, core::GuardedAction::OpenSettings}});

    // Centred on the screen.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    ui::attachHelpTopic(this, QStringLiteral("main-window.md"));
}

TMainForm::~TMainForm() = default;

bool TMainForm::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        FormActivate();
    return QWidget::event(event);
}

void TMainForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    FormActivate();
}

void TMainForm::FormActivate() { readCompany(false); }

bool TMainForm::readCompany(bool alwaysReport)
{
    // Connect and open the control table in physical order; when the folder or the table is
    // missing, the table engine's message says so.
    CntrlTable.reset();
    try {
        CntrlTable = engine::Table::open(dataFolder_.toStdString(), data::qmcntrl::kFile);
        const auto company = data::firstCompanyCode(*CntrlTable);
        openBookings_->setEnabled(company.has_value());
        if (!company)
            return false;
        lastProblem_.clear();
        iCoyCode = *company;
        return true;
    } catch (const engine::EngineError& e) {
        openBookings_->setEnabled(false);
        const QString problem = QString::fromStdString(e.what());
        if (alwaysReport || problem != lastProblem_)
            ui::showError(this, e);
        lastProblem_ = problem;
        return false;
    }
}

void TMainForm::AdvSmoothButton1Click()
{
    // The company may have changed since the window was last activated.
    if (!readCompany(true))
        return;
    // The bookings screen keeps the main window out of use while it is open, and is destroyed
    // when it closes.
    auto* screen = new bookings::TVRPOSBookingsForm(dataFolder_, settingsFile, this);
    screen->iCoyCode = iCoyCode;
    screen->setAttribute(Qt::WA_DeleteOnClose);
    screen->setWindowModality(Qt::ApplicationModal);
    screen->show();
    screen->activateWindow();
}

void TMainForm::AdvSmoothButton2Click() { close(); }

void TMainForm::SettingsClick()
{
    if (ui::refusedByAccessLevel(this, core::GuardedAction::OpenSettings))
        return;
    // The report printer shown is that of the company read last; without one, none is shown.
    readCompany(false);
    auto* screen = new TSettingsForm(dataFolder_, settingsFile, this);
    screen->iCoyCode = iCoyCode;
    screen->setAttribute(Qt::WA_DeleteOnClose);
    screen->setWindowModality(Qt::ApplicationModal);
    screen->show();
    screen->activateWindow();
}

void TMainForm::closeEvent(QCloseEvent* event)
{
    FormClose();
    event->accept();
}

void TMainForm::FormClose()
{
    CntrlTable.reset();
}

void TMainForm::paintEvent(QPaintEvent*)
{
    // The picture behind the buttons: an evening sky over a row of calendar pages.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, height());
    sky.setColorAt(0, QColor(38, 70, 120));
    sky.setColorAt(1, QColor(166, 202, 240));
    painter.fillRect(rect(), sky);
    const int pageWidth = 54;
    for (int i = 0; i < 7; ++i) {
        const QRect page(18 + i * (pageWidth + 10), height() - 106, pageWidth, 56);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 255, 255, 70));
        painter.drawRoundedRect(page, 6, 6);
        painter.setBrush(QColor(200, 60, 60, 110));
        painter.drawRoundedRect(QRect(page.left(), page.top(), pageWidth, 14), 6, 6);
        painter.setPen(QColor(255, 255, 255, 170));
        painter.drawText(page.adjusted(0, 14, 0, 0), Qt::AlignCenter, QString::number(12 + i));
    }
    painter.setPen(QColor(255, 255, 255, 230));
    QFont title = font();
    title.setPointSize(title.pointSize() + 6);
    title.setBold(true);
    painter.setFont(title);
    painter.drawText(QRect(0, 10, width(), 40), Qt::AlignCenter, QStringLiteral("Brevant Bookings"));
}

}  // namespace brevant::app
