#include "editor/core/commands/action_table.h"

namespace editor {

namespace {
using enum ActionId;
constexpr ActionId kSeparator = Count;
} // namespace

// The menu bar in its order. Toolbar tools appear here through their menu
// twins; buttons that live only on a page or in a pop-up menu are left out.
const std::vector<MenuSpec>& MenuTable() {
    static const std::vector<MenuSpec> menus{
        // The recent-files submenu follows "Ouvrir un dessin".
        {"dFichier",
         1,
         {unFH01_nw, unFH02_ou, unFH04_fe, kSeparator, unFH06_te, unFH07_te, kSeparator, unFH13_pr,
          kSeparator, unFH20_qu},
         2},
        {"dImportExport",
         15,
         {unIE01_aj, kSeparator, unIE02_im, unIE09_mq, unIE03_su, kSeparator, unIE05_ex, unIE06_im,
          kSeparator, unIE10_zn}},
        {"dEdition",
         2,
         {unED01_an, unED02_re, kSeparator, unED03_co, unED04_cp, unED05_cl, unED08_su, kSeparator,
          unED06M_db, unED07M_de}},
        {"dCalques",
         396,
         {unCQ01, unCQ08, unCQ09, unCQ10, unCQ05, kSeparator, unCQ02, unCQ03, unCQ04, kSeparator, unCQ06,
          unCQ07}},
        {"dSemes", 499, {unMO01, kSeparator, unMO10, unMO11, unMO12, unMO13, kSeparator, unMO20, unMO21}},
        {"dTrace", 3, {unTR03_Ts, unTR04_Is, unTR05_re, kSeparator, unTR06_ce, kSeparator, unTX01_ti}},
        {"dCreation", 5, {unCR01m, unCR02m, unCR03m, kSeparator, unCR04m, unCR05m}},
        {"dDessin",
         6,
         {unDE01M_se, unDE02M_se, kSeparator, unDE05M_re, unDE06M_sc, unDE07M_de, unDE08M_so, unDE09_so,
          kSeparator, unDE10M_in, unDE13M_in, kSeparator, unDE11_co, unDE11_aj, unDE10_aj, unDE12_aj}},
        {"dTransformations",
         7,
         {unTF01_sh, unTF02_sv, unTF03_sh, unTF04_sv, kSeparator, unTF05_re, unTF06_re, unTF07_pd, unTF08_pg,
          kSeparator, unTF09_tr, unTF10_pa}},
        {"dPositionPoints",
         339,
         {unAF11, kSeparator, unDAHOm, unDAVEm, kSeparator, unDLHOm, unDLVEm, unDLCEm, kSeparator, unDSHOm,
          unDSVEm, unDEVEm}},
        {"dPositionCalques",
         430,
         {unDABS, unDACV, unDABI, unDABG, unDACH, unDABD, kSeparator, unDEBS, unDECV, unDEBI, unDEBG, unDECH,
          unDEBD, kSeparator, unTR15}},
        {"dAffichage",
         8,
         {unAF01_pr, unAF02_an, unAF09_pn, kSeparator, unAF03M_gr, unAF07_ra, unAF08_mf, unAF08_tx,
          kSeparator, unAF30_li, unAF10_la}},
        // The window menu: cascade, tiles, minimise all and arrange, built by the window.
        {"x_FN", 0, {}, -1, true},
        {"dAide", 9, {unAD01_ru, unAD05_ex, kSeparator, unAD10_ap}},
    };
    return menus;
}

} // namespace editor
