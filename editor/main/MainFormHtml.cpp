// The Html menu of the main window: tag pairs around the selection, entities at its start,
// lists, escaped code, waves, ruled headings, custom tags and the removal of tags.
#include "MainForm.h"
#include "editor/core/HtmlCommands.h"
#include "editor/core/TextHelpers.h"
#include "editor/core/WriteBack.h"
#include "editor/files/Previews.h"
#include "editor/html/Tagy.h"
#include "platform/Prompts.h"
#include "platform/Windows.h"
#include <QApplication>
#include <functional>

namespace {
using Command = std::function<void(MainForm&)>;

struct Item {
    const char* caption; // nullptr for a separator
    const char* name;
    const char* shortcut;
    Command action; // empty: the item's window comes later, the item waits disabled
};

Command wrap(const char* opening, const char* closing) {
    return [=](MainForm&) { ReplaceSelection(opening + SelectedText() + closing); };
}

Command insert(const char* text) {
    return [=](MainForm&) { InsertAtSelectionStart(text); };
}

Command computed(QString (*compute)(const QString&)) {
    return [=](MainForm&) { ReplaceSelection(compute(SelectedText())); };
}

Command listFromLines(const char* tag) {
    return [=](MainForm&) {
        const QString selected = SelectedText();
        if (selected.isEmpty()) return void(prompts::msgBox("Vyber text", "HTML list"));
        ReplaceSelection(HtmlListFromLines(selected, tag));
    };
}

Command prepareTagWindow(const char* caption, bool wholeTag) {
    return [=](MainForm& main) {
        Tagy& tags = windows::get<Tagy>();
        tags.setCaption(caption);
        tags.TagText->setEnabled(wholeTag);
        tags.Check1->setEnabled(wholeTag);
        tags.Show(&main);
    };
}

void removeTags(MainForm&) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ReplaceSelection(StripTags(SelectedText()));
    QApplication::restoreOverrideCursor();
}

const std::vector<std::pair<const char*, std::vector<Item>>>& submenus() {
    static const std::vector<std::pair<const char*, std::vector<Item>>> menus = {
        {"Framesy",
         {{"Frame", "mnuHTML_Fme", "", {}},
          {"Noframes", "mnuhtml_fno", "", wrap("<NOFRAMES>", "</NOFRAMES>")}}},
        {"Tabulky",
         {{"Vlož tabulku", "mnutable", "", {}},
          {"Vlož řádek", "mnurow", "", {}},
          {"Vlož buňku", "mnucell", "", {}}}},
        {"Hypertextové odkazy",
         {{"Vložit kotvu", "mnukotva", "", {}},
          {"Odkaz na kotvu", "mnuodkaz", "", {}},
          {"Odkaz na jiný dokument", "mnuodkazjiny", "Ctrl+K", {}},
          {"Mail-to", "mnumailto", "Ctrl+M", {}}}},
        {"Seznamy",
         {{"Normální seznam", "mnulist", "", {}},
          {"Číslovaný seznam", "mnulistcount", "", {}},
          {"Seznam definic", "MnuListDef", "", {}},
          {"Číslovaný seznam z výběru", "mnu_HTML_sel_num_list", "", listFromLines("OL")},
          {"Seznam z výběru", "mnu_HTML_sel_list", "", listFromLines("UL")}}},
        {"Odstavec",
         {{"Odstavec", "mnuparagraph", "", {}},
          {"Centrovat", "MnuCenter", "Ctrl+E", wrap("<CENTER>", "</CENTER>")},
          {"Odřádkovat", "mnubr", "", insert("<BR>")},
          {"Předformátovaný text", "mnupre", "", wrap("<PRE>", "</PRE>")},
          {"Citovaný text", "mnucitetext", "", wrap("<BLOCKQUOTE>", "</BLOCKQUOTE>")},
          {"Bez zalamování", "MnuHTML_Nobr", "", wrap("<NOBR>", "</NOBR>")},
          {"Bežící text", "MnuHTML_Marquee", "", wrap("<MARQUEE>", "</MARQUEE>")}}},
        {"Styl textu",
         {{"Nadpis", "mnulabel", "Ctrl+L", {}},
          {"Citát", "mnucite", "", wrap("<CITE>", "</CITE>")},
          {"Adresa", "mnuadress", "", wrap("<ADDRESS>", "</ADDRESS>")},
          {"Pevnou šířkou znaku", "mnutt", "", wrap("<TT>", "</TT>")},
          {"Programový kód", "MnuHTML_code", "", wrap("<CODE>", "</CODE>")},
          {"Příklad, vzorek", "MnuHTML_samp", "", wrap("<SAMP>", "</SAMP>")},
          {"Ehm...", "MnuHTML_em", "", wrap("<EM>", "</EM>")},
          {nullptr, "mnu11", "", {}},
          {"Tučně", "MnuBold", "Ctrl+B", wrap("<B>", "</B>")},
          {"Kurzívou", "MnuHtmlI", "Ctrl+I", wrap("<I>", "</I>")},
          {"Podtrženě", "mnuHTMLU", "Ctrl+U", wrap("<U>", "</U>")},
          {"Přeškrtnutě", "mnustrike", "", wrap("<STRIKE>", "</STRIKE>")},
          {"Velké písmo", "mnuhttpbig", "", wrap("<BIG>", "</BIG>")},
          {"Malé písmo", "mnusmaal", "", wrap("<SMALL>", "</SMALL>")},
          {"&Silně", "mnu_strong", "", wrap("<STRONG>", "</STRONG>")},
          {nullptr, "mnu04", "", {}},
          {"Horní index", "mnusup", "", wrap("<SUP>", "</SUP>")},
          {"Dolní index", "mnusub", "", wrap("<SUB>", "</SUB>")},
          {"font textu (barva)", "mnubarva", "", {}}}},
        {"Speciální znaky",
         {{"<", "MnuHTMLeft", "", insert("&lt;")},
          {">", "MnuHTMLright", "", insert("&gt;")},
          {"&&", "mnuHTMLAnd", "", insert("&amp;")},
          {"©", "Mnu_HTML_CharCopyright", "", insert("&copy;")},
          {"\"", "MNU_HTML_Quot", "", insert("&quot;")},
          {"Nedělitelná mezera", "MnuHTMLnobr", "", insert("&nbsp;")},
          {"ASCII kód", "MnuHTMLASCII", "", {}}}},
        {"Efekty",
         {{"Publikovatelný HTML kód", "Mnu_HTMLpublishcode", "", computed(PublishableHtml)},
          {"Vlna <SUP><SUB>", "Mnu_Html_Effect_Wave", "", computed(HtmlWave)},
          {"Barevný přechod textu", "Mnu_HTML_ColorFade", "", {}},
          {"Nadpis s linkami", "mnulinelabel", "", computed(RuledHeading)},
          {"Nadpis s linkami 2", "mnulinelabel2", "", computed(RuledHeadingTable)},
          {"Zlomek", "mnubreak", "", {}}}}};
    return menus;
}
} // namespace

QAction* MainForm::addMenuItem(QMenu* menu, const char* caption, const char* name,
                               const char* shortcut, const std::function<void(MainForm&)>& action) {
    QAction* item = caption ? menu->addAction(caption) : menu->addSeparator();
    item->setObjectName(name);
    if (!caption) return item;
    item->setShortcut(QKeySequence(shortcut));
    if (action)
        connect(item, &QAction::triggered, this, [this, action] { action(*this); });
    else
        item->setEnabled(false);
    return item;
}

QAction* MainForm::menuItem(const QString& name) const {
    return findChild<QAction*>(name);
}

void MainForm::buildHtmlMenu() {
    MnuHTML = menuBar->addMenu("H&tml");
    const std::vector<Item> head = {{"Horizontální čára", "mnuhr", "", {}},
                                    {"Obrázek", "mnuobr", "Ctrl+J", {}},
                                    {"Meta-tag", "MnuMeta", "", {}},
                                    {"Komentář", "mnuComment", "", wrap("<! ", " >")},
                                    {"Oficiální identifikace", "mnuid", "", {}},
                                    {"Linkovaný soubor", "MnuHTML_link", "", {}},
                                    {nullptr, "mnu09", "", {}}};
    for (const Item& item : head)
        addMenuItem(MnuHTML, item.caption, item.name, item.shortcut, item.action);
    const char* const names[] = {"mnuframes", "mnutables", "mnuhyper", "mnulists",
                                 "mnuodst",   "mnustyll",  "mnuspec",  "mnuthmlefect"};
    int index = 0;
    for (const auto& [caption, items] : submenus()) {
        QMenu* submenu = MnuHTML->addMenu(caption);
        submenu->menuAction()->setObjectName(names[index++]);
        for (const Item& item : items)
            addMenuItem(submenu, item.caption, item.name, item.shortcut, item.action);
    }
    const std::vector<Item> tail = {
        {nullptr, "mnux2", "", {}},
        {"Vlastní tag. . .", "mnuvlastni", "", prepareTagWindow("HTML - vlastní tag", true)},
        {"Vlož&ení vlastního tagu", "Mnu_Insert_Custom_Tag", "Ctrl+W",
         [](MainForm&) { InsertCustomTag(); }},
        {"Atribut . . .", "mnuatr", "", prepareTagWindow("HTML - atributy", false)},
        {"Uprav ta&g", "Mnu_Edit_Tag", "Ctrl+G", {}},
        {nullptr, "mnuline9", "", {}},
        {"Odstraň HTML", "mnuNoHtml", "", removeTags},
        {"Testuj html", "mnutest", "", [](MainForm&) { TestHtml(); }},
        {"Interní browser", "Mnu_Internal_Browser", "F2",
         [](MainForm&) { ShowInInternalBrowser(); }}};
    for (const Item& item : tail)
        addMenuItem(MnuHTML, item.caption, item.name, item.shortcut, item.action);
    textItems.push_back(menuItem("mnuNoHtml"));
}
