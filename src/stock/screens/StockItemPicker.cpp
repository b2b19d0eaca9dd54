#include "stock/screens/StockItemPicker.h"

#include <QInputDialog>
#include <QLineEdit>

namespace brevant::stock {

namespace {

StockCodePicker& offeredPicker()
{
    static StockCodePicker picker;
    return picker;
}

}  // namespace

void setStockCodePicker(StockCodePicker picker) { offeredPicker() = std::move(picker); }

std::optional<QString> pickStockCode(QWidget* parent, const QString& dataFolder, const QString& settingsFile,
                                     int iCoyCode, bool canSelect)
{
    if (offeredPicker())
        return offeredPicker()(parent, dataFolder, settingsFile, iCoyCode, canSelect);
    if (!canSelect)
        return std::nullopt;
    bool ok = false;
    const QString code =
        QInputDialog::getText(parent, QStringLiteral("Select stock item."), QStringLiteral("Item Code :"),
                              QLineEdit::Normal, QString(), &ok);
    if (!ok || code.trimmed().isEmpty())
        return std::nullopt;
    return code.trimmed();
}

}  // namespace brevant::stock
