// The captions the game fixes word for word are stored exactly so.
#include <gtest/gtest.h>

#include <string>

#include "interfaccia/didascalie.h"

namespace risveglio {
namespace {

// Holds a table of captions whose wording must not drift, and compares each row with what
// TestoDidascalia returns for its key in Italian and in English. The table is the expected side
// and the lookup is the actual side; no scene is loaded, so widgets play no part here. Mismatches
// are gathered in one string and judged once, after the last row. The long text of the rules of
// play is outside the table: a second test checks only how it begins.
struct DidascaliaFissa {
  // The views own nothing; they point at the string literals of the table, which live as long as
  // the program. The order matters, because rows are filled by position: key, Italian, English. A
  // row written with only two strings still compiles and leaves eng empty, so the English check
  // would then expect an empty caption.
  std::string_view chiave, ita, eng;
};

// Spaces, capitals, accents and line breaks are all part of the expected text: SMOV has a space on
// both sides of its \n, while LinguaMenu.Industrie has one only after it. Keys are case-sensitive
// too, as in Comppol beside compinq. Two keys may carry the same words, as SpiegaDenaro and
// SpiegaSoldi2 do, and each needs its own row because each is looked up by itself. A new row is
// checked in both languages without touching the test, and the order of rows decides only the
// order of the failure report.
constexpr DidascaliaFissa kFisse[] = {
    // Statistics panel.
    {"LinguaInterfaccia.compinq", "Competenza Inquinamento", "Pollution Competence"},
    {"LinguaInterfaccia.Comppol", "Competenza Politica", "Political Competence"},
    {"LinguaInterfaccia.Sfera", "Sfera di conoscenza", "Sphere of knowledge"},
    {"LinguaInterfaccia.industria", "Industria ed energia", "Industry and Energy"},
    {"LinguaInterfaccia.coalizioni", "Politica dominante", "Dominant Policy"},
    {"LinguaInterfaccia.terra", "Terra", "Soil"},
    {"LinguaInterfaccia.acqua", "Acqua", "Water"},
    {"LinguaInterfaccia.aria", "Aria", "Air"},
    {"LinguaInterfaccia.compinqMin", "CAPRA", "GOAT"},
    {"LinguaInterfaccia.compinqMax", "ESPERTO", "EXPERT"},
    {"LinguaInterfaccia.comppolMin", "PLEBEO", "PLEBEIAN"},
    {"LinguaInterfaccia.comppolMax", "POLITICO", "POLITICIAN"},
    {"LinguaInterfaccia.FollowMin", "SOLO", "ALONE"},
    {"LinguaInterfaccia.FollowMax", "POPOLARE", "POPULAR"},
    {"LinguaInterfaccia.SferaMin", "NESSUNO", "NOBODY"},
    {"LinguaInterfaccia.SferaMax", "TUTTI", "EVERYONE"},
    {"LinguaInterfaccia.induMin", "TOSSICO", "TOXIC"},
    {"LinguaInterfaccia.induMax", "RINNOVABILE", "RENEWABLE"},
    {"LinguaInterfaccia.CoalizMin", "CONTRO", "AGAINST"},
    {"LinguaInterfaccia.CoalizMax", "PRO", "FOR"},
    {"LinguaInterfaccia.SponMin", "NESSUNO", "NOBODY"},
    {"LinguaInterfaccia.SponMax", "STELLA", "STAR"},
    // Character panel, trait legend, ambitions panel.
    {"LinguaInterfaccia.Ambizione", "Ambizione", "Ambition"},
    {"LinguaInterfaccia.Tratti", "Tratti", "Traits"},
    {"LinguaInterfaccia.Amico", "Amico per la vita: Eventi loschi",
     "Friends for life: Shady Events"},
    {"LinguaInterfaccia.Beone", "Beone: Eventi al bar", "Drunkard: Events at the bar"},
    {"LinguaInterfaccia.Complottista", "Complottista: Malus sfera di conoscenza",
     "Conspiracy Theorist: Malus sphere of knowledge"},
    {"LinguaInterfaccia.IndagatoC", "Indagato per corruzione: Processo",
     "Under investigation for corruption: Trial"},
    {"LinguaInterfaccia.IndagatoV", "Indagato per vandalismo: Processo",
     "Under investigation for vandalism: Trial"},
    {"LinguaInterfaccia.Influencer", "Influencer: Bonus followers e sblocco ambizione Influencer",
     "Influencer: Bonus followers and Influencer ambition unlock"},
    {"LinguaInterfaccia.Marchiato", "Marchiato: Attento a ciò che apri",
     "Marked: Be careful what you open"},
    {"LinguaInterfaccia.Meme", "Meme: Deriso dalla rete", "Meme: Mocked online"},
    {"LinguaInterfaccia.Oratore", "Oratore: Bonus sfera di conoscenza",
     "Speaker: Bonus sphere of knowledge"},
    {"LinguaInterfaccia.Politicante", "Politicante: sblocco ambizione Politico",
     "Politician: unlock Political ambition"},
    {"LinguaInterfaccia.Sopravvissuto", "Sopravvissuto: Hai dimostrato la pelle dura",
     "Survivor: You've shown a thick skin"},
    {"LinguaInterfaccia.Spendaccione", "Spendaccione: Malus soldi spesi",
     "Spendthrift: Malus money spent"},
    {"LinguaInterfaccia.Venduto", "Venduto: Malus followers persi", "Sold: Malus followers lost"},
    {"LinguaInterfaccia.Ambizione_titolo", "AMBIZIONI", "AMBITIONS"},
    {"LinguaInterfaccia.RequisitoInfluencer", "Richiesto:", "Requirement:"},
    {"LinguaInterfaccia.Requisito_politicante", "Richiesto:", "Requirement:"},
    // Decisions panel.
    {"LinguaInterfaccia.DEBAR", "Al bar con gli amici", "At the bar with friends"},
    {"LinguaInterfaccia.DECOM", "Tieni un comizio", "Hold a meeting"},
    {"LinguaInterfaccia.DECOR", "Organizza un corteo", "Organize a procession"},
    {"LinguaInterfaccia.DEMOV", "Forma un movimento", "Form a movement"},
    {"LinguaInterfaccia.DEVER", "Giornata verde", "Green Day"},
    {"LinguaInterfaccia.DENO", "Non premere", "Don't press"},
    {"LinguaInterfaccia.DELEG", "Legge sull'inquinamento", "Anti-pollution law"},
    {"LinguaInterfaccia.DEINQ", "Impara sull'inquinamento", "Learn about pollution"},
    {"LinguaInterfaccia.DESOC", "Guadagna followers", "Earn followers"},
    {"LinguaInterfaccia.DELIV", "LIVE social", "LIVE social"},
    {"LinguaInterfaccia.DELAV", "Guadagna soldi", "Earn money"},
    {"LinguaInterfaccia.DESPO", "Aumenta sponsor", "Gain sponsors"},
    {"LinguaInterfaccia.SMOV", "$ -5000 \n Comp. Pol > 30", "$ -5000 \n Polit. comp. > 30"},
    {"LinguaInterfaccia.SGOV", "Se al governo", "If in government"},
    {"LinguaInterfaccia.TraduzioneOccasionale.comppol", "Competenza politica",
     "Political competence"},
    // Help texts and details menu.
    {"LinguaInterfaccia.SpiegStat", "Statistiche: mostrano il tuo andamento",
     "Statistics: they show your progress"},
    {"LinguaInterfaccia.SpiegaTratti", "Tratti: danno bonus/malus e scatenano eventi",
     "Traits: they give bonuses or maluses and trigger events"},
    {"LinguaInterfaccia.SpiegaAmb", "Ambizioni: Devi sceglierne una per vincere il gioco",
     "Ambitions: You must choose at least one to win the game"},
    {"LinguaInterfaccia.SpiegaStatus", "Status: condizione del pianeta",
     "Status: the planet's condition"},
    {"LinguaInterfaccia.SpiegaRitratto", "Ritratto: questo sei tu, cambierà in base ai tratti",
     "Portrait: this is you; it changes with your traits"},
    {"LinguaInterfaccia.SpiegaDenaro", "I tuoi soldi, li guadagni con i video o eventi",
     "Your money: earn it with videos or events"},
    {"LinguaInterfaccia.SpiegaSoldi2", "I tuoi soldi, li guadagni con i video o eventi",
     "Your money: earn it with videos or events"},
    {"LinguaInterfaccia.SpiegaTempo", "Il tempo che scorre, puoi fermarlo",
     "Time passing: you can pause it"},
    {"LinguaInterfaccia.SpiegaTempo2", "Il tempo che scorre, puoi fermarlo",
     "Time passing: you can pause it"},
    {"LinguaInterfaccia.SpiegaIndustrie", "Status industrie", "Industry status"},
    {"LinguaInterfaccia.SpiegaIndustria2", "Status industrie", "Industry status"},
    {"LinguaInterfaccia.SpiegaLavoro", "Guardi video per soldi", "Watch videos for money"},
    {"LinguaInterfaccia.SpiegaFollowers", "Guardi video per followers",
     "Watch videos for followers"},
    {"LinguaInterfaccia.Dettagli", "Dettagli", "Details"},
    {"LinguaInterfaccia.bassi", "Bassi", "Low"},
    {"LinguaInterfaccia.medi", "Medi", "Medium"},
    {"LinguaInterfaccia.alti", "Alti", "High"},
    {"LinguaInterfaccia.Esci", "Esci", "Exit"},
    // Title screen.
    {"LinguaMenu.Continua", "CONTINUA", "CONTINUE"},
    {"LinguaMenu.Nuova", "NUOVA", "NEW"},
    {"LinguaMenu.Manuale", "GUIDA", "GUIDE"},
    {"LinguaMenu.Caricamento", "CARICAMENTO", "LOADING"},
    {"LinguaMenu.Denaro", "Denaro, lo puoi guadagnare con eventi o video",
     "Your money: earn it with videos or events"},
    {"LinguaMenu.Calendario", "Giorni di calendario", "Calendar days"},
    {"LinguaMenu.Industrie", "Status industrie:\n cambiano con la sfera di conoscenza",
     "Industry status:\n it changes with the sphere of knowledge"},
    {"LinguaMenu.Statistiche", "Statistiche, tratti e ambizioni",
     "Statistics, traits and ambitions"},
    {"LinguaMenu.Decisioni", "Decisioni e video", "Decisions and videos"},
    {"LinguaMenu.Obiettivi", "Menù e dettagli grafici", "Menu and graphic details"},
    {"LinguaMenu.info", "Per le info specifiche clicca nelle schede",
     "For specific info click on the tabs"},
    {"LinguaMenu.esci", "Esci", "Exit"},
    {"LinguaMenu.Guerra", "Guerra aperta", "Open War"},
    {"LinguaMenu.spiegaRelax", "Solo gli eventi condizionano lo status del pianeta",
     "Only events affect the status of the planet"},
    {"LinguaMenu.spiegaGuerra", "Le industrie condizionano lo status del pianeta",
     "Industries affect the planet's status"},
    {"LinguaMenu.Sesso", "Chi sei?", "Who are you?"},
    {"LinguaMenu.pezzo7", "Partiamo", "Let's go"},
};

// One line per wrong caption, so a failure names every row still to fix.
TEST(DidascalieFisse, AreStoredExactlyAsTheGameQuotesThem) {
  // Stays empty as long as each caption matches, so its emptiness is the test's verdict. An
  // assertion inside the loop would instead print a separate failure block for each wrong caption.
  std::string differenze;
  for (const auto& d : kFisse) {
    // Each row gives two passes, one per language code, with the text expected for that code. Both
    // pairs must have the same type for the braces to form a list: here each is a const char* with
    // a string_view. For the terra row the passes are ITA with "Terra" and ENG with "Soil".
    for (const auto& [lingua, atteso] : {std::pair{"ITA", d.ita}, std::pair{"ENG", d.eng}}) {
      // Kept as a std::string so that it can be joined to the report below with +, which a
      // string_view could not be in C++20 without a conversion like those around d.chiave and
      // atteso.
      const std::string trovato = TestoDidascalia(d.chiave, lingua);
      // The comparison is by content and length, with no trimming or case folding. If the English
      // terra caption were stored as "Terra", the line added would read: LinguaInterfaccia.terra
      // ENG: "Terra" instead of "Soil". The quotes make a stray space at either end visible.
      if (trovato != atteso)
        differenze += "\n  " + std::string(d.chiave) + " " + lingua + ": \"" + trovato +
                      "\" instead of \"" + std::string(atteso) + "\"";
    }
  }
  // The only assertion for the whole table. Each gathered line starts with its own line break, so
  // the list begins below the framework's message instead of running on from it.
  EXPECT_TRUE(differenze.empty()) << differenze;
}

// Only the opening is fixed here, so the body of the rules can be reworded freely without breaking
// this test. The heading counts as matched only if the line break follows it, which keeps it alone
// on the first line.
TEST(DidascalieFisse, TheRulesOfPlayOpenWithTheirHeading) {
  // The Italian heading has a space between the colon and the line break and the English one has
  // not. Making the two alike in the stored text would fail one of these checks.
  EXPECT_TRUE(TestoDidascalia("LinguaMenu.Storia", "ITA").starts_with("COME SI GIOCA: \n"));
  EXPECT_TRUE(TestoDidascalia("LinguaMenu.Storia", "ENG").starts_with("HOW TO PLAY:\n"));
}

}  // namespace
}  // namespace risveglio
