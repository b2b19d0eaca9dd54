#include "core/HelpPages.h"

#include <QFile>

namespace brevant::core {

const std::vector<HelpPage>& helpPages()
{
    static const std::vector<HelpPage> pages = [] {
        const QString start = QStringLiteral("Getting started");
        const QString bookings = QStringLiteral("Bookings");
        const QString services = QStringLiteral("Services");
        const QString customers = QStringLiteral("Customers");
        const QString jobs = QStringLiteral("Jobs");
        const QString stock = QStringLiteral("Stock");
        const QString staff = QStringLiteral("Staff");
        return std::vector<HelpPage>{
            {kHelpContentsPage, start},
            {QStringLiteral("getting-started.md"), start},
            {QStringLiteral("sign-in.md"), start},
            {QStringLiteral("main-window.md"), start},
            {QStringLiteral("settings.md"), start},
            {QStringLiteral("bookings-screen.md"), bookings, 2030},
            {QStringLiteral("booking-entry.md"), bookings},
            {QStringLiteral("booking-lists.md"), bookings},
            {QStringLiteral("booking-notes.md"), bookings},
            {QStringLiteral("reminders.md"), bookings},
            {QStringLiteral("email.md"), bookings, 1590},
            {QStringLiteral("clear-bookings.md"), bookings},
            {QStringLiteral("services.md"), services, 80},
            {QStringLiteral("services-list.md"), services},
            {QStringLiteral("service-menus.md"), services},
            {QStringLiteral("customers-screen.md"), customers, 580},
            {QStringLiteral("customer-search.md"), customers, 1320},
            {QStringLiteral("customer-editor.md"), customers},
            {QStringLiteral("new-customer.md"), customers},
            {QStringLiteral("customer-picture.md"), customers},
            {QStringLiteral("picture-file.md"), customers},
            {QStringLiteral("contact-editor.md"), customers},
            {QStringLiteral("new-contact.md"), customers},
            {QStringLiteral("contact-list.md"), customers},
            {QStringLiteral("loyalty.md"), customers},
            {QStringLiteral("loyalty-cards.md"), customers},
            {QStringLiteral("group-discounts.md"), customers},
            {QStringLiteral("job-screen.md"), jobs},
            {QStringLiteral("job-list.md"), jobs},
            {QStringLiteral("job-sheet.md"), jobs},
            {QStringLiteral("job-label.md"), jobs},
            {QStringLiteral("work-types.md"), jobs},
            {QStringLiteral("employees.md"), jobs},
            {QStringLiteral("materials-list.md"), stock},
            {QStringLiteral("stock-item-picture.md"), stock},
            {QStringLiteral("stock-lines.md"), stock},
            {QStringLiteral("stock-groups.md"), stock},
            {QStringLiteral("stock-line-picker.md"), stock},
            {QStringLiteral("security.md"), staff, 930},
            {QStringLiteral("staff-list.md"), staff},
            {QStringLiteral("staff-details.md"), staff},
            {QStringLiteral("security-log.md"), staff},
        };
    }();
    return pages;
}

const HelpPage* findHelpPage(const QString& file)
{
    for (const HelpPage& page : helpPages())
        if (page.file == file)
            return &page;
    return nullptr;
}

QUrl helpPageUrl(const QString& file) { return QUrl(QStringLiteral("qrc:/help/") + file); }

QString helpPageOf(const QUrl& url)
{
    const QString path = url.path();
    const QString folder = QStringLiteral("/help/");
    if (url.scheme() != u"qrc" || !path.startsWith(folder))
        return {};
    const QString file = path.mid(folder.size());
    return findHelpPage(file) ? file : QString();
}

QString helpPageText(const QString& file)
{
    QFile page(QStringLiteral(":/help/") + file);
    return page.open(QIODevice::ReadOnly) ? QString::fromUtf8(page.readAll()) : QString();
}

QString helpPageTitle(const QString& file)
{
    for (const QString& line : helpPageText(file).split(u'\n'))
        if (line.startsWith(QStringLiteral("# ")))
            return line.mid(2).trimmed();
    return {};
}

}  // namespace brevant::core
