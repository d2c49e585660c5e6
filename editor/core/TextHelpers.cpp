#include "TextHelpers.h"

QString StripTags(const QString& text) {
    QString result;
    result.reserve(text.size());
    bool insideTag = false;
    for (const QChar ch : text) {
        if (ch == '<')
            insideTag = true;
        else if (insideTag)
            insideTag = ch != '>';
        else
            result += ch;
    }
    return result;
}
