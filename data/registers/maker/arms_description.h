#pragma once
// The short description the register maker draws a coat of arms from, one
// clause per part, separated by ";":
//
//   field        T | parti T T | coupe T T | ecartele T T | tranche T T | taille T T
//                | pale N T T | fasce N T T | bande N T T     (palé, fascé, bandé of N pieces)
//   ordinary     [N] fasce|pal|bande|barre|chevron|croix|sautoir|chef|bordure T
//   charges      N etoile|besant|croissant|losange|macle|billette T
//   supporters   supports T
//
// T is a tincture: or, argent, gueules, azur, sinople, sable, pourpre. The
// field comes first; at most one ordinary and one kind of charge.

#include <optional>
#include <string>
#include <string_view>

namespace register_samples {

enum class Tincture { Or, Argent, Gueules, Azur, Sinople, Sable, Pourpre };
enum class FieldKind { Plain, Parti, Coupe, Ecartele, Tranche, Taille, Pale, Fasce, Bande };
enum class OrdinaryKind { Fasce, Pal, Bande, Barre, Chevron, Croix, Sautoir, Chef, Bordure };
enum class ChargeKind { Etoile, Besant, Croissant, Losange, Macle, Billette };

struct Ordinary {
    OrdinaryKind kind = OrdinaryKind::Fasce;
    int count = 1;
    Tincture tincture = Tincture::Or;
};

struct Charges {
    ChargeKind kind = ChargeKind::Etoile;
    int count = 1;
    Tincture tincture = Tincture::Or;
};

struct ArmsDescription {
    FieldKind field = FieldKind::Plain;
    int pieces = 0; // palé, fascé, bandé
    Tincture first = Tincture::Argent;
    Tincture second = Tincture::Argent;
    std::optional<Ordinary> ordinary;
    std::optional<Charges> charges;
    std::optional<Tincture> supporters;
};

// Nothing, with the reason in `error`, for a description it cannot read.
std::optional<ArmsDescription> ParseArmsDescription(std::string_view text, std::string& error);

// French names, as the class rows and pages write them (Windows-1252).
std::string TinctureName(Tincture t); // "gueules"
// "d'or", "de gueules".
std::string OfTincture(Tincture t);
std::string FieldName(FieldKind kind);       // "Parti", "Fascé" …
std::string OrdinaryName(OrdinaryKind kind); // "Chevron"
std::string ChargeName(ChargeKind kind);     // "Étoile"
std::string CountWord(int count);            // "Trois"

} // namespace register_samples
