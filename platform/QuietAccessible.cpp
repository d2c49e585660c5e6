#include "QuietAccessible.h"
#include <QAccessible>
#include <QAccessibleWidget>
#include <QList>
#include <QSet>
#include <QWidget>

namespace accessibility {
namespace {

class PlainAccessible : public QAccessibleWidget {
public:
    explicit PlainAccessible(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::EditableText) {
        all().insert(this);
    }
    ~PlainAccessible() override { all().remove(this); }
    PlainAccessible(const PlainAccessible&) = delete;
    PlainAccessible& operator=(const PlainAccessible&) = delete;

    // Never destroyed: Qt may delete the last ones at its own exit, after ours.
    static QSet<PlainAccessible*>& all() {
        static auto* const plain = new QSet<PlainAccessible*>;
        return *plain;
    }
};

struct State : QAccessible::ActivationObserver {
    bool listened = QAccessible::isActive();
    QSet<QString> classes;

    void accessibilityActiveChanged(bool active) override {
        listened = active;
        if (!active) return;
        const QList<PlainAccessible*> plain(PlainAccessible::all().begin(),
                                            PlainAccessible::all().end());
        for (PlainAccessible* each : plain)
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(each));
    }
};

State& state() {
    static State* const installed = [] {
        auto* created = new State; // lives as long as the application's accessibility
        QAccessible::installActivationObserver(created);
        QAccessible::installFactory([](const QString& className,
                                       QObject* object) -> QAccessibleInterface* {
            if (state().listened || !object->isWidgetType() || !state().classes.contains(className))
                return nullptr;
            return new PlainAccessible(static_cast<QWidget*>(object));
        });
        return created;
    }();
    return *installed;
}

} // namespace

void quietUntilListened(const QString& className) {
    state().classes.insert(className);
}

} // namespace accessibility
