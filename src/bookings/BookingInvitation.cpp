#include "bookings/BookingInvitation.h"

#include <QTimeZone>

namespace brevant::bookings {

namespace {

const QByteArray kCrLf = "\r\n";

// TEXT values escape backslash, semicolon, comma and line breaks (RFC 5545, 3.3.11).
QString escapedText(QString text)
{
    text.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    text.replace(QLatin1Char(';'), QStringLiteral("\\;"));
    text.replace(QLatin1Char(','), QStringLiteral("\\,"));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\\n"));
    text.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    text.replace(QLatin1Char('\r'), QStringLiteral("\\n"));
    return text;
}

QString oneLine(QString text)
{
    text.remove(QLatin1Char('\r'));
    text.remove(QLatin1Char('\n'));
    return text.trimmed();
}

// A parameter value in double quotes, which it cannot itself contain (RFC 5545, 3.1).
QString quotedParameter(QString text)
{
    text.remove(QLatin1Char('"'));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// One content line, folded so that no line is longer than 75 octets, never inside a UTF-8
// character.
QByteArray contentLine(const QString& line)
{
    const QByteArray utf8 = line.toUtf8();
    QByteArray folded;
    int lineLength = 0;
    for (qsizetype i = 0; i < utf8.size();) {
        qsizetype charLength = 1;
        const auto lead = static_cast<unsigned char>(utf8[i]);
        if (lead >= 0xF0)
            charLength = 4;
        else if (lead >= 0xE0)
            charLength = 3;
        else if (lead >= 0xC0)
            charLength = 2;
        if (lineLength + charLength > 75) {
            folded += kCrLf + ' ';
            lineLength = 1;
        }
        folded += utf8.mid(i, charLength);
        lineLength += int(charLength);
        i += charLength;
    }
    return folded + kCrLf;
}

QString localStamp(const QDateTime& local) { return local.toString(QStringLiteral("yyyyMMdd'T'HHmmss")); }
QString utcStamp(const QDateTime& moment) { return moment.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'")); }

QString offsetText(int seconds)
{
    const QChar sign = seconds < 0 ? QLatin1Char('-') : QLatin1Char('+');
    seconds = std::abs(seconds);
    return sign + QStringLiteral("%1%2").arg(seconds / 3600, 2, 10, QLatin1Char('0')).arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'));
}

// The VTIMEZONE lines for the zone around `start`: the change of offset before it and the one
// after it, or one fixed offset for a zone that never changes.
QStringList timeZoneLines(const QTimeZone& zone, const QDateTime& start)
{
    QStringList lines{QStringLiteral("BEGIN:VTIMEZONE"), QStringLiteral("TZID:") + QString::fromUtf8(zone.id())};
    auto observance = [&](const QString& kind, const QDateTime& onsetLocal, int from, int to, const QString& name) {
        lines << QStringLiteral("BEGIN:") + kind << QStringLiteral("DTSTART:") + localStamp(onsetLocal)
              << QStringLiteral("TZOFFSETFROM:") + offsetText(from) << QStringLiteral("TZOFFSETTO:") + offsetText(to);
        if (!name.isEmpty())
            lines << QStringLiteral("TZNAME:") + escapedText(name);
        lines << QStringLiteral("END:") + kind;
    };
    const QTimeZone::OffsetData before = zone.previousTransition(start.addSecs(1));
    if (!before.atUtc.isValid()) {
        const int offset = zone.offsetFromUtc(start);
        observance(QStringLiteral("STANDARD"), QDateTime(QDate(1970, 1, 1), QTime(0, 0)), offset, offset,
                   zone.abbreviation(start));
    } else {
        for (const QTimeZone::OffsetData& change : {before, zone.nextTransition(start)}) {
            if (!change.atUtc.isValid())
                continue;
            const int from = zone.offsetFromUtc(change.atUtc.addSecs(-1));
            // The onset is written in the local time that was in force until then.
            const QDateTime onset = change.atUtc.toUTC().addSecs(from);
            observance(change.daylightTimeOffset != 0 ? QStringLiteral("DAYLIGHT") : QStringLiteral("STANDARD"),
                       QDateTime(onset.date(), onset.time()), from, change.offsetFromUtc, change.abbreviation);
        }
    }
    lines << QStringLiteral("END:VTIMEZONE");
    return lines;
}

}  // namespace

QString bookingUid(int64_t bookingId, int company)
{
    return QStringLiteral("booking-%1-company-%2@brevant-bookings").arg(bookingId).arg(company);
}

QByteArray bookingInvitationText(const BookingInvitation& invitation)
{
    const QTimeZone zone = invitation.start.timeZone();
    QStringList lines{QStringLiteral("BEGIN:VCALENDAR"), QStringLiteral("VERSION:2.0"),
                      QStringLiteral("PRODID:-//Brevant//Brevant Bookings//EN"), QStringLiteral("CALSCALE:GREGORIAN"),
                      QStringLiteral("METHOD:PUBLISH")};
    lines << timeZoneLines(zone, invitation.start);
    lines << QStringLiteral("BEGIN:VEVENT") << QStringLiteral("UID:") + bookingUid(invitation.bookingId, invitation.company)
          << QStringLiteral("DTSTAMP:") + utcStamp(invitation.stamp)
          << QStringLiteral("DTSTART;TZID=%1:%2").arg(QString::fromUtf8(zone.id()), localStamp(invitation.start))
          << QStringLiteral("SUMMARY:") + escapedText(invitation.summary)
          << QStringLiteral("ORGANIZER;CN=%1:mailto:%2")
                 .arg(quotedParameter(invitation.businessName), oneLine(invitation.organiserAddress))
          << QStringLiteral("END:VEVENT") << QStringLiteral("END:VCALENDAR");
    QByteArray text;
    for (const QString& line : lines)
        text += contentLine(line);
    return text;
}

email::MadeAttachment bookingInvitationAttachment(const BookingInvitation& invitation)
{
    return {QStringLiteral("booking.ics"), QStringLiteral("text/calendar; charset=UTF-8; method=PUBLISH"),
            bookingInvitationText(invitation)};
}

}  // namespace brevant::bookings
