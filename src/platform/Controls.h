// The controls and menus of the main window, named as the game names them,
// and their start-up layout. The Qt window and the test fake both build
// themselves from this one table.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "platform/Texts.h"

namespace zz {

// One value per control and menu of Form1, and each value is the index of its row in kControls;
// Count, kept last, both sizes the table and stands for no parent in CtlSpec::parent.
enum class Ctl : int {
    // Form1's controls
    Check1,
    Check2,
    Check3,
    Label3,
    Label4,
    // Label8 is one of three 49 by 25 boxes along the top edge, above Picture1, and it is the only
    // one of them visible at start-up.
    Label8,
    // The board surface: 600 by 400 at (30, 30).
    Picture1,
    Label5,
    Label6,
    Option1,
    Option2,
    Command1,
    Label7,
    // The speed bar, whose start value in kControls is kScrollStart.
    HScroll1,
    // Hidden at start-up, like Label3 and Label4.
    Label1,
    // menu bar, in display order
    mnupartie,
    mnunewgame,
    mnurules,
    mnudefaults,
    mnuquit,
    // Top-level menu whose four items follow it in the table, each with parent mnuterrain.
    mnuterrain,
    mnuterrain0,
    mnuterrain1,
    mnuterrain2,
    mnuterrain3,
    // Its three items start with mnudubic checked.
    mnuniveau,
    mnudubic,
    mnuhard,
    mnuzarbi,
    // Top-level menu with no items of its own, only the three menus mnuinvers, mnuwalls and
    // mnumodfire.
    mnuchangg,
    mnuinvers,
    mnufive,
    mnuten,
    mnufifteen,
    mnusettime,
    mnuwalls,
    mnu5w,
    mnu10w,
    mnu15w,
    mnuwtime,
    // A menu nested in mnuwalls, so its two items sit three levels below the menu bar.
    mnudecal,
    mnuchangealea,
    mnuchangeregular,
    mnumodfire,
    mnuf5f,
    mnuf10f,
    mnuf15f,
    mnuftime,
    // Not a control: the number of controls, and the parent of every top-level entry.
    Count
};

// Count as an index type: it sizes kControls and bounds TableInOrder's loop.
inline constexpr std::size_t kCtlCount = static_cast<std::size_t>(Ctl::Count);

// The sort of widget a row builds. Menu rows hold items or further menus; no row names a MenuItem
// as its parent.
enum class CtlKind {
    CheckBox,
    Label,
    Surface,
    OptionButton,
    PushButton,
    ScrollBar,
    Menu,
    MenuItem
};

// One row of the layout table, with everything needed to build a control, read through SpecOf.
struct CtlSpec {
    Ctl id;
    // The enumerator's own spelling, repeated as text.
    std::string_view name;
    CtlKind kind;
    std::string_view caption;  // UTF-8, '&' marks the access key
    // Position and size inside the kForm1ClientWidth by kForm1ClientHeight client area; every Menu
    // and MenuItem row leaves all four at 0.
    int left, top, width, height;
    // Form1's fifteen controls use 0 to 14 once each, with Command1 first at 0.
    int tab;       // tab order, -1 for menus
    bool visible;  // at start-up
    // Only Option1 (1, so one player is chosen) and HScroll1 (kScrollStart) start non-zero.
    int value;     // check box / option button value, scroll position
    // One item per choice group starts checked (mnudubic, mnuten, mnu10w, mnuchangealea, mnuf10f),
    // and among the counter items only mnuftime does.
    bool checked;  // menu check mark at start-up
    // Every parent's row comes before its children's rows in kControls.
    Ctl parent;    // the menu that holds a menu item; Ctl::Count for top level
};

// The run of spaces places rapide at the left of Label7, just above the bar's low end, and lent at
// its right, above the high end.
inline constexpr TextView kLabel7Caption =
    ZZ_TR("rapide                                                                   lent");

// Speed bar: lower end 500 so that every tick polls the keyboard.
inline constexpr int kScrollMin = 500;
// With rapide over the low end, a smaller value means a faster speed; the bar spans 29 500, that
// is 59 small steps or nearly 15 large ones.
inline constexpr int kScrollMax = 30000;
inline constexpr int kScrollSmallStep = 500;
inline constexpr int kScrollLargeStep = 2000;
// 10000 sits 19 small steps above kScrollMin.
inline constexpr int kScrollStart = 10000;

// Every control's rectangle fits inside this area: Label8 reaches furthest right, to x 657, and
// the check boxes lowest, to y 525.
inline constexpr int kForm1ClientWidth = 661;
inline constexpr int kForm1ClientHeight = 533;

// clang-format off
inline constexpr TextTable<CtlSpec, kCtlCount> kControls{{
    {Ctl::Check1,   "Check1",   CtlKind::CheckBox,     ZZ_TR("Mode Inversion Actif"), 80, 512, 129, 13,  9, true,  0, false, Ctl::Count},
    {Ctl::Check2,   "Check2",   CtlKind::CheckBox,     ZZ_TR("Mode Murs Actif"),     296, 512, 105, 13, 12, true,  0, false, Ctl::Count},
    {Ctl::Check3,   "Check3",   CtlKind::CheckBox,     ZZ_TR("Mode feu Actif"),      480, 512, 161, 13, 13, true,  0, false, Ctl::Count},
    {Ctl::Label3,   "Label3",   CtlKind::Label,        "",                    480,   0,  49, 25, 10, false, 0, false, Ctl::Count},
    {Ctl::Label4,   "Label4",   CtlKind::Label,        "",                    544,   0,  49, 25, 11, false, 0, false, Ctl::Count},
    {Ctl::Label8,   "Label8",   CtlKind::Label,        "",                    608,   0,  49, 25, 14, true,  0, false, Ctl::Count},
    {Ctl::Picture1, "Picture1", CtlKind::Surface,      "",                     30,  30, 600, 400,  7, true,  0, false, Ctl::Count},
    {Ctl::Label5,   "Label5",   CtlKind::Label,        ZZ_TR("Le vert a les touches Q,S,D et Z"), 24, 456, 153, 17, 1, true, 0, false, Ctl::Count},
    {Ctl::Label6,   "Label6",   CtlKind::Label,        ZZ_TR("Le bleu a les fleches"), 24, 480, 169, 17,  2, true,  0, false, Ctl::Count},
    {Ctl::Option1,  "Option1",  CtlKind::OptionButton, ZZ_TR("1 joueur"),            216, 456,  65, 17,  3, true,  1, false, Ctl::Count},
    {Ctl::Option2,  "Option2",  CtlKind::OptionButton, ZZ_TR("2 joueurs"),           216, 480,  65, 17,  4, true,  0, false, Ctl::Count},
    {Ctl::Command1, "Command1", CtlKind::PushButton,   ZZ_TR("Jouer"),               288, 464,  89, 33,  0, true,  0, false, Ctl::Count},
    {Ctl::Label7,   "Label7",   CtlKind::Label,        kLabel7Caption,        400, 464, 249, 17,  6, true,  0, false, Ctl::Count},
    {Ctl::HScroll1, "HScroll1", CtlKind::ScrollBar,    "",                    392, 480, 257, 17,  5, true, kScrollStart, false, Ctl::Count},
    {Ctl::Label1,   "Label1",   CtlKind::Label,        "",                    496, 456,  73, 17,  8, false, 0, false, Ctl::Count},

    {Ctl::mnupartie,  "mnupartie",  CtlKind::Menu,     ZZ_TR("&Partie"),           0,0,0,0, -1, true, 0, false, Ctl::Count},
    {Ctl::mnunewgame, "mnunewgame", CtlKind::MenuItem, ZZ_TR("&Nouvelle Partie"),  0,0,0,0, -1, true, 0, false, Ctl::mnupartie},
    {Ctl::mnurules,   "mnurules",   CtlKind::MenuItem, ZZ_TR("&Règles"),           0,0,0,0, -1, true, 0, false, Ctl::mnupartie},
    // Not in the first game, which kept no choice: every kept choice back
    // to its start value.
    {Ctl::mnudefaults, "mnudefaults", CtlKind::MenuItem, ZZ_TR("Réglages de &départ"), 0,0,0,0, -1, true, 0, false, Ctl::mnupartie},
    {Ctl::mnuquit,    "mnuquit",    CtlKind::MenuItem, ZZ_TR("&Quitter"),          0,0,0,0, -1, true, 0, false, Ctl::mnupartie},

    {Ctl::mnuterrain,  "mnuterrain",  CtlKind::Menu,     ZZ_TR("&Terrain"),   0,0,0,0, -1, true, 0, false, Ctl::Count},
    {Ctl::mnuterrain0, "mnuterrain0", CtlKind::MenuItem, ZZ_TR("Sans murs"),  0,0,0,0, -1, true, 0, false, Ctl::mnuterrain},
    {Ctl::mnuterrain1, "mnuterrain1", CtlKind::MenuItem, ZZ_TR("Damier"),     0,0,0,0, -1, true, 0, false, Ctl::mnuterrain},
    {Ctl::mnuterrain2, "mnuterrain2", CtlKind::MenuItem, ZZ_TR("Carré"),      0,0,0,0, -1, true, 0, false, Ctl::mnuterrain},
    {Ctl::mnuterrain3, "mnuterrain3", CtlKind::MenuItem, ZZ_TR("Croix"),      0,0,0,0, -1, true, 0, false, Ctl::mnuterrain},

    {Ctl::mnuniveau, "mnuniveau", CtlKind::Menu,     ZZ_TR("&Niveau"),         0,0,0,0, -1, true, 0, false, Ctl::Count},
    {Ctl::mnudubic,  "mnudubic",  CtlKind::MenuItem, ZZ_TR("Facile"),          0,0,0,0, -1, true, 0, true,  Ctl::mnuniveau},
    {Ctl::mnuhard,   "mnuhard",   CtlKind::MenuItem, ZZ_TR("Tres difficile"),  0,0,0,0, -1, true, 0, false, Ctl::mnuniveau},
    {Ctl::mnuzarbi,  "mnuzarbi",  CtlKind::MenuItem, ZZ_TR("Bizarre"),         0,0,0,0, -1, true, 0, false, Ctl::mnuniveau},

    {Ctl::mnuchangg, "mnuchangg", CtlKind::Menu, ZZ_TR("&Modes"), 0,0,0,0, -1, true, 0, false, Ctl::Count},

    {Ctl::mnuinvers,  "mnuinvers",  CtlKind::Menu,     ZZ_TR("&Inversion"),           0,0,0,0, -1, true, 0, false, Ctl::mnuchangg},
    {Ctl::mnufive,    "mnufive",    CtlKind::MenuItem, ZZ_TR("Toutes les 5s"),        0,0,0,0, -1, true, 0, false, Ctl::mnuinvers},
    {Ctl::mnuten,     "mnuten",     CtlKind::MenuItem, ZZ_TR("Toutes les 10s"),       0,0,0,0, -1, true, 0, true,  Ctl::mnuinvers},
    {Ctl::mnufifteen, "mnufifteen", CtlKind::MenuItem, ZZ_TR("Toutes les 15s"),       0,0,0,0, -1, true, 0, false, Ctl::mnuinvers},
    {Ctl::mnusettime, "mnusettime", CtlKind::MenuItem, ZZ_TR("Afficher le compteur"), 0,0,0,0, -1, true, 0, false, Ctl::mnuinvers},

    {Ctl::mnuwalls, "mnuwalls", CtlKind::Menu,     ZZ_TR("&Murs"),                0,0,0,0, -1, true, 0, false, Ctl::mnuchangg},
    {Ctl::mnu5w,    "mnu5w",    CtlKind::MenuItem, ZZ_TR("Toutes les 5s"),        0,0,0,0, -1, true, 0, false, Ctl::mnuwalls},
    {Ctl::mnu10w,   "mnu10w",   CtlKind::MenuItem, ZZ_TR("Toutes les 10s"),       0,0,0,0, -1, true, 0, true,  Ctl::mnuwalls},
    {Ctl::mnu15w,   "mnu15w",   CtlKind::MenuItem, ZZ_TR("Toutes les 15s"),       0,0,0,0, -1, true, 0, false, Ctl::mnuwalls},
    {Ctl::mnuwtime, "mnuwtime", CtlKind::MenuItem, ZZ_TR("Afficher le compteur"), 0,0,0,0, -1, true, 0, false, Ctl::mnuwalls},
    {Ctl::mnudecal,         "mnudecal",         CtlKind::Menu,     ZZ_TR("Décalage"),  0,0,0,0, -1, true, 0, false, Ctl::mnuwalls},
    {Ctl::mnuchangealea,    "mnuchangealea",    CtlKind::MenuItem, ZZ_TR("Aléatoire"), 0,0,0,0, -1, true, 0, true,  Ctl::mnudecal},
    {Ctl::mnuchangeregular, "mnuchangeregular", CtlKind::MenuItem, ZZ_TR("Régulier"),  0,0,0,0, -1, true, 0, false, Ctl::mnudecal},

    {Ctl::mnumodfire, "mnumodfire", CtlKind::Menu,     ZZ_TR("&Feu"),                 0,0,0,0, -1, true, 0, false, Ctl::mnuchangg},
    {Ctl::mnuf5f,     "mnuf5f",     CtlKind::MenuItem, ZZ_TR("Toutes les 5s"),        0,0,0,0, -1, true, 0, false, Ctl::mnumodfire},
    {Ctl::mnuf10f,    "mnuf10f",    CtlKind::MenuItem, ZZ_TR("Toutes les 10s"),       0,0,0,0, -1, true, 0, true,  Ctl::mnumodfire},
    {Ctl::mnuf15f,    "mnuf15f",    CtlKind::MenuItem, ZZ_TR("Toutes les 15s"),       0,0,0,0, -1, true, 0, false, Ctl::mnumodfire},
    {Ctl::mnuftime,   "mnuftime",   CtlKind::MenuItem, ZZ_TR("Afficher le compteur"), 0,0,0,0, -1, true, 0, true,  Ctl::mnumodfire},
}};
// clang-format on

constexpr const CtlSpec& SpecOf(Ctl c) { return kControls[static_cast<std::size_t>(c)]; }

// SpecOf reads the row at static_cast<size_t>(c), so each row must sit at its own id. Rows left
// out are value-initialized to Ctl::Check1, which also fails this test.
constexpr bool TableInOrder()
{
    for (std::size_t i = 0; i < kCtlCount; ++i)
        if (static_cast<std::size_t>(kControls[i].id) != i) return false;
    return true;
}
// This is checked at compile time, so a reordered, inserted or dropped row stops the build.
static_assert(TableInOrder(), "kControls must list the controls in the order of Ctl");

}  // namespace zz
