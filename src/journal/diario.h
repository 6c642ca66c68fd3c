// Diario: the game's journal. It keeps one entry per event opened, answer and decision, each
// with what it changed until the clock ran again, and per trait gained or lost, ambition,
// achievement and ending; and the world sampled every game day (Storia). Memory is bounded:
// the last entries in full, the older ones only counted, the turning points of the whole game
// kept apart. It is saved beside the game, at the same moments, under keys of its own.
// It changes nothing the rules decide.
#pragma once

#include <array>
#include <bitset>
#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "core/testimone.h"
#include "journal/campi_diario.h"
#include "journal/storia.h"
#include "journal/voce.h"
#include "platform/component.h"
#include "services/tabella_achievements.h"

namespace risveglio {

class Diario final : public platform::Component,
                     public Testimone,
                     public platform::Registered<Diario> {
 public:
  static constexpr std::size_t kVoci = 300;  // entries kept in full
  static constexpr std::size_t kSvolte = 5;  // turning points of the whole game
  static constexpr std::string_view kChiaveVoci = "Diario", kChiaveStoria = "DiarioStoria";

  // The journal of the loaded game scene, if it has one.
  static Diario* Attuale() { return Registered<Diario>::instance; }

  void Awake() override {
    Registered<Testimone>::Register();
    Registered<Diario>::Register();
  }
  void Start() override;  // reads the saved journal, then samples the day the game is at

  void Aperto(const Eventi& ev, std::string_view codice) override;
  void Risposta(const Eventi& ev, int scelta) override;
  void Seguito(std::string_view contesto, std::string_view testi) override;
  void Decisione(const Eventi& ev, std::string_view codice) override;
  void Rifiutata(const Eventi& ev) override;
  void Video(const Eventi& ev, std::string_view valuta) override;
  void PrimaDeiLimiti(const Eventi& ev) override;
  void DopoILimiti(const Eventi& ev) override;
  void Tratto(const Eventi& ev, std::string_view codice, bool preso) override;
  void Ambizione(const Eventi& ev, std::string_view codice) override;
  void Traguardo(std::size_t riga) override;
  void Giorno(const Eventi& ev) override;
  void Fine(const Eventi& ev) override;
  void SalvaVoci(platform::SettingsStore& store, std::string_view chiave) override;
  void SalvaStoria(platform::SettingsStore& store, std::string_view chiave) override;
  // Closes the presses under way once the clock runs again (or the game is over).
  void Assesta(const Eventi& ev) override;

  // The entries kept in full, oldest first, and how many were ever written: the entry
  // voci()[i] is number numero() - voci().size() + i.
  const std::deque<Voce>& voci() const { return voci_; }
  long long numero() const { return numero_; }
  // Entries no longer kept in full, by kind.
  const std::array<long long, kNomiGeneri.size()>& riassunto() const { return riassunto_; }
  // The answers, decisions and drawn outcomes that moved the world most, each once, most first.
  const std::vector<Voce>& svolte() const { return svolte_; }
  // The achievements of this game, as rows of kAchievements.
  const std::bitset<std::size(kAchievements)>& traguardi() const { return traguardi_; }
  const Storia& storia() const { return storia_; }

  // The saved forms; a text that is not a whole journal of this version reads as an empty one.
  void Scrivi(std::string& testo) const;  // appends
  bool Leggi(std::string_view testo);
  void Svuota();

 private:
  struct Aperta {
    long long numero;
    Istantanea prima;
  };
  bool LeggiTutto(std::string_view testo);
  Voce& Nuova(Genere genere, int giorno, std::string_view codice, int scelta = 0);
  void Misura(const Eventi& ev, bool soloEventi);
  void Chiudi(Voce& voce, const Istantanea& prima, const Istantanea& dopo);
  Voce* Cerca(long long numero);
  bool Aperte() const { return !aperti_eventi_.empty() || !aperte_.empty(); }
  void ConsideraSvolta(const Voce& voce);
  bool InCorso(long long numero) const;

  std::deque<Voce> voci_;
  long long numero_ = 0;
  std::array<long long, kNomiGeneri.size()> riassunto_{};
  std::vector<Voce> svolte_;
  std::bitset<std::size(kAchievements)> traguardi_;
  // The presses under way, oldest first: the events opened, which an answer measures, apart
  // from the answers and decisions, which wait for the clock; so an answer looks at its own
  // event only, however many presses a held clock has gathered.
  std::vector<Aperta> aperti_eventi_;
  std::deque<Aperta> aperte_;
  // The follow-up window last opened, and the key of its texts.
  std::string seguito_, testi_seguito_;
  Storia storia_;
  Istantanea prima_dei_limiti_{};
  bool video_ = false;  // a video's reward is under way
  // The saved lines of the first `scritte_` entries, none of them still under way: a save
  // writes only the entries that are new since the last one.
  mutable std::string righe_;
  mutable std::deque<std::size_t> lunghezze_;
  mutable std::size_t scritte_ = 0;
  // The turning points' lines, written again only when they change.
  mutable std::string righe_svolte_;
  mutable bool svolte_scritte_ = false;
  bool cambiato_ = true;  // since the last save
  std::string salvato_;   // reused from one save to the next
};

}  // namespace risveglio
