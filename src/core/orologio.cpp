// The frame tick: one game day every 100 running frames; every 600 the save, the event draw,
// the bounds and the sphere of knowledge; every 300 the industry and toxicity; every 200 the
// term of office, the planet state and the element achievements.
#include <algorithm>
#include <iterator>
#include <limits>
#include <string>

#include "core/apertura_eventi.h"
#include "core/barra_alta.h"
#include "core/estrazione.h"
#include "core/eventi.h"
#include "core/game_manager.h"
#include "core/musica.h"
#include "core/numeri.h"
#include "core/statistiche.h"
#include "core/tabella_tratti.h"
#include "core/testimone.h"
#include "core/vista_pianeta.h"
#include "platform/host.h"

namespace risveglio {

namespace {
constexpr int kGiorno = 100, kBloccoEventi = 600, kBloccoIndustria = 300, kBloccoPianeta = 200;
// The days of the two time achievements, the money of the green million and the terms of
// office of their achievement.
constexpr int kGiornoNovizio = 150, kGiornoAnno = 365;
constexpr float kMilioneVerde = 1000000;
constexpr int kMandatiTraguardo = 4;
// Toxicity from which the event block draws no more events, one point short of the end.
constexpr float kToxicSenzaEventi = Eventi::kToxicMassima - 1;

// The industry's level by industry and energy, and what it does to the planet's health every
// 300 frames on hard difficulty: the first row the value does not exceed (a value that is no
// number takes the last).
struct LivelloIndustria {
  float finoA;
  float variazione;
  int livello;
};
constexpr LivelloIndustria kLivelliIndustria[] = {
    {20, -0.5f, 1},                                      // toxic
    {50, -0.05f, 2},                                     // mixed
    {std::numeric_limits<float>::infinity(), +0.5f, 3},  // renewable
};

const LivelloIndustria& LivelloDi(float industrieEnergia) {
  for (const LivelloIndustria& riga : kLivelliIndustria)
    if (industrieEnergia <= riga.finoA) return riga;
  return kLivelliIndustria[std::size(kLivelliIndustria) - 1];
}

// The planet's states, the first that holds taken: the look the planet takes, the health that
// wears away meanwhile, and the tension music. None holding: the planet looks well and the
// music is normal.
struct StatoPianeta {
  bool (*vale)(const Eventi&);
  AspettoPianeta aspetto;
  float Eventi::*consumata;  // null: none
};
constexpr float kConsumo = 0.00005f;
constexpr StatoPianeta kStatiPianeta[] = {
    {[](const Eventi& e) { return e.acqua < 10 && e.terra > 10 && e.aria > 10; },
     AspettoPianeta::kAcquaPutrida, nullptr},
    {[](const Eventi& e) { return e.terra < 10 && e.aria > 10; }, AspettoPianeta::kDeserto,
     &Eventi::acqua},
    {[](const Eventi& e) { return e.aria < 10; }, AspettoPianeta::kSerra, &Eventi::terra},
};

// The music status, to the music player.
void TracciaMusicale(int status) {
  if (Musica* musica = Musica::instance) musica->PlayMusic(status);
}

// The planet on screen.
void MostraPianeta(AspettoPianeta aspetto) {
  if (VistaPianeta* vista = VistaPianeta::instance) vista->MostraPianeta(aspetto);
}
void PulisciPianeta() {
  if (VistaPianeta* vista = VistaPianeta::instance) vista->PulisciPianeta();
}

}  // namespace

void Eventi::Update() {
  // The top bar shows toxicity as the frame starts.
  if (BarraAltaScript* barra = BarraAltaScript::instance) barra->MostraTossicita(Toxic);
  // The presses since the clock stopped are measured once it runs again.
  if (Testimone* testimone = Testimone::instance; testimone && testimone->InAttesa()) [[unlikely]]
    testimone->Assesta(*this);
  // A day that came due on the last running frame still passes, paused or over.
  if (ore2 == kGiorno) AvanzaGiorno();
  if (GameOver) {
    FineGioco();
  } else if (Pausa) {
    MostraPausa(true);
  } else {
    MostraPausa(false);
    if (ore == kBloccoEventi) BloccoEventi();
    if (ore4 == kBloccoIndustria) BloccoIndustria();
    if (ore3 == kBloccoPianeta) BloccoPianeta();
    ++ore2;
    ++ore;
    ++ore3;
    ++ore4;
  }
  if (denaro > kMilioneVerde) Sblocca("il milione verde");
  if (Toxic != tossicitaDelPianeta_) [[unlikely]] {
    tossicitaDelPianeta_ = Toxic;
    if (VistaPianeta* vista = VistaPianeta::instance) vista->TossicitaPerIlPianeta();
  }
}

void Eventi::AvanzaGiorno() {
  if (BarraAltaScript* barra = BarraAltaScript::instance) {
    barra->AvanzamentoTempo();
    annoincorso = Numero(platform::YearOf(barra->dataAttuale));
  }
  ore2 = 0;
  ++GiornoDiGioco;
  if (GiornoDiGioco == kGiornoNovizio) Sblocca("Novizio");
  if (GiornoDiGioco == kGiornoAnno) Sblocca("Anno");
  if (Testimone* testimone = Testimone::instance) testimone->Giorno(*this);
  if (Toxic == kToxicMassima) {
    Sblocca("Loose");
    GameOver = true;
  }
}

void Eventi::FineGioco() {
  if (MusicaStatus != Musica::kGameOver) {
    MusicaStatus = Musica::kGameOver;
    TracciaMusicale(Musica::kGameOver);
  }
  if (!stop) {
    if (Testimone* testimone = Testimone::instance) testimone->Fine(*this);
    CreaInformazioni(Dizionario("Finito"), TipoPopup::Rosso);
    stop = true;
  }
  if (MenuFinale) MenuFinale->SetActive(true);
  InviaGiorni();
}

void Eventi::BloccoEventi() {
  if (GameManager::instance) GameManager::instance->Salvataggio();
  ore = 0;
  if (Toxic < kToxicSenzaEventi && !(Evento && Evento->active())) EstraiEvento();
  Testimone* testimone = Testimone::instance;
  if (testimone) testimone->PrimaDeiLimiti(*this);
  LimiteInt();
  if (testimone) testimone->DopoILimiti(*this);

  if (comppol >= kComppolPoliticante && TRPOL == 0 && carriera_politica == 0) {
    if (GameManager::instance) GameManager::instance->TrattoAcquisito("TRPOL");
    TRPOL = 1;
    if (testimone) testimone->Tratto(*this, "TRPOL", true);
    CreaInformazioni(Dizionario("politicante+"), TipoPopup::Verde);
    Sblocca("Politicante");
  }

  // The sphere of knowledge steers the industry.
  const bool cambiata = bolla != bollaprima;
  if (bolla < 20) {
    if (cambiata && livelloIndustria != 1) {
      bollaprima = bolla;
      industrieEnergia = 20;
    }
  } else if (bolla <= 50) {
    if (cambiata && livelloIndustria != 2) {
      industrieEnergia = 50;
      bollaprima = bolla;
    }
  } else if (bolla > 70) {
    if (livelloIndustria != 3 && cambiata) {
      bollaprima = bolla;
      industrieEnergia = 51;
      bolla += 1;
    }
    for (float* salute : {&aria, &acqua, &terra})
      if (*salute < kPieno) *salute += 0.5f;
  }
}

void Eventi::EstraiEvento() {
  const std::string_view esito = Estrazione(*this, host().random.Range(1, kEstrazioni + 1));
  if (apertura == nullptr) return;
  if (esito == kGiornoVuoto)
    apertura->ApriGiornoVuoto(*this);
  else if (esito != kNulla)
    apertura->Apri(*this, esito);
}

void Eventi::BloccoIndustria() {
  const LivelloIndustria& effetto = LivelloDi(industrieEnergia);
  if (Difficult == 2) {
    for (const Stat stat : {Stat::aria, Stat::terra, Stat::acqua})
      SommaStatistica(*this, stat, effetto.variazione);
  }
  if (livelloIndustria != effetto.livello) {
    if (BarraAltaScript::instance) BarraAltaScript::instance->CambioIndustria(effetto.livello);
    livelloIndustria = effetto.livello;
    if (effetto.livello == 3) PulisciPianeta();
  }

  BarraAltaScript* barra = BarraAltaScript::instance;
  auto colora = [&](platform::Color colore) {
    if (barra && barra->status) barra->status->SetColor(colore);
    if (barra && barra->Teschio) barra->Teschio->SetTint(colore);
  };
  if (aria <= 10 && terra <= 10 && acqua <= 10) {
    colora(platform::colors::kRed);
    // Held within 0 and 100 even from a fractional value, so the game still ends at 100.
    if (Toxic < kToxicMassima) Toxic = std::min(Toxic + 1, kToxicMassima);
  } else {
    if (Toxic > 0) Toxic = std::max(Toxic - 1, 0.f);
    if (Toxic == 0) colora(platform::colors::kWhite);
  }
  ore4 = 0;
}

void Eventi::BloccoPianeta() {
  if (annoincorso != annopassato && GOVERNO) {
    annopassato = annoincorso;
    ++mandato;
    if (Ambizione) Ambizione->SetText(Dizionario("Mandato") + Numero(mandato));
    if (!Bloccomandato && mandato >= kMandatiTraguardo) {
      Sblocca("Mandato100");
      Bloccomandato = true;
    }
  }

  const StatoPianeta* stato = nullptr;
  for (const StatoPianeta& riga : kStatiPianeta)
    if (riga.vale(*this)) {
      stato = &riga;
      break;
    }
  if (stato && stato->consumata && this->*stato->consumata > 0) this->*stato->consumata -= kConsumo;
  MostraPianeta(stato ? stato->aspetto : AspettoPianeta::kSano);
  const int musica = stato ? Musica::kTensione : Musica::kNormale;
  if (musica != MusicaStatus) {
    MusicaStatus = musica;
    TracciaMusicale(musica);
  }

  if (CORTEO) CorteoInt = 1;
  if (GOVERNO) GovernoInt = 1;
  if (PRO) ProInt = 1;
  if (CONTRO) ControInt = 1;
  if (PROCESSO) ProcessoInt = 1;

  struct Traguardo {
    bool Eventi::*blocco;
    bool raggiunto;
    std::string_view chiave;
  };
  const Traguardo traguardi[] = {
      {&Eventi::BloccoElementi, terra == kPieno && acqua == kPieno && aria == kPieno, "Elementi"},
      {&Eventi::BloccoIndustrie, industrieEnergia == kPieno, "IndustriaMax"},
      {&Eventi::BloccoTerra, terra == 0, "Terra0"},
      {&Eventi::BloccoAcqua, acqua == 0, "Acqua0"},
      {&Eventi::BloccoAria, aria == 0, "Aria0"},
  };
  for (const Traguardo& traguardo : traguardi) {
    if (!traguardo.raggiunto || this->*traguardo.blocco) continue;
    Sblocca(traguardo.chiave);
    this->*traguardo.blocco = true;
  }
  ore3 = 0;
}

}  // namespace risveglio
