#include "core/LikeText.h"

#include "engine/UpperLike.h"

namespace brevant::core {

QString likeContaining(const QString& typed)
{
    QString pattern;
    pattern.reserve(typed.size() + 2);
    pattern += QLatin1Char('%');
    const QChar escape = QLatin1Char(engine::kUpperLikeEscape);
    for (const QChar c : typed) {
        if (c == u'%' || c == u'_' || c == escape)
            pattern += escape;
        pattern += c;
    }
    pattern += QLatin1Char('%');
    return pattern;
}

}  // namespace brevant::core
