#include "TemplateTexts.h"
#include "HtmlDialog.h"
#include "HtmlHeader.h"
#include "editor/core/Globals.h"
#include <QStringList>

namespace {
// The lines joined by CR LF, with no line end after the last line.
QString linesOpenAtEnd(const QStringList& all) {
    return all.join(kCrLf);
}

// Each line followed by CR LF.
QString lines(const QStringList& all) {
    return linesOpenAtEnd(all) + kCrLf;
}

// Placeholder text of the given length where a page shows its own words.
QString filler(qsizetype length) {
    static const QString words =
        "Lorem ipsum dolor sit amet, consectetur adipiscing elit, sed do eiusmod tempor "
        "incididunt ut labore et dolore magna aliqua. Ut enim ad minim veniam, quis nostrud "
        "exercitation ullamco laboris nisi ut aliquip ex ea commodo consequat. ";
    QString text;
    while (text.size() < length)
        text += words;
    return text.left(length);
}

// The folder name the drawing paths of the CAD settings share.
const QString kDrawingFolder = "prace";
} // namespace

QString TemplateHTML1() {
    return HtmlHeader() +
           linesOpenAtEnd({
               "  <TITLE>My HOMEPAGE</TITLE>",
               " </HEAD>",
               " <BODY BGCOLOR=\"#FFFFFF\" TEXT=\"#424242\" LINK=\"#FF7D00\" VLINK=\"#FFE100\" "
               "ALINK=\"#E1FF00\">",
               "  <H1> WELCOME ! </H1>",
               "  <HR ALIGN = \"CENTER\" NOSHADE Width = \"50%\">",
               "  <CENTER> <A HREF=\"mailto:" + Settings.UserEmail +
                   "\" >Zamailujte mi!</A> </CENTER>",
               " </BODY>",
               "</HTML>",
           });
}

QString TemplateHTML2() {
    QStringList all = {
        "<title>COOL PAGE</title></head>",
        "<body bgcolor=\"#000000\" text=\"#c0c0c0\"> ",
        "<font color=\"#ffff00\" size=\"+7\">NADPIS</font></tt><p>",
        filler(581) + "<br>",
        filler(316) + "<br>",
        filler(732) + "<br>",
        "<font color=\"#ffffff\"><pre>",
    };
    all << QStringList{
        "Dim Text As String",
        "Dim Caret As Long",
        "Dim Start As Long",
        "Dim Finish As Long",
        "Dim Hit As Boolean",
        "Dim Nm As String",
        "Dim Rest As String",
        "Dim I As Long",
        "",
        "Text = Editor.Text",
        "Caret = Editor.SelStart + 1",
        "Start = 1",
        "Finish = Len(Text)",
        "",
        "' back to the nearest <",
        "For I = Caret To 1 Step -1",
        "  If Mid(Text, I, 1) = \"<\" Then",
        "    Start = I",
        "    Exit For",
        "  End If",
        "Next I",
    };
    all << QStringList{
        "</pre></font>",
        "",
        "<font color=\"#ffffff\"><center>T.B.C.</font><p>",
        "<font color=\"ffff00\" size=\"+1\"><tt>thanx</tt></font></center>",
        "</body>",
        "</html>",
    };
    return HtmlHeader() + lines(all);
}

QString TemplateHTML3() {
    return HtmlHeader() +
           lines({
               "<TITLE>Stars</TITLE>",
               "</HEAD><BODY BGCOLOR=\"#000000\" TEXT=\"#8390FF\" VLINK=\"#92B6FF\" "
               "LINK=\"#AEFFFF\" ALINK=\"#FFFFFF\">",
               "<CENTER><TABLE WIDTH=\"85%\" CELLSPACING=\"6\" CELLPADDING=\"2\"><TR><TD "
               "ALIGN=\"CENTER\" VALIGN=\"CENTER\" BGCOLOR=\"#000033\">",
               "<A HREF=\"prev.html\">&lt;---<BR>Předchozí</A>",
               "</TD><TD ALIGN=\"CENTER\" WIDTH=\"90%\">",
               "<HR WIDTH=\"600\">",
               "<H3>Sekce</H3>",
               "<H1>Nadpis</H1>",
               "</TD><TD ALIGN=\"CENTER\" VALIGN=\"CENTER\" BGCOLOR=\"#000033\">",
               "<A HREF=\"next.html\">---&gt;<BR>Následující</A>",
               "</TD></TR></TABLE></CENTER><P ALIGN=\"CENTER\"><HR WIDTH=\"85%\"></P><BR>",
               "<CENTER><TABLE CELLSPACING=\"0\" CELLPADDING=\"0\"><TR ALIGN=\"CENTER\">",
               "<TD>",
               "<B><I>Quot: O čem to je</I></B><BR>",
               "</TD>",
               "</TR></TABLE></CENTER><BR>",
               filler(506),
               "<BR>",
               "<BR><HR WIDTH=\"85%\" ALIGN=\"CENTER\">",
               "<CENTER>Menu : <A HREF=\"1.html\">1</A>|<A HREF=\"2.html\">2</A>|<A "
               "HREF=\"3.html\">3</A>|<A HREF=\"4.html\">4</A>|<A HREF=\"5.html\">5</A>|<A "
               "HREF=\"6.html\">6</A>",
               "</CENTER>",
               "</BODY>",
               "</HTML>",
           });
}

QString TemplateHTML4() {
    return HtmlHeader() +
           linesOpenAtEnd({
               "<title>Goo page</title></head>",
               "<body bgcolor=\"#FFFFFF\" text=\"#000000\" link=\"#024AC9\">",
               "<center><B><FONT FACE=\"arial, helvetica\" SIZE=\"-1\">" + filler(47) +
                   "</FONT></B>",
               "<BR><TABLE WIDTH=\"486\" bgcolor=\"#b4cfec\" border=\"0\" cellpadding=\"2\" "
               "cellspacing=\"0\">",
               "<TR><TD valign=\"center\"><DIV ALIGN=\"justify\">",
               "<font face=\"arial, helvetica\" size=\"-1\" color=\"#000000\">",
               "Some integersting text<BR>",
               filler(766),
               "</font></DIV></TD></TR></TABLE><BR>",
               "<TABLE WIDTH=\"486\" bgcolor=\"#b4cfec\" border=\"0\" cellpadding=\"3\" "
               "cellspacing=\"0\">",
               "<TR><TD valign=\"center\" bgcolor=\"#b4cfec\">",
               "<font face=\"arial, helvetica\" size=\"-1\" color=\"#000000\">",
               "&nbsp;<B>HERE WE GO</B>",
               "</font></TD></TR></TABLE></font></CENTER></center><center>",
               "<TABLE WIDTH=\"535\" border=\"0\" cellspacing=\"0\" cellpadding=\"0\">",
               "<tr><td valign=\"top\">",
               "<font face=\"arial, helvetica\" size=\"-1\" color=\"#000000\">",
               "   <ul type=disc><li><font face=\"arial, helvetica\" size=\"-1\" "
               "color=\"#000000\"><a href=\"a.html\">A</a></font> <font face=\"arial, helvetica\" "
               "size=\"-2\" color=\"#CC0000\"><i><b>new</b></i></font> <font face=\"arial, "
               "helvetica\" size=\"-1\" color=\"#000000\">" +
                   filler(111) + "</font> <br>    </ul>",
               "   <ul type=disc><li><font face=\"arial, helvetica\" size=\"-1\" "
               "color=\"#000000\"><a href=\"b.html\">B</a></font> <font face=\"arial, helvetica\" "
               "size=\"-1\" color=\"#000000\">" +
                   filler(167) + "</font> <br> </ul>",
               "   <ul type=disc><li><font face=\"arial, helvetica\" size=\"-1\" "
               "color=\"#000000\"><a href=\"c.htm\">B</a></font> <font face=\"arial, helvetica\" "
               "size=\"-1\" color=\"#000000\">" +
                   filler(51) + "</font> <br>  </ul></font>",
               "<BR><CENTER><font face=\"verdana, arial\" size=\"-2\" color=\"#000000\"><A "
               "HREF=\"1.html\">F1</A>&nbsp;||&nbsp;<A HREF=\"2.html\">F2</A>&nbsp;||&nbsp;<A "
               "HREF=\"3.html\">F3</A>&nbsp;||&nbsp;<a "
               "href=\"4.html\">F4</a></FONT><BR><BR></CENTER>",
               "</table></center></body></html>",
           });
}

QString TemplateHTML5() {
    return HtmlHeader() +
           linesOpenAtEnd({
               "<title>Web Site Main Menu</title>",
               "</head>",
               "<body onload=\"randpage()\" TEXT=\"#ffffff\" LINK=\"#CC0000\" VLINK=\"#CC3333\" "
               "ALINK=\"#003366\" BGCOLOR=\"#000000\">",
               "",
               "<SCRIPT LANGUAGE=\"JavaScript\">",
               "function getAppVersion() {",
               "  var appname = navigator.appName;",
               "  var appversion = parseInt(navigator.appVersion);",
               "  if (appname == \"Netscape\" && appversion >= 3)",
               "    return 1;",
               "  if (appname == \"Microsoft Internet Explorer\" && appversion >= 4)",
               "    return 1;",
               "  return 0;",
               "}",
               "",
               "function swtch(num, imgname) {",
               "  if (getAppVersion() == 1) {",
               "    document[imgname].src = img[num].src;",
               "  }",
               "}",
               "",
               "if (top == self)",
               "  top.location = 'index.html';",
               "</SCRIPT>",
               "",
               "",
               "<SCRIPT LANGUAGE = \"JavaScript\">",
               "// pictures swapped on mouse-over",
               "var imgsrc = new Array();",
               "imgsrc[47] = \"indexrand/indeximgs/enter1.gif\";",
               "imgsrc[48] = \"indexrand/indeximgs/enter2.gif\";",
               "imgsrc[49] = \"design/menu/metmenulogo.gif\";",
               "imgsrc[50] = \"design/menu/metmenulogoan.gif\";",
               "imgsrc[61] = \"indexrand/indeximgs/black.gif\";",
               "imgsrc[62] = \"indexrand/indeximgs/black.gif\";",
               "",
               "// loaded in advance",
               "var img = new Array();",
               "if (getAppVersion() == 1) {",
               "  for (var i = 0; i < imgsrc.length; i++) {",
               "    if (imgsrc[i]) {",
               "      img[i] = new Image();",
               "      img[i].src = imgsrc[i];",
               "    }",
               "  }",
               "}",
               "",
               "// a random picture and a random quote",
               "function randpage() {",
               "  var number = randNum(16);",
               "  parent.random.location = \"indexrand/randomimage/\" + number + \".html\";",
               "  parent.quote.location = \"indexrand/randquote/\" + number + \".html\";",
               "}",
               "",
               "// swaps the picture, then loads new random pages",
               "function rim(n1, n2) {",
               "  swtch(n1, n2);",
               "  randpage();",
               "}",
               "",
               "// loads new random pages only",
               "function rimm() {",
               "  randpage();",
               "}",
               "",
               "// an array of n zeros, counted from 1",
               "function makeArray(n) {",
               "  this.length = n;",
               "  for (var i = 1; i <= n; i++) {",
               "    this[i] = 0;",
               "  }",
               "  return this;",
               "}",
               "",
               "// from 1 to num",
               "function randNum(num) {",
               "  var now = new Date();",
               "  var result = Math.round(Math.abs(num * Math.cos(now.getTime())));",
               "  if (result == 0) {",
               "    result = 1;",
               "  }",
               "  return result;",
               "}",
               "</SCRIPT>",
               "",
               "",
               "",
               "<CENTER>",
               "<TABLE WIDTH=\"100%\" BORDER=\"0\" CELLPADDING=\"0\" CELLSPACING=\"0\">",
               "<TR>",
               "<TD ALIGN=\"CENTER\" VALIGN=\"TOP\">",
               "<A HREF=\"indexright.html\" onMouseOver=\"rimm()\"><IMG "
               "SRC=\"indexrand/indeximgs/black.gif\" NAME=\"bb1\" WIDTH=\"190\" HEIGHT=\"30\" "
               "BORDER=\"0\"></A><BR>",
               "<IMG SRC=\"design/aspc.gif\" WIDTH=\"180\" HEIGHT=\"10\">",
               "</TD>",
               "</TR>",
               "<TR>",
               "<TD ALIGN=\"CENTER\">",
               "<FONT FACE=\"verdana,arial,sans-serif\" SIZE=\"2\">",
               "<A HREF=\"menu.html\" TARGET=\"_top\" onMouseOver=\"swtch(50, 'metlogo')\" "
               "onMouseOut=\"swtch(49, 'metlogo')\"><IMG SRC=\"design/menu/metmenulogo.gif\" "
               "NAME=\"metlogo\" WIDTH=\"178\" HEIGHT=\"72\" BORDER=\"0\"></A>",
               "<P>",
               "<A HREF=\"menu.html\" onMouseOver=\"swtch(48, 'enter')\" onMouseOut=\"swtch(47, "
               "'enter')\"><IMG SRC=\"indexrand/indeximgs/enter1.gif\" NAME=\"enter\" "
               "ALT=\"ENTER\" WIDTH=\"45\" HEIGHT=\"13\" BORDER=\"0\"></A>",
               "</FONT>",
               "</TD>",
               "</TR>",
               "</TABLE><BR>",
               "<IMG SRC=\"design/menu/menu2_01_01.gif\" NAME=\"Nmenu2_01_01\" WIDTH=\"1\" "
               "HEIGHT=\"1\" BORDER=\"0\">",
               "<IMG SRC=\"design/menu/menu2_02_01.gif\" NAME=\"Nmenu2_02_01\" WIDTH=\"1\" "
               "HEIGHT=\"1\" BORDER=\"0\">",
               "<IMG SRC=\"design/menu/menu2_03_01.gif\" NAME=\"Nmenu2_03_01\" WIDTH=\"1\" "
               "HEIGHT=\"1\" BORDER=\"0\">",
               "<IMG SRC=\"design/menu/menu2_04_01.gif\" NAME=\"Nmenu2_04_01\" WIDTH=\"1\" "
               "HEIGHT=\"1\" BORDER=\"0\"></CENTER>",
               "</BODY>",
               "</HTML>",
           });
}

QString TemplateINI1() {
    QStringList all = {
        "[AutoCAD General]",
        "ToolBarSize=16",
        "MonoVectors=0",
        "LogFileOpen=0",
        "ACAD=c:\\acadwin\\support;c:\\acadwin\\fonts;c:\\acadwin\\sample",
        "ACADHELP=c:\\acadwin\\support\\acadwin.hlp",
        "ACADDRV=c:\\acadwin",
        "AVEPAGEDIR=c:\\acadwin",
        "ACADPAGEDIR=c:\\acadwin",
        "AVECFG=c:\\acadwin",
        "AVEFACEDIR=c:\\acadwin",
        "ACADLOGFILE=c:\\acadwin\\acad.log",
        "ACADMAXMEM=4000000",
        "Drawing1=F:\\DGW\\" + kDrawingFolder + "\\XF_18",
        "Drawing2=A:\\XF_16",
        "ToolBar1=\\3\\3_TOOLBOX ^100^",
        "ToolBar2=\\3\\3_OPEN ^76^",
        "ToolBar3=\\3\\3_QSAVE ^91^",
        "ToolBar4=\\3\\3_PLOT ^82^",
        "ToolBar5=\\3\\3_ZOOM ^105^",
        "ToolBar6=_DSVIEWER ^106^",
        "ToolBar7=\\3\\3_redraw ^88^",
        "ToolBar8=\\3\\3_dim vert #V",
        "ToolBar9=\\3\\3_dim hor #H",
        "ToolBar10=\\3\\3_dim leader #L",
        "ToolBar11=\\3\\3_dim1 tedit #T",
        "ToolBar12=\\3\\3_dim1 new #N",
        "ToolBar13=Elev ^74^",
    };
    for (int bar = 14; bar <= 26; ++bar)
        all << "ToolBar" + QString::number(bar) + "=";
    all << QStringList{
        "ACADALTMENU=",
        "ACADPLCMD=",
        "AVERDFILE=",
        "ACADMAXPAGE=",
        "Drawing3=F:\\DWG\\" + kDrawingFolder + "\\XF_16",
        "Drawing4=F:\\DWG\\PUB\\ARN25",
        "",
        "[AutoCAD Graphics Window]",
        "WindowState=5",
        "Font=MS Sans Serif 10 400 0",
        "StatusLine=1",
        "ScreenMenu=1",
        "CommandPrompt=3",
        "ScreenRepair=-1",
        "DigitizerArbitration=0",
        "GraphicsBackground=0 0 0",
        "TextBackground=0 128 0",
        "TextForeground=0 0 0",
        "WindowPosition=Left 0, Top 0, Right 800, Bottom 600",
        "XhairPickboxEtc=255 255 255",
    };
    return lines(all);
}

QString TemplateINI2() {
    return lines({
        "[MailComposeToolBar-Summary]",
        "Bars=3",
        "ScreenCX=800",
        "ScreenCY=600",
        "",
        "[MailComposeToolBar-Bar3]",
        "BarID=59393",
        "",
        "[Settings]",
        "PreviewPages=2",
        "",
        "[MailComposeToolBar-Bar0]",
        "BarID=33333",
        "",
        "[MailComposeToolBar-Bar1]",
        "BarID=470",
        "",
        "[MailComposeToolBar-Bar2]",
        "BarID=59393",
    });
}

QString TemplateINF1() {
    return lines({
        "[autorun]",
        "open=autorun.exe",
        "icon=icon.ini",
        "shell\\readme\\command=notepad cti_mne.txt",
        "shell\\readme=&Informace o CD-ROM",
    });
}

QString TemplateBAT1() {
    return lines({
        "@echo off",
        "SET BLASTER=A220 I5 D1 H5 P330 T6 ",
        "SET SOUND=C:\\PROGRA~1\\CREATIVE\\AUDIOAPP",
        "PATH=C:\\WINDOWS;C:\\WINDOWS\\COMMAND;C:\\NC;C:\\",
        "PATH=%PATH%;C:\\LASERJET;",
        "C:\\GMOUSE\\GMOUSE.COM",
    });
}

QString TemplateBAT2() {
    return lines({
        "wcmdmgrl.exe -stopproc",
        "deltree backup",
        "del data.wts",
        "del wtlog.txt",
        "call updatenow.bat",
        "all updatenow.bat",
    });
}

QString TemplateDIZ1() {
    return lines({
        "XXX 1.0 for Windows XX",
        "Freeware. Freely distributable.",
        "Does not expire. No installation required.",
        "",
        "This program does...",
        "...",
        "...",
        "",
        "Credits:",
        "Me",
        "",
        "Author: " + Settings.UserName,
        "E-Mail: " + Settings.UserEmail,
        "Web:  http://www.example.com/",
    });
}
