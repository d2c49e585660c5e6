#pragma once
// The eleven sample documents of the "Vzorky" window, each composed anew at every call; the
// HTML ones start with the standard head and carry its creation time of that moment, two put
// in the user's name or e-mail address from the settings.
#include <QString>

QString TemplateHTML1();
QString TemplateHTML2();
QString TemplateHTML3();
QString TemplateHTML4();
QString TemplateHTML5();
QString TemplateINI1();
QString TemplateINI2();
QString TemplateINF1();
QString TemplateBAT1();
QString TemplateBAT2();
QString TemplateDIZ1();
