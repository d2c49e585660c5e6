#pragma once
// The browser window, one design in two variants: the whole of the standalone program glimvane,
// and the editor's preview window. The host set before its creation says which (BrowserHost.h).
#include "BrowserHost.h"
#include "MoonFrames.h"
#include "platform/Bars.h"
#include "platform/BrowserControl.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/Toolbar.h"
#include <QPixmap>
#include <array>

// "file://" and the absolute path, with "%", "#" and "?" escaped so that the address names the
// file and nothing after it.
QString PathToURL(const QString& FileP);
// The address a command-line argument names. One pair of double quotes around it goes; with a
// scheme ("http:", "file:", "about:" ...) it is an address, otherwise the path of a local file
// relative to the working folder, whether that file exists or not.
QString CommandLineURL(const QString& argument);

class frmBrowser : public Form {
    Q_OBJECT
public:
    frmBrowser();

    Toolbar* tbToolBar;
    ComboBox* cboAddress;
    QLabel* Picture1;
    BrowserControl* brwWebBrowser;
    StatusBar* StatusBar1;
    Timer* timTimer;
    std::array<QPixmap, kMoonFrames> Anim;

    QString StartingAddress;
    bool mbDontNavigateNow = false;
    int Ani = 0; // the animation frame drawn last, 0 before the first

    bool isStandalone() const { return host_.variant == BrowserHost::Variant::Standalone; }
    // A toolbar button by its key; nullptr for a key this variant's toolbar lacks.
    QAction* Button(const QString& key) const;
    // Puts an address into the address box and its list, starts the busy timer and navigates.
    void showAddress(const QString& address);

    void Form_Resize();
    void cboAddress_Click();
    void cboAddress_KeyPress(int KeyAscii);
    void brwWebBrowser_StatusTextChange(const QString& Text);
    void brwWebBrowser_ProgressChange(int Progress, int ProgressMax);
    void brwWebBrowser_DownloadComplete();
    void brwWebBrowser_NavigateComplete2(const QString& URL);
    void timTimer_Timer();
    void tbToolBar_ButtonClick(const QString& key);

protected:
    void Form_Load() override;
    bool Form_QueryUnload() override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // The box shows the text as given while the control goes to the address it names.
    void showAddress(const QString& text, const QString& address);
    void buildToolbar();
    void buildStatusBar();
    void followTheControl();
    void updateCaption();
    void moveToTop(const QString& address);
    void openFile();
    void openNewWindow();
    bool closing();
    void askToQuit();
    void showAgain();
    void showClock();

    BrowserHost host_;
    Timer* clock_;
};
