#include "customers/model/CustomerLookup.h"

#include "core/TextValue.h"
#include "data/CompanyContext.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace brevant::customers {

std::optional<QString> findCustomerName(engine::SqlDatabase& database, int iCoyCode, const QString& code)
{
    engine::SqlParameters parameters;
    data::setCompany(parameters, iCoyCode).set("sCliCode", core::textValue(code));
    const auto found = database.query("SELECT FULLNAME FROM CLIENTS WHERE COYCODE =:iCoyCode AND CLICODE =:sCliCode", parameters);
    if (found.empty())
        return std::nullopt;
    return core::textOf(found.rows[0][0]).trimmed();
}

std::map<QString, QString> customerPhones(engine::SqlDatabase& database, int iCoyCode, const std::set<QString>& codes)
{
    std::map<QString, QString> phones;
    if (codes.empty())
        return phones;
    // A contact row is keyed by the customer code, a hyphen and the company.
    QJsonArray keys;
    std::map<QString, QString> codeOfKey;
    for (const QString& code : codes) {
        const QString key = code + QLatin1Char('-') + QString::number(iCoyCode);
        keys.append(key);
        codeOfKey[key] = code;
    }
    const auto found = database.query(
        "SELECT CLIENTCOY, PHONENUM FROM CLIWIP WHERE CLIENTCOY IN (SELECT value FROM json_each(:sClientCoys))",
        engine::SqlParameters().set("sClientCoys", engine::Value(QJsonDocument(keys).toJson(QJsonDocument::Compact).toStdString())));
    for (const auto& row : found.rows) {
        const auto code = codeOfKey.find(core::textOf(row[0]));
        if (code != codeOfKey.end()) {
            phones[code->second] = core::textOf(row[1]);
            codeOfKey.erase(code);
        }
    }
    return phones;
}

}  // namespace brevant::customers
