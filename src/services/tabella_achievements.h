// Every achievement key the game reports, the service entry it unlocks, and where the game
// earns it.
#pragma once

#include <string_view>

namespace risveglio {

struct VoceAchievement {
  std::string_view chiave;
  std::string_view costante;  // the entry's name in Achievements
};

// clang-format off
inline constexpr VoceAchievement kAchievements[] = {
  // key                               constant of Achievements                                  earned in
  {"Novizio",                          "achievement_il_novizio"},                               // the clock: game day 150
  {"Anno",                             "achievement_un_anno_di_salvezza"},                      // the clock: game day 365
  {"Loose",                            "achievement_il_demone_della_natura"},                   // the clock: toxicity 100 at a day change, the game lost
  {"il milione verde",                 "achievement_il_milione_verde"},                         // the clock: money above 1000000, any frame
  {"Mandato100",                       "achievement_mandato_completo"},                         // the clock: a fourth term of office, once
  {"Elementi",                         "achievement_amico_degli_elementi"},                     // the clock's planet step: land, water and air at 100, once
  {"IndustriaMax",                     "achievement_la_valle_verde"},                           // the clock's planet step: industry and energy at 100, once
  {"Terra0",                           "achievement_terra_arida"},                              // the clock's planet step: land at 0, once
  {"Acqua0",                           "achievement_acqua_putrida"},                            // the clock's planet step: water at 0, once
  {"Aria0",                            "achievement_aria_infuocata"},                           // the clock's planet step: air at 0, once
  {"Politicante",                      "achievement_un_cuore_civico"},                          // TRPOL gained: the clock's event block, political choices
  {"Amico",                            "achievement_chi_trova_un_amico"},                       // TRVIT first gained: justice choices
  {"Beone",                            "achievement_una_bottiglia_di_troppo"},                  // TRBEO gained or raised: the bar decision
  {"Complottista",                     "achievement_shhh__loro_ci_ascoltano"},                  // TRCOM first gained: competence and social choices, follow-up outcomes
  {"Corruzione",                       "achievement_chi__senza_peccato_forse__povero"},         // TRINDAC first gained: event outcomes, follow-up outcomes
  {"Vandalo",                          "achievement_quella_vetrina_non_mi_piaceva"},            // TRINDAV gained: a march's countdown (DECOR)
  {"Marchiato",                        "achievement_qualcuno_che_ti_faccia_sentire_importante"},// TRMAR first gained: justice choices, event and follow-up outcomes
  {"Meme",                             "achievement_non__facile_essere_un_meme"},               // TRMEM gained or raised: political choices, follow-up outcomes
  {"Oratore",                          "achievement_alito_fresco"},                             // TRORA first gained: a rally that succeeds (drawn reactions)
  {"Sopravvissuto",                    "achievement_il_redivivo"},                              // TRSOP first gained: follow-up outcomes
  {"Spendaccione",                     "achievement_chi_pi_spende_meno_decide"},                // TRSPE first gained: social choices
  {"Venduto",                          "achievement_ogni_uomo_ha_il_suo_prezzo"},               // TRVEN gained or raised: social choices
  {"achievement_the_illuminated_road", "achievement_la_strada_illuminata"},                     // TRINF gained or raised: follow-up outcomes
  {"Movimento",                        "achievement_muoviamoci_insieme"},                       // the movement founded: decisions
  {"da oggi comando io",               "achievement_da_oggi_comando_io"},                       // the party joined in EVPOL10: political choices
  {"Disegno",                          "achievement_oggi_disegno_io"},                          // a law passed: EVPOL5's follow-ups, EVPOL15's countdown
  {"AmbInfluencer",                    "achievement_pensiero_collettivo"},                      // the influencer ambition taken: ambitions
  {"AmbPolitico",                      "achievement_grande_potere_grande_responsabilit"},       // the political ambition taken: ambitions
  {"WinInfluencer",                    "achievement_star_del_pianeta"},                         // the influencer ending won: countdowns
  {"WinPolitico",                      "achievement_la_giusta_politica"},                       // the political ending won: countdowns
};
// clang-format on

inline constexpr std::string_view kLeaderboard = "leaderboard_giorni_per_cambiare";

}  // namespace risveglio
