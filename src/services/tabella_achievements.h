// Every achievement key the game reports, and the service entry it unlocks.
#pragma once

#include <string_view>

namespace risveglio {

struct VoceAchievement {
  std::string_view chiave;
  std::string_view costante;  // the entry's name in Achievements
};

inline constexpr VoceAchievement kAchievements[] = {
    {"Novizio", "achievement_il_novizio"},
    {"Anno", "achievement_un_anno_di_salvezza"},
    {"Loose", "achievement_il_demone_della_natura"},
    {"il milione verde", "achievement_il_milione_verde"},
    {"Mandato100", "achievement_mandato_completo"},
    {"Elementi", "achievement_amico_degli_elementi"},
    {"IndustriaMax", "achievement_la_valle_verde"},
    {"Terra0", "achievement_terra_arida"},
    {"Acqua0", "achievement_acqua_putrida"},
    {"Aria0", "achievement_aria_infuocata"},
    {"Politicante", "achievement_un_cuore_civico"},
    {"Amico", "achievement_chi_trova_un_amico"},
    {"Beone", "achievement_una_bottiglia_di_troppo"},
    {"Complottista", "achievement_shhh__loro_ci_ascoltano"},
    {"Corruzione", "achievement_chi__senza_peccato_forse__povero"},
    {"Vandalo", "achievement_quella_vetrina_non_mi_piaceva"},
    {"Marchiato", "achievement_qualcuno_che_ti_faccia_sentire_importante"},
    {"Meme", "achievement_non__facile_essere_un_meme"},
    {"Oratore", "achievement_alito_fresco"},
    {"Sopravvissuto", "achievement_il_redivivo"},
    {"Spendaccione", "achievement_chi_pi_spende_meno_decide"},
    {"Venduto", "achievement_ogni_uomo_ha_il_suo_prezzo"},
    {"achievement_the_illuminated_road", "achievement_la_strada_illuminata"},
    {"Movimento", "achievement_muoviamoci_insieme"},
    {"da oggi comando io", "achievement_da_oggi_comando_io"},
    {"Disegno", "achievement_oggi_disegno_io"},
    {"AmbInfluencer", "achievement_pensiero_collettivo"},
    {"AmbPolitico", "achievement_grande_potere_grande_responsabilit"},
    {"WinInfluencer", "achievement_star_del_pianeta"},
    {"WinPolitico", "achievement_la_giusta_politica"},
};

inline constexpr std::string_view kLeaderboard = "leaderboard_giorni_per_cambiare";

}  // namespace risveglio
