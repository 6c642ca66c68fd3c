// Eventi: the state of the running game and the centre of its rules. It owns the world state,
// runs the clock, opens events and decisions and resolves their choices, and looks texts up.
// Every other component reads and writes the world state through Eventi::instance.
//
// Index of the operations, by file:
//   core/eventi.cpp          start values, bounds, info pop-ups, pause; Sblocca, InviaGiorni
//                            (to the online game service, through core/traguardi.h)
//   core/caricamento.cpp     the scene's start: the load of the saved game (table:
//                            core/partita_salvata.cpp), then the interface captions in its
//                            language (through core/interfaccia_in_lingua.h)
//   core/orologio.cpp        the frame tick (days, event block, industry, planet; the music
//                            status and the planet's looks, through core/musica.h and
//                            core/vista_pianeta.h)
//   core/estrazione.cpp      the draw table of the event block (what it draws opens through
//                            core/apertura_eventi.h: events/archivio.cpp)
//   text/ (via core/testi.cpp) Dizionario, DiscorsiTraduzione, ScelteTraduzione (the sex
//                            forms follow the portrait, through core/ritratto.h)
//   events/finestre.cpp      SceltaEvento, RandomEvento (the event window)
//   events/archivio.cpp      Archivio, ArchivioGiorniVuoti, ImparaInquinamento (table: catalogo.h)
//   events/scelte.cpp        Scelta1, Scelta2, Scelta3 (tables: events/risoluzione.h)
//   events/effetti_random.cpp EffettiRandom (tables: events/risoluzione.h)
//   events/finestra_singola.cpp FinalCountdown, EffettiRandomScelta, SceltaSola (the
//                            single-choice window; rules: events/countdown*.cpp)
//   events/decisioni.cpp     Decisione (the ambitions: character/ambizioni.cpp)
//   core/ricompense.cpp      CacciaISoldi (the rewards of videos and of earning decisions)
// The world state stays below every component that reads it: it reaches the components above
// core only through interfaces core owns, which those components implement (core/traguardi.h,
// core/musica.h, core/vista_pianeta.h, core/ritratto.h, core/interfaccia_in_lingua.h,
// core/testimone.h; the saved game's core/dettaglio_grafico.h), and through the catalogue that
// the scene wires in (core/apertura_eventi.h). The event windows and choices, defined in
// events/, are the rules' own; core never calls them, so it links without them.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/tipo_popup.h"
#include "platform/component.h"
#include "platform/widgets.h"

namespace platform {
class Template;
}
namespace text {
enum class Tabella;
}

namespace risveglio {

class AperturaEventi;

class Eventi : public platform::Component, public platform::Registered<Eventi> {
 public:
  // Statistics.
  float aria = 0, acqua = 0, terra = 0;
  float compinq = 0, comppol = 0;
  float followers = 0, fazione = 0, sponsor = 0, bolla = 0;
  float industrieEnergia = 30;
  float denaro = 2000;
  float Toxic = 0;
  // Toxicity never goes above this, and at this the game is lost.
  static constexpr float kToxicMassima = 100;
  // The political competence from which the clock makes the player a politician.
  static constexpr float kComppolPoliticante = 50;
  float carriera_politica = 1;

  // Ambitions, career and status flags, with the int mirrors the save uses.
  bool AMINF = false, AMPOL = false, MOV = false, CORTEO = false, GOVERNO = false, PRO = false,
       CONTRO = false, PROCESSO = false;
  int aminf = 0, ampol = 0, mov = 0, CorteoInt = 0, GovernoInt = 0, ProInt = 0, ControInt = 0,
      ProcessoInt = 0;
  int mandato = 0;
  std::string partito;

  // Trait counters.
  int TRORA = 0, TRFOT = 0, TRPRO = 0, TRANI = 0, TRINF = 0, TRSOP = 0, TRCOM = 0, TRVEN = 0,
      TRMEM = 0, TRSPE = 0, TRBAN = 0, TRBEO = 0, TRINDAC = 0, TRINDAV = 0, TRVIT = 0, TRMAR = 0,
      TREST = 0, TRPOL = 0;

  // Calendar and game time.
  int GiornoDiGioco = 0;
  std::string DataSettimanaProssima;
  std::string annoincorso, annopassato;

  // Clock.
  int ore2 = 0, ore = 0, ore4 = 0, ore3 = 0;
  int livelloIndustria = 2;
  float bollaprima = 0;

  // Game state.
  bool GameOver = false, Pausa = false, stop = false;
  int Difficult = 1;
  std::string lingua = "ITA";
  int MusicaStatus = 0;
  bool BloccoElementi = false, BloccoIndustrie = false, BloccoTerra = false, BloccoAria = false,
       BloccoAcqua = false, Bloccomandato = false;

  // Events.
  std::string EventoAttivo;
  int trattoRandom = 0;
  std::array<std::string, 10> Esclamazioni = {"OK", "OK", "OK", "OK", "OK",
                                              "OK", "OK", "OK", "OK", "OK"};
  std::vector<std::string> amici = {"Corvin", "Teodoro", "Osric", "Silvano", "Ruggero", "Ansgar"};
  std::string amico = "Osric";

  // The info pop-up last requested, and its kind (TipoPopup's value).
  std::string Information;
  int Positivation = 1;

  // Interface, wired by the scene.
  platform::Object* MenuFinale = nullptr;
  platform::Button* btn_pausa = nullptr;
  platform::Object* TxtPausa = nullptr;
  platform::Image* Evento = nullptr;
  platform::Label *TitoloMultiplo = nullptr, *DescrizioneMultipla = nullptr,
                  *TestoScelta1 = nullptr, *TestoScelta2 = nullptr, *TestoScelta3 = nullptr;
  platform::Image* EventoSingolo = nullptr;
  platform::Label *TitoloUnico = nullptr, *DescrizioneUnica = nullptr, *TestoSceltaUnica = nullptr;
  platform::Button* Ambizione = nullptr;
  platform::Object* SchedaAmbizione = nullptr;
  platform::Template* informazioni = nullptr;
  // What opens the event block's draw: the catalogue.
  const AperturaEventi* apertura = nullptr;

  // Pictures of the scene, by name.
  static constexpr std::string_view PlaySprite = "PlaySprite", PausaSprite = "PausaSprite";
  static constexpr std::string_view AMBPOLITICO = "AMBPOLITICO", AMBINFLUENCER = "AMBINFLUENCER";
  static constexpr std::string_view SfondoBar = "SfondoBar", SfondoPolitica = "SfondoPolitica",
                                    SfondoSocial = "SfondoSocial", SfondoTV = "SfondoTV",
                                    SfondoIniziativa = "SfondoIniziativa",
                                    SfondoCatastrofe = "SfondoCatastrofe",
                                    SfondoEsito = "SfondoEsito", sfondoMafia = "sfondoMafia",
                                    SfondoGiustizia = "SfondoGiustizia",
                                    SfondoNotizie = "SfondoNotizie",
                                    SfondoSponsor = "SfondoSponsor",
                                    SfondoCompetenza = "SfondoCompetenza";

  void Awake() override { Register(); }
  void Start() override;   // reads the saved game
  void Update() override;  // the frame tick
  void Describe(platform::Fields& fields) override;

  // World state.
  void LimiteInt();
  void CreaInformazioni(std::string_view testo, TipoPopup positivo);
  void PausaStart();

  // Texts in the current language, agreeing with the portrait's sex; a key the table lacks
  // gives the empty text.
  std::string Testo(text::Tabella tabella, std::string_view chiave) const;
  std::string Dizionario(std::string_view parola) const;
  std::string DiscorsiTraduzione(std::string_view testo) const;
  std::string ScelteTraduzione(std::string_view testo) const;

  // Events.
  void Archivio(std::string_view codice);
  void ArchivioGiorniVuoti();
  void ImparaInquinamento();

  // The event window (three choices) and the single-choice window.
  void SceltaEvento(std::string_view titolo, std::string_view descrizione, std::string_view scelta1,
                    std::string_view scelta2, std::string_view scelta3, std::string_view sfondo);
  void RandomEvento(std::string_view titolo, std::string_view descrizione, std::string_view scelta1,
                    int prob1, std::string_view scelta2, int prob2, std::string_view scelta3,
                    std::string_view sfondo);
  void EffettiRandom(int randomico);
  void SceltaSola();
  void FinalCountdown(std::string_view titolo, std::string_view descrizione,
                      std::string_view scelta1, std::string_view scelta2, std::string_view scelta3,
                      std::string_view sfondo);
  void EffettiRandomScelta(std::string_view titolo, std::string_view codice,
                           std::string_view sfondo);

  // The buttons of the event window.
  void Scelta1();
  void Scelta2();
  void Scelta3();

  // The player's decision of the week, by its code ("DEBAR", "AMINF", ...).
  void Decisione(std::string_view codice);

  // Rewards: "soldi", "followers" or "sponsor"; any other kind pays nothing.
  void CacciaISoldi(std::string_view valuta);

  // Achievements and the leaderboard: an achievement's key, and the days lasted.
  void Sblocca(std::string_view chiave);
  void InviaGiorni();

 private:
  void AvanzaGiorno();
  void FineGioco();
  void BloccoEventi();
  void BloccoIndustria();
  void BloccoPianeta();
  void EstraiEvento();
  void Risolvi(int scelta);
  // An event title after the day prefix: "Giorno n. 12 Serata in compagnia".
  std::string TitoloDelGiorno(std::string_view titolo) const;
  void MostraPausa(bool mostrata) {
    if (TxtPausa && int(mostrata) != pausaMostrata_) [[unlikely]] {
      pausaMostrata_ = mostrata;
      TxtPausa->SetActive(mostrata);
    }
  }

  float tossicitaDelPianeta_ = -1;  // what the planet was last told; never a toxicity
  int pausaMostrata_ = -1;          // what TxtPausa was last set to; -1 before the first frame
};

}  // namespace risveglio
