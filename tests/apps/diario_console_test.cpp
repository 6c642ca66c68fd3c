// The journal as the console shows it: a scripted game whose journal holds exactly the events,
// answers and decisions that happened, each with the change of the statistics the console read
// before the press and once the clock ran again; kept across a save and a continue; a damaged
// or oversized journal loads as an empty one and the game plays on.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "apps/console/console.h"
#include "apps/sim/json_value.h"
#include "core/eventi.h"
#include "engine/file_store.h"
#include "game/diario_json.h"
#include "journal/campi_diario.h"

namespace risveglio {
namespace {

using sim::Value;

Value Json(const std::string& text) {
  std::string error;
  auto value = Value::Parse(text, &error);
  EXPECT_TRUE(value) << error << " in " << text;
  return value ? *value : Value();
}

bool Visibile(console::Console& c, std::string_view finestra) {
  return c.Execute("widget " + std::string(finestra)).find("\"active\":true") != std::string::npos;
}

using Stato = std::map<std::string, double>;

// Every recorded field, as `get` answers it.
Stato Leggi(console::Console& c) {
  Stato stato;
  for (const CampoDiario& campo : kCampiDiario) {
    const Value valore = Json(c.Execute("get " + std::string(campo.nome)));
    stato[std::string(campo.nome)] = valore.flag() ? (*valore.flag() ? 1 : 0) : valore.NumberOr(0);
  }
  return stato;
}

// What the script pressed, and what it saw change until the clock ran again.
struct Premuto {
  std::string kind, code;
  int choice;
  Stato prima;
  Stato effetti;
};

class DiarioConsole : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* riga : {"seed 5", "store set LINGUA string ITA", "store set sesso int 15",
                             "store set Difficolta int 2", "load 1"})
      ASSERT_EQ(c.Execute(riga), "ok") << riga;
  }

  int Giorno() { return std::stoi(c.Execute("get GiornoDiGioco")); }

  // Plays `giorni` days forcing the draws in turn, answering every window with the first
  // button (the single window with "OK") and taking a decision on every free week.
  void Gioca(int giorni) {
    // A night out (drawn reaction), a question, a catastrophe, a political affair, news, ...
    constexpr int kTiri[] = {8, 15, 32, 10, 30, 2, 28, 16, 47, 33, 29, 56};
    constexpr const char* kDecisioni[] = {"DEBAR", "DEVER", "DELIV", "DEPOS", "DECOM", "DEINQ"};
    const int fine = Giorno() + giorni;
    while (Giorno() < fine && c.Execute("get GameOver") != "true") {
      if (c.Execute("get ore") == "600")
        c.Execute("roll " + std::to_string(kTiri[tiri_++ % std::size(kTiri)]));
      ASSERT_EQ(c.Execute("frame"), "ok");
      Rispondi();
      if (c.Execute("get ore2") == "50" && SettimanaLibera()) {
        const std::string codice = kDecisioni[decisioni_++ % std::size(kDecisioni)];
        Premi("decision", codice, 0, "press Decisione " + codice);
        Rispondi();
      }
    }
  }

  bool SettimanaLibera() {
    return c.Execute("get BarraAltaScript.dataAttuale") >= c.Execute("get DataSettimanaProssima");
  }

  // Answers whatever is on screen until the clock runs again, then measures every press.
  void Rispondi() {
    for (;;) {
      if (Visibile(c, "Eventi.Evento"))
        Premi("answer", *Json(c.Execute("get EventoAttivo")).text(), 1, "press Scelta1");
      else if (Visibile(c, "Eventi.EventoSingolo"))
        ASSERT_EQ(c.Execute("press SceltaSola"), "ok");
      else if (c.Execute("get Pausa") == "true")
        ASSERT_EQ(c.Execute("press PausaStart"), "ok");
      else
        break;
    }
    if (aperti_ == 0) return;
    const Stato dopo = Leggi(c);
    for (std::size_t i = premuti_.size() - aperti_; i < premuti_.size(); ++i)
      for (const auto& [nome, valore] : dopo)
        if (valore != premuti_[i].prima.at(nome))
          premuti_[i].effetti[nome] = valore - premuti_[i].prima.at(nome);
    aperti_ = 0;
  }

  void Premi(const std::string& kind, const std::string& code, int choice,
             const std::string& comando) {
    premuti_.push_back({kind, code, choice, Leggi(c), {}});
    ++aperti_;
    ASSERT_EQ(c.Execute(comando), "ok");
  }

  // The game scene again after the title menu's buttons, once it has loaded.
  void AllaScenaDiGioco() {
    for (int frame = 0; frame < 3600 && c.Execute("get GiornoDiGioco").rfind("error", 0) == 0;
         ++frame)
      ASSERT_EQ(c.Execute("frame"), "ok");
  }

  console::Console c;
  std::vector<Premuto> premuti_;
  std::size_t aperti_ = 0, tiri_ = 0, decisioni_ = 0;
};

TEST_F(DiarioConsole, HoldsTheEventsAnswersAndDecisionsWithWhatTheyChanged) {
  c.Execute("log");
  Gioca(90);
  ASSERT_EQ(c.Execute("get GameOver"), "false");

  const Value voci = Json(c.Execute("journal"));
  std::vector<std::string> aperti;
  std::vector<const Value*> risposte;
  for (const Value& voce : *voci.array()) {
    const std::string kind = *voce.Find("kind")->text();
    if (kind == "event") aperti.push_back(*voce.Find("code")->text());
    if (kind == "answer" || kind == "decision") risposte.push_back(&voce);
  }
  // Every event the log saw opened, in order.
  std::vector<std::string> registro;
  const Value righe = Json(c.Execute("log"));
  for (const Value& riga : *righe.array())
    if (riga.text()->rfind("EV", 0) == 0) registro.push_back(*riga.text());
  EXPECT_EQ(aperti, registro);
  EXPECT_GE(aperti.size(), 10u);

  ASSERT_EQ(risposte.size(), premuti_.size() - aperti_);
  int conEffetti = 0;
  for (std::size_t i = 0; i < risposte.size(); ++i) {
    const Value& voce = *risposte[i];
    const Premuto& premuto = premuti_[i];
    SCOPED_TRACE(premuto.kind + " " + premuto.code);
    EXPECT_EQ(*voce.Find("kind")->text(), premuto.kind);
    EXPECT_EQ(*voce.Find("code")->text(), premuto.code);
    EXPECT_EQ(voce.Find("choice") ? voce.Find("choice")->NumberOr(0) : 0, premuto.choice);
    const Value::Object& effetti = *voce.Find("effects")->object();
    std::map<std::string, double> scritti;
    for (const auto& [nome, valore] : effetti) scritti[nome] = valore.NumberOr(0);
    ASSERT_EQ(scritti.size(), premuto.effetti.size());
    for (const auto& [nome, valore] : premuto.effetti) {
      ASSERT_TRUE(scritti.count(nome)) << nome;
      EXPECT_NEAR(scritti[nome], valore, 1e-4 * std::max(1.0, std::fabs(valore))) << nome;
    }
    conEffetti += !effetti.empty();
  }
  EXPECT_GE(conEffetti, 5);

  // One sample a day, from the first.
  const Value storia = Json(c.Execute("history"));
  const Value::Array& giorni = *storia.Find("day")->array();
  ASSERT_EQ(giorni.size(), 91u);
  for (std::size_t giorno = 0; giorno < giorni.size(); ++giorno)
    EXPECT_EQ(giorni[giorno].NumberOr(-1), double(giorno));
  for (std::string_view serie : kSerieStoria)
    EXPECT_EQ(storia.Find(serie)->array()->size(), giorni.size()) << serie;
}

// The page reads the same entries with their texts, in the language the game has now.
TEST_F(DiarioConsole, TellsTheEntriesInTheLanguageOfTheGameNow) {
  Gioca(30);
  const auto racconto = [&] {
    return Json(DiarioRaccontato(*Diario::Attuale(), *Eventi::instance));
  };
  const Value italiano = racconto();
  ASSERT_EQ(c.Execute("set lingua ENG"), "ok");
  const Value inglese = racconto();
  const Value::Array& voci = *italiano.Find("entries")->array();
  ASSERT_EQ(voci.size(), Json(c.Execute("journal")).array()->size());
  int risposte = 0;
  for (std::size_t i = 0; i < voci.size(); ++i) {
    if (*voci[i].Find("kind")->text() != "answer") continue;
    const std::string testo = "text DiscorsiTraduzione " + *voci[i].Find("window")->text();
    const std::string scelta = "_" + std::to_string(int(voci[i].Find("choice")->NumberOr(0)));
    ASSERT_EQ(c.Execute("set lingua ITA"), "ok");
    EXPECT_EQ(Json(c.Execute(testo + scelta)).Write(), voci[i].Find("answer")->Write());
    ASSERT_EQ(c.Execute("set lingua ENG"), "ok");
    EXPECT_EQ(Json(c.Execute(testo + "_T")).Write(),
              inglese.Find("entries")->array()->at(i).Find("title")->Write());
    // A drawn outcome's buttons show reactions, not texts of their own.
    risposte += !voci[i].Find("answer")->text()->empty();
  }
  EXPECT_GE(risposte, 3);
  EXPECT_EQ(italiano.Find("history")->Write(), Json(c.Execute("history")).Write());
  // The entries and the turning points (kept heaviest first) are told in day order.
  for (const char* lista : {"entries", "turningPoints"}) {
    const Value::Array& dette = *italiano.Find(lista)->array();
    EXPECT_GE(dette.size(), 3u) << lista;
    for (std::size_t i = 1; i < dette.size(); ++i)
      EXPECT_LE(dette[i - 1].Find("day")->NumberOr(0), dette[i].Find("day")->NumberOr(0)) << lista;
  }
}

TEST_F(DiarioConsole, AnswersTheLastEntriesAndRefusesWhatItCannotRead) {
  Gioca(30);
  const Value tutte = Json(c.Execute("journal"));
  ASSERT_GE(tutte.array()->size(), 3u);
  const Value ultime = Json(c.Execute("journal 2"));
  ASSERT_EQ(ultime.array()->size(), 2u);
  EXPECT_EQ(ultime.array()->back().Write(), tutte.array()->back().Write());
  EXPECT_EQ(c.Execute("journal 0"), "[]");
  EXPECT_EQ(Json(c.Execute("journal 100000")).array()->size(), tutte.array()->size());
  for (const char* riga : {"journal -1", "journal due", "history 3"})
    EXPECT_THAT(c.Execute(riga), ::testing::StartsWith("error: ")) << riga;
  ASSERT_EQ(c.Execute("load 0"), "ok");
  EXPECT_THAT(c.Execute("journal"), ::testing::StartsWith("error: "));
  EXPECT_THAT(c.Execute("history"), ::testing::StartsWith("error: "));
}

TEST_F(DiarioConsole, IsKeptAcrossASaveAndAContinueAndClearedByANewGame) {
  Gioca(40);
  ASSERT_EQ(c.Execute("press GameManager.Menu"), "ok");
  ASSERT_EQ(c.Execute("load 1"), "ok");
  const std::string voci = c.Execute("journal"), storia = c.Execute("history");
  ASSERT_NE(voci, "[]");
  ASSERT_EQ(c.Execute("press GameManager.Menu"), "ok");
  ASSERT_EQ(c.Execute("press InizioPartita.Continua"), "ok");
  AllaScenaDiGioco();
  EXPECT_EQ(c.Execute("journal"), voci);
  EXPECT_EQ(c.Execute("history"), storia);
  EXPECT_THAT(c.Execute("store get Diario"), ::testing::StartsWith("\"risveglio-diario 2\\n"));

  ASSERT_EQ(c.Execute("press GameManager.Menu"), "ok");
  for (const char* riga : {"press InizioPartita.NuovoGioco", "press AvanzamentoAMenu 15",
                           "press InizioPartita.NuovoGiocoFacile"})
    ASSERT_EQ(c.Execute(riga), "ok") << riga;
  AllaScenaDiGioco();
  ASSERT_EQ(c.Execute("get GiornoDiGioco"), "0");
  EXPECT_EQ(c.Execute("journal"), "[]");
  EXPECT_EQ(Json(c.Execute("history")).Find("day")->array()->size(), 1u);
}

// On a save file, from one run of the console to the next: the journal's long texts are
// within what a save line may carry.
TEST(DiarioSalvato, IsKeptInTheSaveFileFromOneRunToTheNext) {
  const std::string path =
      ::testing::TempDir() + "risveglio-diario-" + std::to_string(::getpid()) + ".save";
  std::string voci, storia;
  {
    engine::FileStore store(path);
    console::Console c(store);
    for (const char* riga : {"seed 2", "store set LINGUA string ITA", "store set sesso int 5",
                             "store set Difficolta int 1", "load 1"})
      ASSERT_EQ(c.Execute(riga), "ok") << riga;
    // Some two hundred days, answering every window, so that the texts run long.
    for (int frame = 0; frame < 20000; ++frame) {
      ASSERT_EQ(c.Execute("frame"), "ok");
      if (Visibile(c, "Eventi.Evento")) c.Execute("press Scelta2");
      if (Visibile(c, "Eventi.EventoSingolo")) c.Execute("press SceltaSola");
      if (c.Execute("get Pausa") == "true") c.Execute("press PausaStart");
    }
    ASSERT_EQ(c.Execute("press GameManager.Menu"), "ok");
    ASSERT_EQ(c.Execute("load 1"), "ok");
    voci = c.Execute("journal");
    storia = c.Execute("history");
    ASSERT_GT(c.Execute("store get DiarioStoria").size(), 4096u);
  }
  engine::FileStore store(path);
  console::Console c(store);
  ASSERT_EQ(c.Execute("load 1"), "ok");
  EXPECT_EQ(c.Execute("journal"), voci);
  EXPECT_EQ(c.Execute("history"), storia);
  // One sample a day, from day 0 to the day saved.
  EXPECT_EQ(Json(storia).Find("day")->array()->size(),
            std::stoul(c.Execute("get GiornoDiGioco")) + 1);
  std::filesystem::remove(path);
}

TEST_F(DiarioConsole, ADamagedOrOversizedJournalLoadsEmptyAndTheGamePlaysOn) {
  Gioca(40);
  ASSERT_EQ(c.Execute("press GameManager.Menu"), "ok");
  platform::SettingsStore& store = c.partita().store();
  const std::string voci = store.GetString("Diario"), storia = store.GetString("DiarioStoria");
  const auto senzaFine = [](const std::string& testo) {
    return testo.substr(0, testo.rfind("end"));
  };
  struct Danno {
    std::string voci, storia;
  };
  const Danno danni[] = {
      {"garbage", "garbage"},
      {voci.substr(0, voci.size() / 2), storia.substr(0, storia.size() / 2)},
      {"risveglio-diario 9" + voci.substr(voci.find('\n')),
       "risveglio-storia 9" + storia.substr(storia.find(' ', 17))},
      {senzaFine(voci) + "voce answer 3 EVSOC3 1 - EVSOC3 nessuno=4\nend 999\n",
       senzaFine(storia) + "41 1 2 3 4 5 6 7\nend 999\n"},
      {voci + std::string(600 * 1024, 'x'), storia + std::string(600 * 1024, 'x')},
  };
  for (const Danno& danno : danni) {
    SCOPED_TRACE(danno.voci.substr(0, 40));
    store.SetString("Diario", danno.voci);
    store.SetString("DiarioStoria", danno.storia);
    store.SetInt("GIORNO", 40);
    ASSERT_EQ(c.Execute("load 1"), "ok");
    EXPECT_EQ(c.Execute("journal"), "[]");
    EXPECT_EQ(Json(c.Execute("history")).Find("day")->array()->size(), 1u);
    EXPECT_EQ(Giorno(), 40);
    Gioca(12);
    EXPECT_EQ(Giorno(), 52);
    EXPECT_NE(c.Execute("journal"), "[]");
  }
}

}  // namespace
}  // namespace risveglio
