#include "Seznam.h"

Seznam::Seznam()
    : ListDialog(
          "Html seznam", "UL", "Bod seznamu",
          {{"Plné &kolečko", "disk"}, {"&Prázdné kolečko", "circle"}, {"&Čtvereček", "square"}})
    , Option1(Options[0])
    , Option2(Options[1])
    , Option3(Options[2]) {}
