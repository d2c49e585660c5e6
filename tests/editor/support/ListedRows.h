#pragma once
// A list box's rows in one string, for comparing against a table.
#include "platform/Controls.h"
#include <QStringList>

inline QString listed(const ListBox* list) {
    QStringList rows;
    for (int i = 0; i < list->ListCount(); ++i)
        rows << list->List(i);
    return rows.join(u',');
}
