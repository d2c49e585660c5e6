#pragma once
// "Qovrix Zul - Kalkulátor": a pocket calculator with one pending two-operand operation and a
// few functions of one operand, its display written and read in the user's locale. Its result
// goes to the caret of the edit box, or onto the clipboard when the calculator is the
// program's only window; it opens the number-base converter.
#include "editor/core/ToolWindow.h"
#include "platform/ControlLayout.h"
#include <array>
#include <functional>

class Kalkul : public ToolWindow {
    Q_OBJECT
public:
    Kalkul();

    TextBox* Cislo;
    std::array<CommandButton*, 10> cmnNumber;
    CommandButton* Command11; // the decimal separator
    // The two-operand operators + - * / log x^y, and "=".
    CommandButton *Command12, *Command13, *Command14, *Command15, *Command32, *Command33;
    CommandButton* Command16;
    // The functions of one operand.
    CommandButton *Command17, *Command18, *Command24, *Command25, *Command26, *Command29;
    CommandButton *Command28, *Command31, *Command30;
    CommandButton *Command27, *Command34;             // pi and e
    CommandButton *Command23, *Command21, *Command22; // CE, <<, >>
    CommandButton *Command19, *Command20, *Command35; // insert, close, the converter

protected:
    void Form_Load() override;
    void dismiss() override;
    bool Form_QueryUnload() override;
    void Form_Unload() override;

private:
    void buildDisplayRow();
    void buildEntryKeys();
    void buildOperatorKeys();
    void buildFunctionKeys();
    void buildWindowKeys();
    CommandButton* key(const QString& caption, TwipRect at, std::function<void()> click);

    void enterDecimalSeparator();
    void enterRandom();
    void SetOperator(QChar op);
    void completeOperation();
    void applyFunction(double (*function)(double));
    void insertResult();
    void showConverter();
    void showPending(bool pending);
    void askToQuit();

    double accumulator_ = 0;
    QChar pending_;
};
