// The frame tick: one game day every 100 running frames; every 600 the save, the event draw,
// the bounds and the sphere of knowledge; every 300 the industry and toxicity; every 200 the
// term of office, the planet state and the element achievements.
#include <algorithm>
#include <string>

#include "character/tabella_tratti.h"
#include "core/barra_alta.h"
#include "core/estrazione.h"
#include "core/eventi.h"
#include "core/game_manager.h"
#include "core/numeri.h"
#include "core/statistiche.h"
#include "platform/host.h"
#include "scene/cittadine.h"
#include "scene/terra.h"
#include "services/achievement_management.h"

namespace risveglio {

namespace {
constexpr int kGiorno = 100, kBloccoEventi = 600, kBloccoIndustria = 300, kBloccoPianeta = 200;

void Segnala(std::string_view chiave) {
  AchievementManagement::CheckAchievement(chiave);
}

}  // namespace

void Eventi::Update() {
  // A day that came due on the last running frame still passes, paused or over.
  if (ore2 == kGiorno) AvanzaGiorno();
  if (GameOver) {
    FineGioco();
  } else if (Pausa) {
    if (TxtPausa) TxtPausa->SetActive(true);
  } else {
    if (TxtPausa) TxtPausa->SetActive(false);
    if (ore == kBloccoEventi) BloccoEventi();
    if (ore4 == kBloccoIndustria) BloccoIndustria();
    if (ore3 == kBloccoPianeta) BloccoPianeta();
    ++ore2;
    ++ore;
    ++ore3;
    ++ore4;
  }
  if (denaro > 1000000) Segnala("il milione verde");
}

void Eventi::AvanzaGiorno() {
  if (BarraAltaScript* barra = BarraAltaScript::instance) {
    barra->AvanzamentoTempo();
    annoincorso = Numero(platform::YearOf(barra->dataAttuale));
  }
  ore2 = 0;
  ++GiornoDiGioco;
  if (GiornoDiGioco == 150) Segnala("Novizio");
  if (GiornoDiGioco == 365) Segnala("Anno");
  if (Toxic == 100) {
    Segnala("Loose");
    GameOver = true;
  }
}

void Eventi::FineGioco() {
  if (MusicaStatus != 2) {
    MusicaStatus = 2;
    TracciaMusicale(2);
  }
  if (!stop) {
    CreaInformazioni(Dizionario("Finito"), 1);
    stop = true;
  }
  if (MenuFinale) MenuFinale->SetActive(true);
  AchievementManagement::AddScore(GiornoDiGioco);
}

void Eventi::BloccoEventi() {
  if (GameManager::instance) GameManager::instance->Salvataggio();
  ore = 0;
  if (Toxic < 99 && !(Evento && Evento->active())) EstraiEvento();
  LimiteInt();

  if (comppol >= 50 && TRPOL == 0 && carriera_politica == 0) {
    if (GameManager::instance) GameManager::instance->TrattoAcquisito("TRPOL");
    TRPOL = 1;
    CreaInformazioni(Dizionario("politicante+"), 3);
    Segnala("Politicante");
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
      if (*salute < 100) *salute += 0.5f;
  }
}

void Eventi::EstraiEvento() {
  const std::string_view esito = Estrazione(*this, host().random.Range(1, kEstrazioni + 1));
  if (esito == kGiornoVuoto)
    ArchivioGiorniVuoti();
  else if (esito != kNulla)
    Archivio(esito);
}

void Eventi::BloccoIndustria() {
  struct Effetto {
    float variazione;  // on the planet, on hard difficulty
    int livello;
  };
  const Effetto effetto = industrieEnergia > 20 && industrieEnergia <= 50 ? Effetto{-0.05f, 2}
                          : industrieEnergia <= 20                        ? Effetto{-0.5f, 1}
                                                                          : Effetto{0.5f, 3};
  if (Difficult == 2) {
    for (const Stat stat : {Stat::aria, Stat::terra, Stat::acqua}) {
      float& salute = Valore(*this, stat);
      salute += effetto.variazione;
      MostraStatistica(stat, salute);
    }
  }
  if (livelloIndustria != effetto.livello) {
    if (BarraAltaScript::instance) BarraAltaScript::instance->CambioIndustria(effetto.livello);
    livelloIndustria = effetto.livello;
    if (effetto.livello == 3 && Cittadine::instance) Cittadine::instance->PulisciPianeta();
  }

  BarraAltaScript* barra = BarraAltaScript::instance;
  auto colora = [&](platform::Color colore) {
    if (barra && barra->status) barra->status->SetColor(colore);
    if (barra && barra->Teschio) barra->Teschio->SetTint(colore);
  };
  if (aria <= 10 && terra <= 10 && acqua <= 10) {
    colora(platform::colors::kRed);
    // Held within 0 and 100 even from a fractional value, so the game still ends at 100.
    if (Toxic < 100) Toxic = std::min(Toxic + 1, 100.f);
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
    if (!Bloccomandato && mandato >= 4) {
      Segnala("Mandato100");
      Bloccomandato = true;
    }
  }

  struct Stato {
    bool acquaputrida, desert, serra;
    int musica;
  };
  Stato stato{false, false, false, 0};
  if (acqua < 10 && terra > 10 && aria > 10) {
    stato = {true, false, false, 1};
  } else if (terra < 10 && aria > 10) {
    stato = {false, true, false, 1};
    if (acqua > 0) acqua -= 0.00005f;
  } else if (aria < 10) {
    stato = {false, false, true, 1};
    if (terra > 0) terra -= 0.00005f;
  }
  if (Terra* pianeta = Terra::instance) {
    pianeta->acquaputrida = stato.acquaputrida;
    pianeta->desert = stato.desert;
    pianeta->serra = stato.serra;
  }
  if (stato.musica != MusicaStatus) {
    MusicaStatus = stato.musica;
    TracciaMusicale(stato.musica);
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
      {&Eventi::BloccoElementi, terra == 100 && acqua == 100 && aria == 100, "Elementi"},
      {&Eventi::BloccoIndustrie, industrieEnergia == 100, "IndustriaMax"},
      {&Eventi::BloccoTerra, terra == 0, "Terra0"},
      {&Eventi::BloccoAcqua, acqua == 0, "Acqua0"},
      {&Eventi::BloccoAria, aria == 0, "Aria0"},
  };
  for (const Traguardo& traguardo : traguardi) {
    if (!traguardo.raggiunto || this->*traguardo.blocco) continue;
    Segnala(traguardo.chiave);
    this->*traguardo.blocco = true;
  }
  ore3 = 0;
}

}  // namespace risveglio
