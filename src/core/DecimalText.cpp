#include "core/DecimalText.h"

#include <QLocale>

namespace brevant::core {

std::optional<double> decimalValue(const QString& typed)
{
    const QString text = typed.trimmed();
    bool ok = false;
    double value = QLocale().toDouble(text, &ok);
    if (!ok)
        value = QLocale::c().toDouble(text, &ok);
    if (!ok)
        return std::nullopt;
    return value;
}

}  // namespace brevant::core
