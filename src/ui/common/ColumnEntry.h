#pragma once

// An entry field holds what its column can store and nothing else: no more characters than the
// column's width, and only characters of its table's code page. Text typed or pasted with other
// characters is refused with a message naming them (core/CodePageCheck.h), and the field keeps
// what it held; nothing is ever replaced or cut on the way to the file.

#include "engine/Table.h"

#include <QString>
#include <memory>
#include <string_view>

class QLineEdit;

namespace brevant::ui {

class LimitedTextBox;

// Limits a field to `column` of `table`: its width (or the field's own smaller limit) for a
// text column, and the table's code page.
void limitToColumn(QLineEdit* field, const engine::Table& table, std::string_view column);
void limitToColumn(LimitedTextBox* box, const engine::Table& table, std::string_view column);
// Keeps a field to the table's code page alone, for a field whose screen refuses text longer
// than its column with a message of its own (a job code made from a customer code may run past
// its column, and is refused at "Save" rather than cut).
void keepToCodePage(QLineEdit* field, const engine::Table& table, std::string_view column);

}  // namespace brevant::ui
