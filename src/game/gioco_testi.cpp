/*
 * Puts the game screen's fixed texts on its panels by running tables through the shared caption
 * helpers. One table gives the labels whose caption follows the language, another those with one
 * text for every language, and a third ties cost labels to the LinguaInterfaccia fields that reach
 * them. The labels must be added before the cost fields are looked up by name.
 */
#include "game/gioco_testi.h"

#include <string>
#include <utility>

#include "game/didascalie_scena.h"

namespace risveglio {

namespace {

// Each field names both a label and its caption's key: "Tratti" gives "LinguaInterfaccia.Tratti"
// for both. Adjacent literals are joined, so the blank that ends a piece matters: without it
// "compinqMax" and "comppolMin" would become one field.
constexpr PannelloDidascalie kPannelli[] = {
    {"GameManager",
     "compinq Comppol Sfera industria coalizioni terra acqua aria compinqMin compinqMax "
     "comppolMin comppolMax FollowMin FollowMax SferaMin SferaMax induMin induMax CoalizMin "
     "CoalizMax SponMin SponMax"},
    {"SpostamentoSchedaPersonaggio", "Tratti"},
    {"SchedaAmbizioni.PannelloTratti",
     "Amico Beone Complottista IndagatoC IndagatoV Influencer Marchiato Meme Oratore "
     "Politicante Sopravvissuto Spendaccione Venduto"},
    {"Eventi.SchedaAmbizione", "Ambizione_titolo RequisitoInfluencer Requisito_politicante"},
    {"SpostamentoSchedaDecisioni",
     "DEBAR DECOM DECOR DEMOV DEVER DENO DELEG DEINQ DESOC DELIV DELAV DESPO SMOV SGOV"},
    {"GameManager.manualePersonaggio",
     "SpiegStat SpiegaTratti SpiegaAmb SpiegaStatus SpiegaRitratto SpiegaDenaro SpiegaTempo "
     "SpiegaIndustrie SpiegaToxic"},
    {"GameManager.manualeDecisioni",
     "SpiegaPross SpiegaDecis SpiegaCosto SpiegaSponsor SpiegaLavoro SpiegaFollowers "
     "SpiegaSoldi2 SpiegaTempo2 SpiegaIndustria2 SpiegaToxic2"},
    {"SpostamentoSchede", "Dettagli bassi medi alti Esci"},
};

// The two statistics with no caption of their own, and the costs at the base prices, which
// only the spendthrift trait rewrites.
constexpr TestoDiScena kTestiDiScena[] = {
    {"GameManager", "followers", "Followers"},
    {"GameManager", "sponsor", "Sponsor"},
    {"SpostamentoSchedaDecisioni", "SBAR", "$ -20"},
    {"SpostamentoSchedaDecisioni", "SCOM", "$ -200"},
    {"SpostamentoSchedaDecisioni", "SCOR", "$ -1500"},
    {"SpostamentoSchedaDecisioni", "SVER", "$ -200"},
    {"SpostamentoSchedaDecisioni", "SNO", "$ -5000"},
    {"SpostamentoSchedaDecisioni", "SSPO", "$ -200"},
};

// SMOV is the one cost here whose label comes from the captions table; the other six come from the
// fixed texts. Both sets must therefore exist before the lookup.
constexpr std::pair<std::string_view, platform::Label * LinguaInterfaccia::*> kCampiCosto[] = {
    {"SBAR", &LinguaInterfaccia::SBAR}, {"SCOM", &LinguaInterfaccia::SCOM},
    {"SCOR", &LinguaInterfaccia::SCOR}, {"SMOV", &LinguaInterfaccia::SMOV},
    {"SVER", &LinguaInterfaccia::SVER}, {"SNO", &LinguaInterfaccia::SNO},
    {"SSPO", &LinguaInterfaccia::SSPO},
};

}  // namespace

void CostruisciTestiGioco(engine::Scene& scene, LinguaInterfaccia& lingua) {
  lingua.didascalie = AggiungiDidascalie(scene, "LinguaInterfaccia", kPannelli);
  AggiungiTestiDiScena(scene, "LinguaInterfaccia", kTestiDiScena);
  for (const auto& [campo, costo] : kCampiCosto)
    lingua.*costo = scene.FindNode("LinguaInterfaccia." + std::string(campo));
  // This caption is the button's own text, so no label is added for it and it is not among
  // lingua.didascalie: it is reached through its own field.
  lingua.Ambizione = DidascaliaSu(scene, "Eventi.Ambizione", "LinguaInterfaccia.Ambizione");
}

}  // namespace risveglio
