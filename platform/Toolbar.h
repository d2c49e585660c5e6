#pragma once
// A row of picture buttons found by key, some with drop-down entries; the user may rearrange
// it for the session (Customize). It reports a released mouse button for the window-options
// popup.
#include <QList>
#include <QToolBar>
#include <vector>

class QMenu;

class Toolbar : public QToolBar {
    Q_OBJECT
public:
    explicit Toolbar(QWidget* parent = nullptr);

    // The design, in order. Keys are compared exactly (case counts). A drop-down button's
    // entries count from 1, each with a key (maybe "") and a text that starts empty.
    QAction* addButton(const QString& key, const QString& toolTip, const QIcon& picture,
                       bool checkable = false);
    QAction* addDropDown(const QString& key, const QString& toolTip, const QIcon& picture,
                         const QStringList& entryKeys);
    void addSeparatorItem();

    // A button by its key, also one the user took off the bar; nullptr for an unknown key.
    QAction* Button(const QString& key) const;
    // A drop-down button's entry, from 1; nullptr when there is none.
    QAction* ButtonMenu(const QString& key, int index) const;

    // The customise dialog, modal; its changes last until the program ends.
    void Customize(QWidget* owner);
    // Back to the design's order and set of buttons.
    void Reset();

    // The bar's current items, separators included, and the design's buttons not on it; the
    // customise dialog works through these. Positions count from 0 in shownItems().
    QList<QAction*> shownItems() const { return actions(); }
    QList<QAction*> hiddenButtons() const;
    void placeButton(int position, QAction* button); // a button of hiddenButtons()
    void placeSeparator(int position);
    void takeItem(int position);
    void moveItem(int from, int to);

Q_SIGNALS:
    // The button itself was clicked, also a drop-down button's main part.
    void ButtonClick(const QString& key);
    void ButtonMenuClick(const QString& buttonKey, int index, const QString& entryKey);
    void MouseUp(Qt::MouseButton button, QPoint globalPos);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    struct DesignItem {
        QAction* button; // nullptr for a separator
        QMenu* menu;     // the drop-down entries, or nullptr
    };
    QAction* addDesignButton(const QString& key, const QString& toolTip, const QIcon& picture);
    QAction* actionAt(int position) const;
    QAction* newSeparator();
    void showAt(int position, QAction* item);
    void clearBar();

    std::vector<DesignItem> design_;
};
