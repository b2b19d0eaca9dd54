#include "core/Clock.h"

namespace brevant::core {

namespace {
QDateTime& fixed()
{
    static QDateTime moment;
    return moment;
}
}  // namespace

QDateTime now() { return fixed().isValid() ? fixed() : QDateTime::currentDateTime(); }
QDate today() { return now().date(); }
void setNow(const QDateTime& moment) { fixed() = moment; }

}  // namespace brevant::core
