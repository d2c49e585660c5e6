#include "Template.h"
#include "TemplateTexts.h"
#include "editor/core/WriteBack.h"
#include "platform/ControlLayout.h"
#include "platform/Icons.h"
#include "platform/Twips.h"
#include <QApplication>
#include <QHeaderView>
#include <QStyle>

namespace {
struct Sample {
    const char* key;
    const char* kind;
    const char* fileName;
    const char* icon;
    QString (*compose)();
};

const Sample kSamples[] = {
    {"HTML1", "Jednoduchý HTML dokument 1", "test1.html", "text-html", TemplateHTML1},
    {"HTML2", "Jednoduchý HTML dokument 2", "test2.html", "text-html", TemplateHTML2},
    {"HTML3", "Jednoduchý HTML dokument 3", "test3.html", "text-html", TemplateHTML3},
    {"HTML4", "Jednoduchý HTML dokument 4", "test4.html", "text-html", TemplateHTML4},
    {"INI1", "Inicializační soubor 1", "acad.ini", "text-x-generic", TemplateINI1},
    {"INI2", "Inicializační soubor 2", "netscape.ini", "text-x-generic", TemplateINI2},
    {"INF1", "Autorun", "autorun.inf", "text-x-generic", TemplateINF1},
    {"HTML5", "HTML s javascriptem", "java.html", "text-x-script", TemplateHTML5},
    {"BAT1", "Dávkový soubor 1", "autoexec.bat", "application-x-executable", TemplateBAT1},
    {"BAT2", "Dávkový soubor 2", "cleanup.bat", "application-x-executable", TemplateBAT2},
    {"DIZ1", "info", "file_ID.diz", "text-x-readme", TemplateDIZ1},
};

QIcon sampleIcon(const char* name) {
    const QIcon themed = icons::themed(name);
    return themed.isNull() ? QApplication::style()->standardIcon(QStyle::SP_FileIcon) : themed;
}
} // namespace

Template::Template()
    : HtmlDialog("Vzorky", 6615, 5175)
    , chosen_("Vyber dokument" + kCrLf) {
    centreOnFirstShow = true;
    ListView1 = placed(new QTreeWidget(this), {120, 120, 6375, 2415}, "Dokumenty");
    ListView1->setRootIsDecorated(false);
    ListView1->setHeaderLabels({"Typ", "Název"});
    ListView1->header()->resizeSection(0, twips::toPixels(4000));
    Label1 = addControl<Label>(this, "Zobrazení dokumentu :", {120, 2640, 6375, 255});
    Text1 = addTextBox(this, chosen_, {120, 2880, 6375, 1815}, "Náhled", true);
    Text1->setLocked(true);
    Command1 =
        addControl<CommandButton>(this, "&Ok", {3360, 4800, 1575, 255}, "Ok, použij dokument ");
    Command1->setEnabled(false);
    Command2 = addControl<CommandButton>(this, "&Strono", {4920, 4800, 1575, 255}, "Nic!");
    connectButtons(Command1, Command2);
    connect(ListView1, &QTreeWidget::itemClicked, this, &Template::ListView1_ItemClick);
    // A row chosen with the keys counts as clicked; the list taking the focus chooses nothing.
    connect(ListView1, &QTreeWidget::itemSelectionChanged, this, [this] {
        const QList<QTreeWidgetItem*> chosen = ListView1->selectedItems();
        if (!chosen.isEmpty()) ListView1_ItemClick(chosen.first());
    });
}

void Template::Form_Load() {
    for (const Sample& sample : kSamples) {
        auto* item = new QTreeWidgetItem(ListView1, {sample.kind, sample.fileName});
        item->setIcon(0, sampleIcon(sample.icon));
        item->setData(0, Qt::UserRole, QString(sample.key));
    }
}

void Template::ListView1_ItemClick(QTreeWidgetItem* item) {
    if (!item) return;
    const QString key = item->data(0, Qt::UserRole).toString();
    for (const Sample& sample : kSamples)
        if (key == sample.key) chosen_ = sample.compose();
    Label1->setCaption("Zobrazení dokumentu :" + item->text(0));
    Text1->setText(chosen_);
    Command1->setEnabled(true);
}

void Template::writeBack() {
    ReplaceWholeText(chosen_, 0, 0);
}
