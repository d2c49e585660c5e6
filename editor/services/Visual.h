#pragma once
// The settings window "Qovrix Zul - Nastavení": four pages behind a tab strip.
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/RichTextBox.h"
#include <QStackedWidget>
#include <QTabBar>

// The text page's preview box: its colours and font carry the format being composed.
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

class Visual : public Form {
    Q_OBJECT
public:
    Visual();

    QTabBar* TabStrip1;
    QStackedWidget* pages;
    QWidget* Frame1; // view
    QWidget* Frame2; // text
    QWidget* Frame3; // user
    QWidget* Frame4; // window placement

    PreviewBox* Label1;
    OptionButton* Option1;
    OptionButton* Option2;
    OptionButton* Option3;
    CheckBox* Check2;
    CheckBox* Check3;
    ComboBox* Combo1;
    CommandButton* Command2;

    TextBox* Text1;
    TextBox* Text2;
    CheckBox* Check1;
    TextBox* Text3;
    TextBox* Text4;
    CommandButton* Command16;

    CommandButton* Command19;

    void Command16_Click();
    void Check1_Click();

protected:
    void Form_Load() override;

private:
    void buildTextPage();
    void loadTextPage();
    void buildUserPage();
    void buildWindowPage();
};
