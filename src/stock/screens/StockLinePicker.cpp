#include "stock/screens/StockLinePicker.h"

#include "stock/screens/TStockLineForm.h"

#include <QDialog>

namespace brevant::stock {

void openStockLinePicker(QWidget* parent, const QString& dataFolder, const QString& settingsFile, int iCoyCode,
                         std::function<void(const QString& lineCode)> chosen)
{
    auto* picker = new TStockLineForm(dataFolder, settingsFile, parent);
    picker->setAttribute(Qt::WA_DeleteOnClose);
    picker->iCoyCode = iCoyCode;
    QObject::connect(picker, &QDialog::finished, picker, [picker, chosen = std::move(chosen)](int result) {
        if (result == QDialog::Accepted && !picker->sCodeHolder.isEmpty() && chosen)
            chosen(picker->sCodeHolder);
    });
    picker->setWindowModality(Qt::WindowModal);
    picker->open();
}

}  // namespace brevant::stock
