#pragma once
// The settings window's text page: the preview box that carries the format being composed.
#include "platform/Rgb.h"
#include <QPlainTextEdit>

class PreviewBox : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit PreviewBox(QWidget* parent = nullptr);
    Rgb ForeColor() const { return fore_; }
    void setForeColor(Rgb colour);
    Rgb BackColor() const { return back_; }
    void setBackColor(Rgb colour);
    QString FontName() const { return font().family(); }
    void setFontName(const QString& name);
    double FontSize() const { return font().pointSizeF(); }
    void setFontSize(double points);
    bool FontBold() const { return font().bold(); }
    void setFontBold(bool bold);
    bool FontItalic() const { return font().italic(); }
    void setFontItalic(bool italic);

private:
    void repaintColours();
    template <class Change> void changeFont(Change change) {
        QFont changed = font();
        change(changed);
        setFont(changed);
    }
    Rgb fore_ = 0;
    Rgb back_ = 0xFFFFFF;
};
