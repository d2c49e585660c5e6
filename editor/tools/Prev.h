#pragma once
// "Převody": one unsigned 32-bit whole number in decimal, hexadecimal, octal, Roman and base-2
// form. A number typed on a row's keypad is converted into the other rows by the row's
// "Převeď"; each row's text can go into the edit box, and the decimal one into the
// calculator's display.
#include "editor/core/ToolWindow.h"
#include "platform/ControlLayout.h"
#include <array>
#include <cstdint>
#include <optional>

class Prev : public ToolWindow {
    Q_OBJECT
public:
    enum class Base { Decimal, Hexadecimal, Octal, Binary };

    Prev();

    Label *Label2, *Label4, *Label5, *Label7, *Label9;
    // The fields: decimal, hexadecimal, octal, Roman (written only) and base 2.
    TextBox *Label1, *Label3, *Label6, *Label8, *Text1;
    std::array<CommandButton*, 10> cmnDec;
    std::array<CommandButton*, 16> cmnHex;
    std::array<CommandButton*, 8> cmnOct;
    std::array<CommandButton*, 2> CmndBin;
    CommandButton *Command35, *Command36, *Command37, *Command2;             // "<<"
    CommandButton *Command38, *Command39, *Command40, *Command3;             // "Převeď"
    CommandButton *Command42, *Command43, *Command44, *Command46, *Command1; // "Do textu"
    CommandButton* Command41;                                                // "Kalkulátor"
    CommandButton* Command45;                                                // "Zavři"

    void convertFrom(Base base);

protected:
    void Form_Load() override;

private:
    struct Row {
        TextBox* field;
        int limit;
    };
    TextBox* addRow(Label*& label, const QString& caption, int top, CommandButton*& back,
                    CommandButton*& insert);
    template <std::size_t N>
    void addKeypad(std::array<CommandButton*, N>& keys, const QString& captions, int top, Row row);
    CommandButton* addConvert(TwipRect at, Base base);
    CommandButton* addInsert(TwipRect at, TextBox* field);
    void buildRomanRow();
    std::optional<std::uint32_t> valueOf(Base base) const;
};
