#include "HtmlDialog.h"

QString attribute(const QString& name, const QString& value) {
    return " " + name + "=\"" + value + "\"";
}
