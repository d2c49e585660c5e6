// The Html menu of the main window: tag pairs around the selection, entities at its start,
// lists, escaped code, waves, ruled headings, custom tags and the removal of tags.
#include "MainForm.h"
#include "MenuCommands.h"
#include "editor/core/HtmlCommands.h"
#include "editor/core/Progress.h"
#include "editor/core/TextHelpers.h"
#include "editor/core/ToolWindow.h"
#include "editor/core/WriteBack.h"
#include "editor/files/Previews.h"
#include "editor/html/AsciiKod.h"
#include "editor/html/Barva.h"
#include "editor/html/CisSeznam.h"
#include "editor/html/ColorFade.h"
#include "editor/html/EdiTag.h"
#include "editor/html/Frame.h"
#include "editor/html/Hr.h"
#include "editor/html/HtmlID.h"
#include "editor/html/HtmlLink.h"
#include "editor/html/Kotva.h"
#include "editor/html/MailTo.h"
#include "editor/html/Meta.h"
#include "editor/html/Nadpis.h"
#include "editor/html/Obrazek.h"
#include "editor/html/Odkaz.h"
#include "editor/html/OdkazNaJiny.h"
#include "editor/html/Odstavec.h"
#include "editor/html/Seznam.h"
#include "editor/html/SeznamDef.h"
#include "editor/html/Table.h"
#include "editor/html/TableCell.h"
#include "editor/html/TableRow.h"
#include "editor/html/Tagy.h"
#include "editor/html/Zlomek.h"
#include "platform/Prompts.h"
#include "platform/Windows.h"

namespace {
using menus::Row;
using Command = menus::Handler;

Command wrap(const char* opening, const char* closing) {
    return [=](MainForm&) { ReplaceSelection(opening + SelectedText() + closing); };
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

void showHtmlCharacterTable(MainForm&) {
    windows::get<AsciiKod>().Option2->setValue(true);
    ShowBesideMain<AsciiKod>();
}

// The tag editor unloads when it closes, so each opening reads the tag afresh.
void editTag(MainForm&) {
    windows::get<EdiTag>().ShowModal();
}

void removeTags(MainForm&) {
    const BusyPointer wait(Qt::WaitCursor);
    ReplaceSelection(StripTags(SelectedText()));
}

// The Html menu's submenus, between its head and its tail.
std::vector<Row> submenus() {
    using namespace menus;
    return {
        submenu("Framesy", "mnuframes",
                {
                    item("Frame", "mnuHTML_Fme", "", shows<Frame>),
                    item("Noframes", "mnuhtml_fno", "", wrap("<NOFRAMES>", "</NOFRAMES>")),
                }),
        submenu("Tabulky", "mnutables",
                {
                    item("Vlož tabulku", "mnutable", "", shows<Table>),
                    item("Vlož řádek", "mnurow", "", shows<TableRow>),
                    item("Vlož buňku", "mnucell", "", shows<TableCell>),
                }),
        submenu("Hypertextové odkazy", "mnuhyper",
                {
                    item("Vložit kotvu", "mnukotva", "", shows<Kotva>),
                    item("Odkaz na kotvu", "mnuodkaz", "", shows<Odkaz>),
                    item("Odkaz na jiný dokument", "mnuodkazjiny", "Ctrl+K", shows<OdkazNaJiny>),
                    item("Mail-to", "mnumailto", "Ctrl+M", shows<MailTo>),
                }),
        submenu(
            "Seznamy", "mnulists",
            {
                item("Normální seznam", "mnulist", "", shows<Seznam>),
                item("Číslovaný seznam", "mnulistcount", "", shows<CisSeznam>),
                item("Seznam definic", "MnuListDef", "", shows<SeznamDef>),
                item("Číslovaný seznam z výběru", "mnu_HTML_sel_num_list", "", listFromLines("OL")),
                item("Seznam z výběru", "mnu_HTML_sel_list", "", listFromLines("UL")),
            }),
        submenu("Odstavec", "mnuodst",
                {
                    item("Odstavec", "mnuparagraph", "", shows<Odstavec>),
                    item("Centrovat", "MnuCenter", "Ctrl+E", wrap("<CENTER>", "</CENTER>")),
                    item("Odřádkovat", "mnubr", "", inserts("<BR>")),
                    item("Předformátovaný text", "mnupre", "", wrap("<PRE>", "</PRE>")),
                    item("Citovaný text", "mnucitetext", "", wrap("<BLOCKQUOTE>", "</BLOCKQUOTE>")),
                    item("Bez zalamování", "MnuHTML_Nobr", "", wrap("<NOBR>", "</NOBR>")),
                    item("Bežící text", "MnuHTML_Marquee", "", wrap("<MARQUEE>", "</MARQUEE>")),
                }),
        submenu("Styl textu", "mnustyll",
                {
                    item("Nadpis", "mnulabel", "Ctrl+L", shows<Nadpis>),
                    item("Citát", "mnucite", "", wrap("<CITE>", "</CITE>")),
                    item("Adresa", "mnuadress", "", wrap("<ADDRESS>", "</ADDRESS>")),
                    item("Pevnou šířkou znaku", "mnutt", "", wrap("<TT>", "</TT>")),
                    item("Programový kód", "MnuHTML_code", "", wrap("<CODE>", "</CODE>")),
                    item("Příklad, vzorek", "MnuHTML_samp", "", wrap("<SAMP>", "</SAMP>")),
                    item("Ehm...", "MnuHTML_em", "", wrap("<EM>", "</EM>")),
                    separator("mnu11"),
                    item("Tučně", "MnuBold", "Ctrl+B", wrap("<B>", "</B>")),
                    item("Kurzívou", "MnuHtmlI", "Ctrl+I", wrap("<I>", "</I>")),
                    item("Podtrženě", "mnuHTMLU", "Ctrl+U", wrap("<U>", "</U>")),
                    item("Přeškrtnutě", "mnustrike", "", wrap("<STRIKE>", "</STRIKE>")),
                    item("Velké písmo", "mnuhttpbig", "", wrap("<BIG>", "</BIG>")),
                    item("Malé písmo", "mnusmaal", "", wrap("<SMALL>", "</SMALL>")),
                    item("&Silně", "mnu_strong", "", wrap("<STRONG>", "</STRONG>")),
                    separator("mnu04"),
                    item("Horní index", "mnusup", "", wrap("<SUP>", "</SUP>")),
                    item("Dolní index", "mnusub", "", wrap("<SUB>", "</SUB>")),
                    item("font textu (barva)", "mnubarva", "", shows<Barva>),
                }),
        submenu("Speciální znaky", "mnuspec",
                {
                    item("<", "MnuHTMLeft", "", inserts("&lt;")),
                    item(">", "MnuHTMLright", "", inserts("&gt;")),
                    item("&&", "mnuHTMLAnd", "", inserts("&amp;")),
                    item("©", "Mnu_HTML_CharCopyright", "", inserts("&copy;")),
                    item("\"", "MNU_HTML_Quot", "", inserts("&quot;")),
                    item("Nedělitelná mezera", "MnuHTMLnobr", "", inserts("&nbsp;")),
                    item("ASCII kód", "MnuHTMLASCII", "", showHtmlCharacterTable),
                }),
        submenu("Efekty", "mnuthmlefect",
                {
                    item("Publikovatelný HTML kód", "Mnu_HTMLpublishcode", "",
                         computed(PublishableHtml)),
                    item("Vlna <SUP><SUB>", "Mnu_Html_Effect_Wave", "", computed(HtmlWave)),
                    item("Barevný přechod textu", "Mnu_HTML_ColorFade", "", shows<ColorFade>),
                    item("Nadpis s linkami", "mnulinelabel", "", computed(RuledHeading)),
                    item("Nadpis s linkami 2", "mnulinelabel2", "", computed(RuledHeadingTable)),
                    item("Zlomek", "mnubreak", "", shows<Zlomek>),
                }),
    };
}
} // namespace

std::vector<Row> MainForm::htmlMenuRows() {
    using namespace menus;
    std::vector<Row> rows = {
        item("Horizontální čára", "mnuhr", "", shows<Hr>),
        item("Obrázek", "mnuobr", "Ctrl+J", shows<Obrazek>),
        item("Meta-tag", "MnuMeta", "", shows<Meta>),
        item("Komentář", "mnuComment", "", wrap("<! ", " >")),
        item("Oficiální identifikace", "mnuid", "", shows<HtmlID>),
        item("Linkovaný soubor", "MnuHTML_link", "", shows<HtmlLink>),
        separator("mnu09"),
    };
    for (Row& menu : submenus())
        rows.push_back(std::move(menu));
    const Row tail[] = {
        separator("mnux2"),
        item("Vlastní tag. . .", "mnuvlastni", "", prepareTagWindow("HTML - vlastní tag", true)),
        item("Vlož&ení vlastního tagu", "Mnu_Insert_Custom_Tag", "Ctrl+W",
             [](MainForm&) { InsertCustomTag(); }),
        item("Atribut . . .", "mnuatr", "", prepareTagWindow("HTML - atributy", false)),
        item("Uprav ta&g", "Mnu_Edit_Tag", "Ctrl+G", editTag),
        separator("mnuline9"),
        item("Odstraň HTML", "mnuNoHtml", "", removeTags, Rule::Text),
        item("Testuj html", "mnutest", "", [](MainForm&) { TestHtml(); }),
        item("Interní browser", "Mnu_Internal_Browser", "F2",
             [](MainForm&) { ShowInInternalBrowser(); }),
    };
    rows.insert(rows.end(), std::begin(tail), std::end(tail));
    return rows;
}
