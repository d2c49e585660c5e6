#include "CaseTable.h"
#include "EditorSandbox.h"
#include "TestMain.h"
#include "editor/core/HtmlCommands.h"
#include "editor/core/TextHelpers.h"
#include "editor/html/Tagy.h"
#include "editor/main/MainForm.h"
#include <QTest>

namespace {
// The menu's tag pairs and fixed insertions: caption as stored, item, shortcut, and the start
// and end tag put around the selection (no end tag: the text inserted at its start).
struct FixedItem {
    const char* caption;
    const char* name;
    const char* shortcut;
    const char* opening;
    const char* closing;
};

const FixedItem kFixedItems[] = {
    {"Komentář", "mnuComment", "", "<! ", " >"},
    {"Noframes", "mnuhtml_fno", "", "<NOFRAMES>", "</NOFRAMES>"},
    {"Centrovat", "MnuCenter", "Ctrl+E", "<CENTER>", "</CENTER>"},
    {"Odřádkovat", "mnubr", "", "<BR>", nullptr},
    {"Předformátovaný text", "mnupre", "", "<PRE>", "</PRE>"},
    {"Citovaný text", "mnucitetext", "", "<BLOCKQUOTE>", "</BLOCKQUOTE>"},
    {"Bez zalamování", "MnuHTML_Nobr", "", "<NOBR>", "</NOBR>"},
    {"Bežící text", "MnuHTML_Marquee", "", "<MARQUEE>", "</MARQUEE>"},
    {"Citát", "mnucite", "", "<CITE>", "</CITE>"},
    {"Adresa", "mnuadress", "", "<ADDRESS>", "</ADDRESS>"},
    {"Pevnou šířkou znaku", "mnutt", "", "<TT>", "</TT>"},
    {"Programový kód", "MnuHTML_code", "", "<CODE>", "</CODE>"},
    {"Příklad, vzorek", "MnuHTML_samp", "", "<SAMP>", "</SAMP>"},
    {"Ehm...", "MnuHTML_em", "", "<EM>", "</EM>"},
    {"Tučně", "MnuBold", "Ctrl+B", "<B>", "</B>"},
    {"Kurzívou", "MnuHtmlI", "Ctrl+I", "<I>", "</I>"},
    {"Podtrženě", "mnuHTMLU", "Ctrl+U", "<U>", "</U>"},
    {"Přeškrtnutě", "mnustrike", "", "<STRIKE>", "</STRIKE>"},
    {"Velké písmo", "mnuhttpbig", "", "<BIG>", "</BIG>"},
    {"Malé písmo", "mnusmaal", "", "<SMALL>", "</SMALL>"},
    {"&Silně", "mnu_strong", "", "<STRONG>", "</STRONG>"},
    {"Horní index", "mnusup", "", "<SUP>", "</SUP>"},
    {"Dolní index", "mnusub", "", "<SUB>", "</SUB>"},
    {"<", "MnuHTMLeft", "", "&lt;", nullptr},
    {">", "MnuHTMLright", "", "&gt;", nullptr},
    {"&&", "mnuHTMLAnd", "", "&amp;", nullptr},
    {"©", "Mnu_HTML_CharCopyright", "", "&copy;", nullptr},
    {"\"", "MNU_HTML_Quot", "", "&quot;", nullptr},
    {"Nedělitelná mezera", "MnuHTMLnobr", "", "&nbsp;", nullptr},
};
} // namespace

class HtmlMenuTest : public QObject {
    Q_OBJECT
private slots:
    // "[" and "]" mark the selection before; "|" marks the caret after.
    void commandsRewriteTheSelection_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::newRow("bold around") << "MnuBold"
                                     << "a[bc]d"
                                     << "a<B>bc</B>|d";
        QTest::newRow("bold with nothing selected") << "MnuBold"
                                                    << "ab[]"
                                                    << "ab<B></B>|";
        QTest::newRow("comment") << "mnuComment"
                                 << "[x]"
                                 << "<! x >|";
        QTest::newRow("noframes") << "mnuhtml_fno"
                                  << "[f]"
                                  << "<NOFRAMES>f</NOFRAMES>|";
        QTest::newRow("line break keeps the selection") << "mnubr"
                                                        << "[abc]"
                                                        << "<BR>|abc";
        QTest::newRow("entity") << "Mnu_HTML_CharCopyright"
                                << "x[y]"
                                << "x&copy;|y";
        QTest::newRow("quote entity") << "MNU_HTML_Quot"
                                      << "[]"
                                      << "&quot;|";
        QTest::newRow("bulleted list") << "mnu_HTML_sel_list"
                                       << "[a\r\nb\r\n]"
                                       << "<UL>\r\n<LI>a</LI>\r\n<LI>b</LI>\r\n<LI></LI>\r\n</UL>|";
        QTest::newRow("numbered list, lone CR does not split") << "mnu_HTML_sel_num_list"
                                                               << "[a\rb]"
                                                               << "<OL>\r\n<LI>a\rb</LI>\r\n</OL>|";
        QTest::newRow("publishable code") << "Mnu_HTMLpublishcode"
                                          << "[<P>]"
                                          << "<TT><B>&lt;P&gt;</B></TT>|";
        QTest::newRow("publishable blanks") << "Mnu_HTMLpublishcode"
                                            << "[a   b & c\r\n d]"
                                            << "<TT>a&nbsp;&nbsp;&nbsp;b & c<BR>\r\n&nbsp;d</TT>|";
        QTest::newRow("publishable quote in a tag")
            << "Mnu_HTMLpublishcode"
            << "[<A HREF=\"x\">]"
            << "<TT><B>&lt;A HREF=&quot;x&quot;&gt;</B></TT>|";
        QTest::newRow("publishable with nothing selected") << "Mnu_HTMLpublishcode"
                                                           << "[]"
                                                           << "<TT></TT>|";
        QTest::newRow("wave") << "Mnu_Html_Effect_Wave"
                              << "[abcde]"
                              << "<SUB>a</SUB>b<SUP>c</SUP>d<SUB>e</SUB>|";
        QTest::newRow("wave splits a line end") << "Mnu_Html_Effect_Wave"
                                                << "[a\r\n]"
                                                << "<SUB>a</SUB>\r<SUP>\n</SUP>|";
        QTest::newRow("ruled heading")
            << "mnulinelabel"
            << "[N]"
            << "<HR ALIGN = \"LEFT\" Width = \"60%\"><H2>N</H2><HR ALIGN = \"RIGHT\" Width = "
               "\"60%\">|";
        QTest::newRow("ruled heading in a table")
            << "mnulinelabel2"
            << "[N]"
            << "<TABLE BORDER=\"0\" WIDTH=\"100%\">\r\n<TR><TD WIDTH=\"33%\"><HR></TD><TD "
               "ALIGN=\"CENTER\">N</TD><TD WIDTH=\"33%\"><HR></TD></TR>\r\n</TABLE>|";
        QTest::newRow("remove tags") << "mnuNoHtml"
                                     << "[<b>tučně</b> a > b <i]"
                                     << "tučně a > b |";
    }
    void commandsRewriteTheSelection() {
        QFETCH(QString, item);
        QFETCH(QString, before);
        QFETCH(QString, after);
        const int start = int(before.indexOf('['));
        const int length = int(before.indexOf(']')) - start - 1;
        before.remove('[').remove(']');
        EditorSandbox sandbox;
        MainForm& main = sandbox.startEditor(before, start, length);
        QAction* command = main.menuItem(item);
        QVERIFY(command && command->isEnabled());
        command->trigger();
        const int caret = int(after.indexOf('|'));
        QCOMPARE(main.Text1->Text(), after.remove('|'));
        QCOMPARE(main.Text1->SelStart(), caret);
        QCOMPARE(main.Text1->SelLength(), 0);
        QVERIFY(main.Caption().endsWith('*'));
    }

    void everyTagPairAndInsertion_data() { addCaseRows(kFixedItems); }
    void everyTagPairAndInsertion() {
        QFETCH(int, row);
        const FixedItem& fixed = kFixedItems[row];
        EditorSandbox sandbox;
        MainForm& main = sandbox.startEditor("axb", 1, 1);
        QAction* command = main.menuItem(fixed.name);
        QVERIFY(command);
        QCOMPARE(command->text(), QString::fromUtf8(fixed.caption));
        QCOMPARE(command->shortcut().toString(QKeySequence::PortableText), fixed.shortcut);
        command->trigger();
        const QString expected = fixed.closing
                                     ? QString("a%1x%2b").arg(fixed.opening, fixed.closing)
                                     : QString("a%1xb").arg(fixed.opening);
        QCOMPARE(main.Text1->Text(), expected);
        QCOMPARE(main.Text1->SelStart(),
                 int(fixed.closing ? expected.size() - 1 : 1 + qstrlen(fixed.opening)));
        QCOMPARE(main.Text1->SelLength(), 0);
    }

    void listWithNothingSelectedAsks() {
        EditorSandbox sandbox;
        MainForm& main = sandbox.startEditor("abc", 1, 0);
        sandbox.prompts->answer(prompts::Answer::Ok);
        main.menuItem("mnu_HTML_sel_num_list")->trigger();
        QCOMPARE(sandbox.prompts->asked.at(0).text, "Vyber text");
        QCOMPARE(sandbox.prompts->asked.at(0).title, "HTML list");
        QCOMPARE(main.Text1->Text(), "abc");
    }

    void toolbarRunsTheHtmlCommands_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("result");
        QTest::newRow("Bold") << "Bold"
                              << "<B>x</B>";
        QTest::newRow("Italic") << "Italic"
                                << "<I>x</I>";
        QTest::newRow("Underline") << "Underline"
                                   << "<U>x</U>";
        QTest::newRow("Center") << "Center"
                                << "<CENTER>x</CENTER>";
    }
    void toolbarRunsTheHtmlCommands() {
        QFETCH(QString, key);
        EditorSandbox sandbox;
        MainForm& main = sandbox.startEditor("x", 0, 1);
        main.Toolbar1->Button(key)->trigger();
        QTEST(main.Text1->Text(), "result");
    }

    void tagWindowModes() {
        EditorSandbox sandbox;
        MainForm& main = sandbox.startEditor("", 0, 0);
        main.menuItem("mnuatr")->trigger();
        Tagy& tags = windows::get<Tagy>();
        QCOMPARE(tags.Caption(), "HTML - atributy");
        QVERIFY(!tags.TagText->isEnabled() && !tags.Check1->isEnabled());
        main.menuItem("mnuvlastni")->trigger();
        QCOMPARE(tags.Caption(), "HTML - vlastní tag");
        QVERIFY(tags.TagText->isEnabled() && tags.Check1->isEnabled());
        QVERIFY(tags.isVisible());
    }

    void customTagBeforeTheWindowWasOpened() {
        EditorSandbox sandbox;
        MainForm& main = sandbox.startEditor("obsah", 0, 5);
        main.menuItem("Mnu_Insert_Custom_Tag")->trigger();
        QCOMPARE(main.Text1->Text(), "<TAG>obsah</TAG>");
    }

    void removingTagsWaitsForText() {
        EditorSandbox sandbox;
        MainForm& main = sandbox.startEditor("", 0, 0);
        main.Timer1_Timer();
        QVERIFY(!main.menuItem("mnuNoHtml")->isEnabled());
        main.Text1->setText("<p>");
        main.Timer1_Timer();
        QVERIFY(main.menuItem("mnuNoHtml")->isEnabled());
    }

    void stripTags_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("stripped");
        QTest::newRow("no tag") << "a > b"
                                << "a > b";
        QTest::newRow("one tag") << "<br>"
                                 << "";
        QTest::newRow("never closed") << "a<b c"
                                      << "a";
        QTest::newRow("second < inside") << "a<<b>c"
                                         << "ac";
    }
    void stripTags() {
        QFETCH(QString, text);
        QTEST(StripTags(text), "stripped");
    }
};

QZ_TEST(HtmlMenuTest)
#include "HtmlMenuTest.moc"
