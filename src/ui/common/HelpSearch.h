#pragma once

// The help window's search: the pages whose text holds every word typed, letter case aside.
// Every character counts as typed: quotes, "%", "*" and the like are searched for as they are,
// never read as a phrase or a wildcard.

#include <QString>
#include <QStringList>
#include <vector>

namespace brevant::ui {

// The words of the search box, split at blanks.
QStringList helpSearchWords(const QString& typed);

// The pages (file names) holding every word: those whose title holds them first, then the
// others, each in the order of the contents. Nothing typed finds nothing.
std::vector<QString> helpPagesContaining(const QString& typed);

}  // namespace brevant::ui
