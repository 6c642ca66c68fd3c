// Pieces that both screens build alike: hidden objects, controls that pass a number, music.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene.h"
#include "numbers/float_chars.h"

namespace risveglio {

// An object the screen holds hidden until a rule or a button shows it.
inline engine::Node& Nascosto(engine::Scene& scene, std::string nome, engine::NodeKind tipo,
                              engine::Node* genitore = nullptr) {
  engine::Node& nodo = scene.Add(std::move(nome), tipo, genitore);
  nodo.SetActive(false);
  return nodo;
}

// A control that passes a whole number: any other argument does nothing.
template <class Fai>
void ConNumero(std::string_view argomento, Fai fai) {
  if (const std::optional<int> numero = numbers::ParseNumber<int>(argomento)) fai(*numero);
}

// A screen's music: its source, carrying the screen's own track, and the on/off button, which
// shows the music on until the component reads the saved switch.
template <class Musica>
void CostruisciMusica(engine::Scene& scene, Musica& musica, const std::string& nome,
                      std::string_view traccia) {
  engine::AudioNode& sorgente = scene.AddAudio(nome + ".traccia");
  sorgente.SetTrack(traccia);
  musica.traccia = &sorgente;
  engine::Node& bottone = scene.Add(nome + ".bottoneaudio", engine::NodeKind::kButton);
  bottone.SetPicture(Musica::SiAudio);
  musica.bottoneaudio = &bottone;
}

}  // namespace risveglio
