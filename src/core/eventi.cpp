/*
 * Keeps the statistics within their bounds, raises info pop-ups, toggles the pause, passes
 * achievements and days lasted on to Traguardi, and names the world state's fields for the
 * platform. The methods work on the shared state in Eventi and do not call one another. The pop-up
 * template, the pause button and Traguardi may each be absent: the state is still updated, and
 * only the outward step is dropped.
 */
#include "core/eventi.h"

#include "core/statistiche.h"
#include "core/traguardi.h"
#include "platform/fields.h"
#include "platform/host.h"

namespace risveglio {

// Goes through the statistics table rather than naming fields. A statistic without a maximum is
// skipped entirely, so it is not raised to 0 either.
void Eventi::LimiteInt() {
  for (const Statistica& statistica : kStatistiche) {
    if (!statistica.massimo) continue;
    const float valore = this->*statistica.campo;
    // The bound to write if the value is out of range. With a maximum of 100, -5 becomes 0 and 130
    // becomes 100, while 60 or exactly 100 is not written at all.
    const float limite = valore < 0 ? 0.f : *statistica.massimo;
    if (valore < 0 || valore > limite) ScriviStatistica(*this, statistica.stat, limite);
  }
}

void Eventi::CreaInformazioni(std::string_view testo, TipoPopup positivo) {
  // Text and kind are stored before the template is checked, so the last request is recorded even
  // when no pop-up can be made. The text is copied, so the caller's view need not outlive the
  // call.
  Information = testo;
  Positivation = int(positivo);
  if (informazioni == nullptr) return;
  platform::Application& application = host().application;
  // Destroy is given the new instance, not the template, which stays available for the next
  // pop-up.
  application.Destroy(application.Instantiate(*informazioni), 10);
}

// A toggle, not a setter: a second call resumes the game. The flag flips even with no button
// wired; TxtPausa is left to MostraPausa.
void Eventi::PausaStart() {
  Pausa = !Pausa;
  if (btn_pausa) btn_pausa->SetPicture(Pausa ? PausaSprite : PlaySprite);
}

// With no Traguardi registered the key is dropped, not queued for later.
void Eventi::Sblocca(std::string_view chiave) {
  if (Traguardi* traguardi = Traguardi::instance) traguardi->Sblocca(chiave);
}

// Sends GiornoDiGioco as it stands at the call, so the day count must be up to date first.
void Eventi::InviaGiorni() {
  if (Traguardi* traguardi = Traguardi::instance) traguardi->InviaGiorni(GiornoDiGioco);
}

// The names match the members and follow their order of declaration. Pointers wired by the scene
// and the private display caches are left out.
void Eventi::Describe(platform::Fields& f) {
  f.Add("aria", aria);
  f.Add("acqua", acqua);
  f.Add("terra", terra);
  f.Add("compinq", compinq);
  f.Add("comppol", comppol);
  f.Add("followers", followers);
  f.Add("fazione", fazione);
  f.Add("sponsor", sponsor);
  f.Add("bolla", bolla);
  f.Add("industrieEnergia", industrieEnergia);
  f.Add("denaro", denaro);
  f.Add("Toxic", Toxic);
  f.Add("carriera_politica", carriera_politica);
  f.Add("AMINF", AMINF);
  f.Add("AMPOL", AMPOL);
  f.Add("MOV", MOV);
  f.Add("CORTEO", CORTEO);
  f.Add("GOVERNO", GOVERNO);
  f.Add("PRO", PRO);
  f.Add("CONTRO", CONTRO);
  f.Add("PROCESSO", PROCESSO);
  // These mirrors differ from the flags AMINF, AMPOL and MOV only in case, so the spelling of the
  // names must be kept exactly.
  f.Add("aminf", aminf);
  f.Add("ampol", ampol);
  f.Add("mov", mov);
  f.Add("CorteoInt", CorteoInt);
  f.Add("GovernoInt", GovernoInt);
  f.Add("ProInt", ProInt);
  f.Add("ControInt", ControInt);
  f.Add("ProcessoInt", ProcessoInt);
  f.Add("mandato", mandato);
  f.Add("partito", partito);
  f.Add("TRORA", TRORA);
  f.Add("TRFOT", TRFOT);
  f.Add("TRPRO", TRPRO);
  f.Add("TRANI", TRANI);
  f.Add("TRINF", TRINF);
  f.Add("TRSOP", TRSOP);
  f.Add("TRCOM", TRCOM);
  f.Add("TRVEN", TRVEN);
  f.Add("TRMEM", TRMEM);
  f.Add("TRSPE", TRSPE);
  f.Add("TRBAN", TRBAN);
  f.Add("TRBEO", TRBEO);
  f.Add("TRINDAC", TRINDAC);
  f.Add("TRINDAV", TRINDAV);
  f.Add("TRVIT", TRVIT);
  f.Add("TRMAR", TRMAR);
  f.Add("TREST", TREST);
  f.Add("TRPOL", TRPOL);
  f.Add("GiornoDiGioco", GiornoDiGioco);
  f.Add("DataSettimanaProssima", DataSettimanaProssima);
  f.Add("annoincorso", annoincorso);
  f.Add("annopassato", annopassato);
  f.Add("ore2", ore2);
  f.Add("ore", ore);
  f.Add("ore4", ore4);
  f.Add("ore3", ore3);
  f.Add("livelloIndustria", livelloIndustria);
  f.Add("bollaprima", bollaprima);
  f.Add("GameOver", GameOver);
  f.Add("Pausa", Pausa);
  f.Add("stop", stop);
  f.Add("Difficult", Difficult);
  f.Add("lingua", lingua);
  f.Add("MusicaStatus", MusicaStatus);
  f.Add("BloccoElementi", BloccoElementi);
  f.Add("BloccoIndustrie", BloccoIndustrie);
  f.Add("BloccoTerra", BloccoTerra);
  f.Add("BloccoAria", BloccoAria);
  f.Add("BloccoAcqua", BloccoAcqua);
  f.Add("Bloccomandato", Bloccomandato);
  f.Add("EventoAttivo", EventoAttivo);
  f.Add("trattoRandom", trattoRandom);
  f.Add("Esclamazioni", Esclamazioni);
  f.Add("amici", amici);
  f.Add("amico", amico);
  f.Add("Information", Information);
  f.Add("Positivation", Positivation);
}

}  // namespace risveglio
