#pragma once
// The calculator opened from the File menu, its number-base converter, pressing their keys by
// caption, and the Czech number format that the calculator's tests pin.
#include "HtmlEditor.h"
#include "editor/tools/Kalkul.h"
#include "editor/tools/Prev.h"
#include <QLocale>
#include <QTest>

// Czech numbers for the life of a test class.
class CzechNumbers {
public:
    CzechNumbers() { QLocale::setDefault(QLocale("cs_CZ")); }
    ~CzechNumbers() { QLocale::setDefault(QLocale::c()); }
};

inline Kalkul& openCalculator(EditorSandbox& sandbox, const QString& markedText = "|") {
    startEditorWith(sandbox, markedText);
    windows::get<MainForm>().menuItem("mnucalk")->trigger();
    return windows::get<Kalkul>();
}

inline Prev& openConverter(Kalkul& calculator) {
    calculator.Command35->click();
    return windows::get<Prev>();
}

// The window's key whose caption, without its access-key mark, is the name.
inline CommandButton* keyNamed(QWidget& window, const QString& name) {
    for (CommandButton* key : window.findChildren<CommandButton*>())
        if (key->text().remove(u'&') == name) return key;
    return nullptr;
}

// Keys pressed in turn, named by caption and separated by blanks: "2 + 3 =".
inline void press(Kalkul& calculator, const QString& keys) {
    for (const QString& name : keys.split(u' ', Qt::SkipEmptyParts)) {
        CommandButton* key = keyNamed(calculator, name);
        QVERIFY2(key, qPrintable(name));
        key->click();
    }
}

// Each character of the text pressed on the keypad.
template <std::size_t N>
void type(const std::array<CommandButton*, N>& keypad, const QString& text) {
    for (const QChar ch : text) {
        const auto key = std::find_if(keypad.begin(), keypad.end(),
                                      [ch](CommandButton* k) { return k->text() == QString(ch); });
        QVERIFY2(key != keypad.end(), qPrintable(QString(ch)));
        (*key)->click();
    }
}
