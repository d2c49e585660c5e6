#pragma once
// One window of the program. The registry (Windows.h) creates each window once, runs its
// load steps and keeps it; hiding keeps its contents, unloading destroys it.
#include <QAbstractButton>
#include <QPointer>
#include <QWidget>
#include <optional>

class Form : public QWidget {
    Q_OBJECT
public:
    explicit Form(QWidget* parent = nullptr);
    ~Form() override;

    QString Tag;
    // Centred on the screen the first time it is shown.
    bool centreOnFirstShow = false;

    QString Caption() const { return windowTitle(); }
    void setCaption(const QString& caption) { setWindowTitle(caption); }

    // Outer geometry in twips, as the window system reports it. Move asks for an outer
    // geometry; asked before the window manager has framed the window, the size is applied
    // again once the frame is known, so that the framed window has the size asked for.
    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    void Move(int left, int top, int width, int height);
    void setLeft(int left) { Move(left, Top(), Width(), Height()); }
    void setTop(int top) { Move(Left(), top, Width(), Height()); }
    void setWidth(int width) { Move(Left(), Top(), width, Height()); }
    void setHeight(int height) { Move(Left(), Top(), Width(), height); }
    // Inner size in twips.
    int ScaleWidth() const;
    int ScaleHeight() const;

    // 0 normal, 1 minimised, 2 maximised.
    int WindowState() const;
    void setWindowState(int state);

    // Modeless show; with an owner the window stays above it.
    void Show(QWidget* owner = nullptr);
    // Modal show: returns when the window is hidden or unloaded.
    void ShowModal(QWidget* owner = nullptr);
    void Hide() { hide(); }
    // Runs the closing steps and destroys the window; the registry forgets it at once.
    void Unload();
    bool isUnloading() const { return unloading_; }

    // Enter presses the default button, Esc the cancel button, as dialogs of the system do.
    void setDefaultButton(QAbstractButton* button) { defaultButton_ = button; }
    void setCancelButton(QAbstractButton* button) { cancelButton_ = button; }

    // Run once by the registry right after the window is created.
    void load() { Form_Load(); }

Q_SIGNALS:
    void hidden();

protected:
    virtual void Form_Load() {}
    // A close request (the close box): false keeps the window.
    virtual bool Form_QueryUnload() { return true; }
    // What the title-bar close box does once the request is granted: unload by default.
    virtual void Form_CloseBox() { Unload(); }
    virtual void Form_Unload() {}

    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void setOwner(QWidget* owner);
    void present();
    QMargins knownFrame() const;
    void resizeOuter(const QSize& outer, const QMargins& frame);
    void fitToFrame();
    std::optional<QSize> unframedSize_; // outer size in pixels asked before the frame was known
    QPointer<QAbstractButton> defaultButton_;
    QPointer<QAbstractButton> cancelButton_;
    bool unloading_ = false;
    bool shownBefore_ = false;
};
