#pragma once
// A list box's rows, as a list or in one string, for comparing against a table.
#include "platform/Controls.h"
#include <QStringList>

inline QStringList rowsOf(const ListBox* list) {
    QStringList rows;
    for (int i = 0; i < list->ListCount(); ++i)
        rows << list->List(i);
    return rows;
}

inline QString listed(const ListBox* list) {
    return rowsOf(list).join(u',');
}
