#include "HtmlCommands.h"
#include <QStringList>

QString HtmlListFromLines(const QString& selected, const QString& tag) {
    QString result = "<" + tag + ">\r\n";
    for (const QString& line : selected.split("\r\n"))
        result += "<LI>" + line + "</LI>\r\n";
    return result + "</" + tag + ">";
}

QString PublishableHtml(const QString& selected) {
    static const std::pair<const char*, const char*> kSteps[] = {
        {"<", "&lt;"},          {">", "&gt;"},
        {"\"", "&quot;"},       {"&lt;", "<B>&lt;"},
        {"&gt;", "&gt;</B>"},   {"\r\n", "<BR>\r\n"},
        {"  ", "&nbsp;&nbsp;"}, {"&nbsp; ", "&nbsp;&nbsp;"},
        {"\r\n ", "\r\n&nbsp;"}};
    QString text = selected;
    for (const auto& [from, to] : kSteps)
        text.replace(from, to);
    return "<TT>" + text + "</TT>";
}

QString HtmlWave(const QString& selected) {
    QString result;
    for (qsizetype i = 0; i < selected.size(); ++i) {
        const QString ch = selected.mid(i, 1);
        switch ((i + 1) % 4) {
        case 1:
            result += "<SUB>" + ch + "</SUB>";
            break;
        case 3:
            result += "<SUP>" + ch + "</SUP>";
            break;
        default:
            result += ch;
        }
    }
    return result;
}

QString RuledHeading(const QString& selected) {
    return "<HR ALIGN = \"LEFT\" Width = \"60%\"><H2>" + selected +
           "</H2><HR ALIGN = \"RIGHT\" Width = \"60%\">";
}

QString RuledHeadingTable(const QString& selected) {
    return "<TABLE BORDER=\"0\" WIDTH=\"100%\">\r\n<TR><TD WIDTH=\"33%\"><HR></TD><TD "
           "ALIGN=\"CENTER\">" +
           selected + "</TD><TD WIDTH=\"33%\"><HR></TD></TR>\r\n</TABLE>";
}
