#pragma once

// The standard message texts of the e-mail screen: one text file per kind of message in the
// program folder, loaded into a new message and kept up to date when "Retain message" is ticked.

#include <QString>
#include <optional>

namespace brevant::email {

// "Invoice.txt" for "INV", "Statement.txt" for "STATE", "Quotes.txt" for "QUOTE", "Orders.txt"
// for "ORDER", none ("") for "CONREM", and "Message.txt" for every other type.
QString standardTextFileName(const QString& type);

// The text of the file, its lines joined with "\r\n"; nothing when it cannot be read. Files
// written by older versions in a Windows code page are read as Latin-1 when they are not UTF-8.
std::optional<QString> readStandardText(const QString& path);

// Creates the file empty when it does not exist; false when it cannot be created.
bool createStandardText(const QString& path);

// Replaces the file's content with the text, a line per line with "\r\n" endings.
bool writeStandardText(const QString& path, const QString& text);

}  // namespace brevant::email
