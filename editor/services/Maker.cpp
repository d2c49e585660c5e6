#include "Maker.h"
#include "editor/core/Globals.h"
#include "platform/Prompts.h"

namespace {
const QString kLineEnds = "\r\n\r\n";

QString freewareTerms() {
    const QString maker = "Autor programu, " + MakerAuthorLine() + " (" + MakerEmail() + ", " +
                          MakerWebPage() + "), neodpovídá ";
    const QString licensee = "\"" + Settings.UserName + "\" <" + Settings.UserEmail + ">";
    return "Tento program je freeware: smíte jej zdarma používat i šířit, pokud jej šíříte celý "
           "a beze změn. " +
           maker + "za škody vzniklé užíváním jeho softwaru." + kLineEnds +
           "Tato kopie je licencována pro: " + licensee + kLineEnds +
           "Nicméně vám nic nebrání vložit do svých stránek alespoň malou zmiňku, co jste "
           "použili V adresáři programu by měl být jedem qovrixmade.gif obrázek (ikonka "
           "programu) a soubor qovrixmade.inc, který lze vložit jednoduše do stránky.";
}
} // namespace

QString MakerAuthorLine() {
    return QStringLiteral(QZ_AUTHOR_LINE);
}

QString MakerEmail() {
    return QStringLiteral(QZ_MAKER_EMAIL);
}

QString MakerWebPage() {
    return QStringLiteral(QZ_MAKER_WEB);
}

QString MakerCredit() {
    return QStringLiteral(QZ_AUTHOR_CREDIT);
}

void ShowFreewareTerms() {
    prompts::msgBox(freewareTerms(), "Freeware");
}

QString LicenseeLine() {
    return "Licencováno : " + Settings.UserName;
}
