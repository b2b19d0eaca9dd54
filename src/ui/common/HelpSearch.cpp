#include "ui/common/HelpSearch.h"

#include "core/HelpPages.h"

#include <QTextDocument>
#include <map>

namespace brevant::ui {

namespace {

// A page as it reads, without its Markdown marks and link addresses; made once per run.
const QString& readableText(const QString& file)
{
    static std::map<QString, QString> texts;
    auto found = texts.find(file);
    if (found == texts.end()) {
        QTextDocument page;
        page.setMarkdown(core::helpPageText(file));
        found = texts.emplace(file, page.toPlainText()).first;
    }
    return found->second;
}

bool holdsEvery(const QString& text, const QStringList& words)
{
    for (const QString& word : words)
        if (!text.contains(word, Qt::CaseInsensitive))
            return false;
    return true;
}

}  // namespace

QStringList helpSearchWords(const QString& typed) { return typed.simplified().split(u' ', Qt::SkipEmptyParts); }

std::vector<QString> helpPagesContaining(const QString& typed)
{
    const QStringList words = helpSearchWords(typed);
    std::vector<QString> byTitle, others;
    if (words.isEmpty())
        return {};
    for (const core::HelpPage& page : core::helpPages()) {
        if (holdsEvery(core::helpPageTitle(page.file), words))
            byTitle.push_back(page.file);
        else if (holdsEvery(readableText(page.file), words))
            others.push_back(page.file);
    }
    byTitle.insert(byTitle.end(), others.begin(), others.end());
    return byTitle;
}

}  // namespace brevant::ui
