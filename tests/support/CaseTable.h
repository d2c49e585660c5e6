#pragma once
// A table of cases as a test's data: one row per entry, named by the entry and holding its
// place in the column "row", so that one wrong entry fails its own row.
#include <QTest>

template <class Entry, size_t count> void addCaseRows(const Entry (&table)[count]) {
    QTest::addColumn<int>("row");
    for (size_t i = 0; i < count; ++i)
        QTest::newRow(table[i].name) << int(i);
}
