#include "CisSeznam.h"

CisSeznam::CisSeznam()
    : ListDialog("Html číslovaný seznam", "OL", "Bod Seznamu",
                 {{"&Arabská číslice", "1"},
                  {"&Malé písmeno abecedy", "a"},
                  {"&Velké písmeno abecedy", "A"},
                  {"Velká &římská číslice", "I"},
                  {"Malá římská &číslice", "i"}})
    , Option1(Options[0])
    , Option2(Options[1])
    , Option3(Options[2])
    , Option4(Options[3])
    , Option5(Options[4]) {}
