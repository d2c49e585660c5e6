#pragma once
// The program's maker as the build names them, the freeware terms, which name them too, and
// the licensee.
#include <QString>

// The author and the program's years.
QString MakerAuthorLine();
QString MakerEmail();
QString MakerWebPage();
// The line naming the author in the system's About box.
QString MakerCredit();

// The message box with the terms of use, naming the maker and the licensee.
void ShowFreewareTerms();
// The line naming the licensee, as the start screen and the About window show it.
QString LicenseeLine();
