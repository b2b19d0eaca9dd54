#pragma once

// One of the company's stock items (the materials the other programs of the series keep) found
// by its stock code, compared whole and by letter case.

#include <QString>
#include <optional>

namespace brevant::engine {
class SqlDatabase;
}

namespace brevant::stock {

// MATDESC, without its trailing blanks, of the company's material with exactly this MATCODE;
// nothing when there is none.
std::optional<QString> findMaterialDescription(engine::SqlDatabase& folder, int iCoyCode, const QString& matCode);

}  // namespace brevant::stock
