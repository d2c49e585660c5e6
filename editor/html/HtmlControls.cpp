#include "HtmlControls.h"
#include "HtmlDialog.h"
#include "editor/core/FileDialogs.h"
#include "editor/core/Globals.h"
#include "editor/core/PathHelpers.h"
#include "editor/files/Previews.h"
#include "editor/services/ColorDialog.h"
#include "editor/services/ColorText.h"
#include "platform/ControlLayout.h"
#include "platform/Icons.h"

void governInputs(CheckBox* option, const QList<QWidget*>& inputs) {
    auto follow = [option, inputs] {
        for (QWidget* input : inputs)
            input->setEnabled(option->Value() == 1);
    };
    QObject::connect(option, &CheckBox::Click, option, follow);
    follow();
}

ScrollBar* makeScrollBar(QWidget* parent, Qt::Orientation orientation, int min, int max, int value,
                         int largeChange) {
    auto* bar = new ScrollBar(orientation, parent);
    bar->setMin(min);
    bar->setMax(max);
    bar->setValue(value);
    bar->setLargeChange(largeChange);
    return bar;
}

Label* makeValueLabel(ScrollBar* bar, QWidget* parent, const QString& suffix) {
    auto* label = new Label({}, parent);
    auto show = [bar, label, suffix] { label->setCaption(QString::number(bar->Value()) + suffix); };
    QObject::connect(bar, &ScrollBar::Change, label, show);
    show();
    return label;
}

ColorSwatch::ColorSwatch(Rgb colour, QWidget* parent)
    : QFrame(parent)
    , colour_(colour) {
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Sunken);
    setAutoFillBackground(true);
    setBackColor(colour);
}

void ColorSwatch::setBackColor(Rgb colour) {
    colour_ = colour;
    QPalette colours = palette();
    colours.setColor(QPalette::Window, toQColor(colour));
    setPalette(colours);
}

Label* makeHexLabel(QWidget* parent) {
    auto* label = new Label("#000000", parent);
    label->setFont(QFont("Courier New"));
    return label;
}

void connectColorChoice(CommandButton* choose, ColorSwatch* swatch, Label* hex,
                        std::function<void(Rgb)> previews) {
    hex->setCaption(ColorToHex(swatch->BackColor()));
    QObject::connect(choose, &QPushButton::clicked, swatch, [swatch, hex, previews] {
        const Rgb colour = PickColor(swatch->BackColor());
        hex->setCaption(ColorToHex(colour));
        swatch->setBackColor(colour);
        if (previews) previews(colour);
    });
}

FileChoice::FileChoice(const QString& filter, QWidget* parent)
    : QWidget(parent)
    , FileChoose(addControl<CommandButton>(this, "&Vyber soubor", {0, 0, 1500, 375},
                                           "Vyber soubor obrázku"))
    , PathText(addTextBox(this, {}, {0, 435, kWidthTwips, 525}, "Cesta k souboru", true))
    , RelativePathChk(
          addControl<CheckBox>(this, "Relativně", {2040, 45, 1500, 285}, "Relativní cestu"))
    , Glimvan(addControl<CommandButton>(this, {}, {1560, 0, 375, 375},
                                        "Zobrazit v interním html browseru"))
    , filter_(filter) {
    Glimvan->setIcon(icons::picture(21));
    Glimvan->setEnabled(false);
    RelativePathChk->setValue(1);
    PathText->setLocked(true);
    connect(FileChoose, &QPushButton::clicked, this, &FileChoice::FileChoose_Click);
    connect(RelativePathChk, &CheckBox::Click, this, &FileChoice::RelativePathChk_Click);
    connect(Glimvan, &QPushButton::clicked, this, &FileChoice::Glimvan_Click);
}

QString FileChoice::Address() const {
    return RelativePathChk->Value() == 1 ? PathText->Text() : FilePathToURL(PathText->Text());
}

// With no file chosen yet there is nothing to show, in either form.
QString FileChoice::shownPath() const {
    const QString& chosen = FileChoose->Tag;
    if (chosen.isEmpty() || RelativePathChk->Value() != 1) return chosen;
    return RelativePath(CurrentFile, chosen);
}

void FileChoice::FileChoose_Click() {
    const QString path = ShowOpenDialog(filter_, window());
    if (path.isEmpty()) return;
    FileChoose->Tag = path;
    Glimvan->setEnabled(true);
    PathText->setText(shownPath());
    Q_EMIT Chosen();
}

void FileChoice::RelativePathChk_Click() {
    PathText->setText(shownPath());
}

void FileChoice::Glimvan_Click() {
    PreviewFile(FileChoose->Tag);
}

void insertRow(ListBox* list, const QString& text) {
    const QSignalBlocker quiet(list);
    list->insertItem(list->ListIndex() < 0 ? list->ListCount() : list->ListIndex(), text);
}

int rowToRemove(const ListBox* list) {
    return list->ListIndex() < 0 ? list->ListCount() - 1 : list->ListIndex();
}

void removeRow(ListBox* list, int row) {
    const QSignalBlocker quiet(list);
    if (row >= 0) list->RemoveItem(row);
    list->setListIndex(-1);
}

void waitForFile(FileChoice* files, QWidget* ok) {
    ok->setEnabled(false);
    QObject::connect(files, &FileChoice::Chosen, ok, [ok] { ok->setEnabled(true); });
}

void selectRowsTogether(ListBox* first, ListBox* second) {
    QObject::connect(first, &ListBox::Click, second,
                     [first, second] { second->setListIndex(first->ListIndex()); });
    QObject::connect(second, &ListBox::Click, first,
                     [first, second] { first->setListIndex(second->ListIndex()); });
}

PercentLabel::PercentLabel(ScrollBar* bar, CheckBox* percent, QWidget* parent)
    : Label({}, parent)
    , bar_(bar)
    , percent_(percent) {
    connect(bar, &ScrollBar::Change, this, &PercentLabel::refresh);
    refresh();
}

void PercentLabel::refresh() {
    setCaption(QString::number(bar_->Value()) + (percent_->Value() == 1 ? "%" : ""));
}

PercentLabel* makePercentWidth(ScrollBar* bar, CheckBox* percent, QWidget* parent) {
    auto* label = new PercentLabel(bar, percent, parent);
    // A lower maximum may move the bar down, which shows itself as a change of the bar.
    auto limit = [bar, percent, label] {
        bar->setMax(percent->Value() == 1 ? 100 : 800);
        label->refresh();
    };
    QObject::connect(percent, &CheckBox::Click, label, limit);
    limit();
    return label;
}

QList<OptionButton*> addOptionColumn(QWidget* parent, const QList<OptionChoice>& choices,
                                     TwipRect first, int selected, int step) {
    QList<OptionButton*> options;
    TwipRect at = first;
    for (const OptionChoice& choice : choices) {
        options << addControl<OptionButton>(parent, choice.caption, at);
        options.back()->Tag = choice.value;
        at.top += step;
    }
    options.at(selected)->setValue(true);
    return options;
}

QString chosenValue(const QList<OptionButton*>& options) {
    for (const OptionButton* option : options)
        if (option->Value()) return option->Tag;
    return {};
}

QString chosenValue(std::initializer_list<std::pair<OptionButton*, const char*>> options) {
    for (const auto& [option, value] : options)
        if (option->Value()) return value;
    return {};
}

QString chosenAttribute(const QString& name, const QList<OptionButton*>& options) {
    const QString value = chosenValue(options);
    return value.isEmpty() ? QString() : attribute(name, value);
}
