#pragma once
// The toolbar of S_QUAERO: one command per button, in toolbar order, with
// the action's name (its first letter says what the translation replaces),
// the language entry of its hint and its French hint.

#include "search/engine/list_layout.h"

#include <array>
#include <string_view>

namespace search::ui {

enum class Command {
    LeftList,
    BothLists,
    RightList,
    Assistant,
    Results,
    ArmsPicture,
    SimpleSearch,
    SampleDrawings,
    DrawingSearch,
    RegisterDrawings,
    RegisterPlates,
    Works,
    Dictionary,
    Help,
    Language,
    About,
    Quit,
};

struct CommandSpec {
    Command command;
    std::string_view name; // "h…": the hint alone is translated
    int entry;
    std::string_view hint; // UTF-8
};

inline constexpr std::array<CommandSpec, 17> kCommands = {{
    {Command::LeftList, "hListeGauche", 4, "Afficher la liste gauche des familles et blasons"},
    {Command::BothLists, "hDeuxListes", 5, "Afficher les 2 listes gauche et droite : comparaison de blasons"},
    {Command::RightList, "hListeDroite", 6, "Afficher la liste droite des familles et blasons"},
    {Command::Assistant, "hAssistant", 7, "Assistant recherches"},
    {Command::Results, "hResultats", 8, "Résultats"},
    {Command::ArmsPicture, "hImageArmes", 9, "Afficher l'image des armes recherchées"},
    {Command::SimpleSearch, "hRechercheSimple", 10, "Recherche simple"},
    {Command::SampleDrawings, "hDessinsExemples", 11, "Recherche sur les dessins exemples de l'AGF"},
    {Command::DrawingSearch, "hRechercheDessins", 12, "Recherche sur dessins"},
    {Command::RegisterDrawings, "hDessinsOriginaux", 13, "Dessins d'Ravosk originaux"},
    {Command::RegisterPlates, "hDessinsPlanches", 15, "Dessins d'Ravosk planches"},
    {Command::Works, "hOuvrages", 16, "Liste des ouvrages"},
    {Command::Dictionary, "hDictionnaire", 17, "Dictionnaire"},
    {Command::Help, "hAide", 18, "Rubriques de l'aide"},
    {Command::Language, "hLangage", 19, "Langage"},
    {Command::About, "hAPropos", 20, "A Propos"},
    {Command::Quit, "hQuitter", 14, "Quitter"},
}};

// The pages of the window, in stack order ("M1" … "M10").
enum class Page {
    Lists,
    Works,
    Assistant,
    Results,
    Drawings,
    Information,
    Dictionary,
    Help,
    Registers,
    Plates
};
inline constexpr int kPageCount = 10;

// The page's internal caption: "M1" for the lists … "M10" for the plates.
inline std::string_view PageName(Page page) {
    constexpr std::array<std::string_view, kPageCount> names = {"M1", "M2", "M3", "M4", "M5",
                                                                "M6", "M7", "M8", "M9", "M10"};
    return names[static_cast<std::size_t>(page)];
}

} // namespace search::ui
