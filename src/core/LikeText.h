#pragma once

// Typed text looked for as plain text anywhere in a column with LIKE: a "%" or "_" typed finds
// that character, it is no wildcard. The escape character is "\", and a condition names it
// with ESCAPE, in the one form the table scan decides itself (engine/UpperLike.h):
//
//     AND UPPER(C.LNAME) LIKE UPPER(:lname) ESCAPE '\'      (in C++: "... ESCAPE '\\'")
//
// with likeContaining(typed) as the parameter's value.

#include <QString>

namespace brevant::core {

// "%", the text with each "%", "_" and "\" preceded by "\", then "%": the rows whose column
// holds the text itself. Blanks are the caller's to trim.
QString likeContaining(const QString& typed);

}  // namespace brevant::core
