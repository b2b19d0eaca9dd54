#include "customers/model/CustomerCode.h"

namespace brevant::customers {

QString customerCodeAsTyped(const QString& text)
{
    QString code = text.trimmed();
    for (QChar& c : code)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - ('a' - 'A'));
    return code;
}

QString customerKey(const QString& code, int iCoyCode)
{
    return code.trimmed() + QLatin1Char('-') + QString::number(iCoyCode);
}

}  // namespace brevant::customers
