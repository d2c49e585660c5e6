#pragma once
// The rows the main window's menus are built from: one row per item, separator or submenu,
// each named as the system names it.
#include <QString>
#include <functional>
#include <utility>
#include <vector>

class MainForm;

namespace menus {

// When the state tick enables an item. It leaves Always items alone.
enum class Rule { Always, FileName, ClipboardText, Text, Selection };

using Handler = std::function<void(MainForm&)>;

struct Row {
    enum class Kind { Item, Check, Separator, Submenu };
    Kind kind = Kind::Item;
    QString caption;
    QString name;
    QString shortcut;
    Handler handler;
    Rule rule = Rule::Always;
    bool checked = false;
    std::vector<Row> rows; // a submenu's
};

inline Row item(QString caption, QString name, QString shortcut, Handler handler,
                Rule rule = Rule::Always) {
    Row row;
    row.caption = std::move(caption);
    row.name = std::move(name);
    row.shortcut = std::move(shortcut);
    row.handler = std::move(handler);
    row.rule = rule;
    return row;
}

inline Row check(QString caption, QString name, QString shortcut, bool checked, Handler handler) {
    Row row = item(std::move(caption), std::move(name), std::move(shortcut), std::move(handler));
    row.kind = Row::Kind::Check;
    row.checked = checked;
    return row;
}

inline Row separator(QString name) {
    Row row;
    row.kind = Row::Kind::Separator;
    row.name = std::move(name);
    return row;
}

// A submenu with a rule is enabled or disabled as a whole.
inline Row submenu(QString caption, QString name, std::vector<Row> rows, Rule rule = Rule::Always) {
    Row row = item(std::move(caption), std::move(name), {}, {}, rule);
    row.kind = Row::Kind::Submenu;
    row.rows = std::move(rows);
    return row;
}

} // namespace menus
