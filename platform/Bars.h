#pragma once
// The main window's bars: a tab strip with 1-based tabs along its right edge and a status bar
// of numbered panels; each reports a mouse button for the window-options popup. Long tab
// captions are elided so that every tab stays in view.
#include <QLabel>
#include <QStatusBar>
#include <QTabBar>
#include <functional>
#include <vector>

class TabStrip : public QWidget {
    Q_OBJECT
public:
    explicit TabStrip(int tabs, QWidget* parent = nullptr);
    int TabCount() const { return bar_->count(); }
    int SelectedIndex() const { return bar_->currentIndex() + 1; }
    void setSelectedIndex(int index) { bar_->setCurrentIndex(index - 1); }
    QString Caption(int index) const { return bar_->tabText(index - 1); }
    void setCaption(int index, const QString& caption);
    QString ToolTipText(int index) const { return bar_->tabToolTip(index - 1); }
    void setToolTipText(int index, const QString& tip) { bar_->setTabToolTip(index - 1, tip); }
    QTabBar* bar() const { return bar_; }
Q_SIGNALS:
    void BeforeClick(int oldIndex); // the old tab is still selected
    void Click(int newIndex);
    void MouseDown(Qt::MouseButton button, QPoint globalPos);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void placeBar();
    QTabBar* bar_;
};

class StatusBar : public QStatusBar {
    Q_OBJECT
public:
    StatusBar(const QStringList& designTexts, QWidget* parent = nullptr);
    // The bar keeps three panels showing Caps Lock, Num Lock and the insert state itself.
    void keepKeyStates(int caps, int num, int insert, std::function<bool()> overtype);
    // Panels are numbered from 1; each has a text and a picture in front of it.
    QLabel* Panel(int index) const { return panels_.at(index - 1); }
    void setPanelPicture(int index, const QIcon& picture);
    int PanelCount() const { return static_cast<int>(panels_.size()); }
Q_SIGNALS:
    void MouseDown(Qt::MouseButton button, QPoint globalPos);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void showKeyStates();
    std::vector<QLabel*> panels_;
    std::vector<QLabel*> pictures_;
    int caps_ = 0, num_ = 0, insert_ = 0;
    std::function<bool()> overtype_;
};
