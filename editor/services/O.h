#pragma once
// The About window: the animated logo, the title with the version, the release notes, the
// maker, the licensee, the system's About box and the freeware terms.
#include "editor/core/ToolWindow.h"
#include "platform/ControlLayout.h"
#include <QImage>
#include <cstdint>

class O : public ToolWindow {
    Q_OBJECT
public:
    O();

    QLabel* Picture1;
    Label* Label1;
    TextBox* Text1;
    Label* Label2;
    Label* Label3;
    Label* Label5;
    CommandButton* Command1;
    CommandButton* Command2;
    CommandButton* flatbtnn1;
    Label* Label4;
    Timer* Timer1;

    // Where the vertical and the horizontal sweep lines of the logo stand, in pixels; kept
    // while the window is hidden.
    std::int32_t SweepColumn = -1;
    std::int32_t SweepRow = -1;
    // The logo as the sweeps have left it.
    const QImage& logo() const { return logo_; }

    // The title and the licensee line, again after the user gave a new name.
    void showTitles();
    void Timer1_Timer();
    void Command1_Click();
    void Label4_Click();
    void Label5_Click();

protected:
    void Form_Load() override;
    bool event(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMaker();
    void invert(const QRect& area);
    void showPressed(bool pressed);
    QImage logo_;
};
