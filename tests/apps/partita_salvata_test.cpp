// A game played on the console, saved through the menu button and continued from the title
// menu, in the same run and in a new one on the same save file.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "apps/console/console.h"
#include "engine/file_store.h"

namespace risveglio {
namespace {

// The world state the save carries, as the console reads it.
const char* const kSalvati[] = {"compinq",
                                "comppol",
                                "followers",
                                "fazione",
                                "sponsor",
                                "bolla",
                                "aria",
                                "acqua",
                                "terra",
                                "denaro",
                                "industrieEnergia",
                                "Toxic",
                                "carriera_politica",
                                "TRORA",
                                "TRPRO",
                                "TRANI",
                                "TRINF",
                                "TRSOP",
                                "TRCOM",
                                "TRVEN",
                                "TRMEM",
                                "TRSPE",
                                "TRBAN",
                                "TRBEO",
                                "TRINDAC",
                                "TRINDAV",
                                "TRVIT",
                                "TRMAR",
                                "TREST",
                                "TRPOL",
                                "AMINF",
                                "AMPOL",
                                "MOV",
                                "aminf",
                                "ampol",
                                "mov",
                                "CORTEO",
                                "GOVERNO",
                                "PRO",
                                "CONTRO",
                                "PROCESSO",
                                "CorteoInt",
                                "GovernoInt",
                                "ProInt",
                                "ControInt",
                                "ProcessoInt",
                                "mandato",
                                "Difficult",
                                "lingua",
                                "GiornoDiGioco",
                                "DataSettimanaProssima",
                                "BarraAltaScript.dataAttuale",
                                "GameManager.aria",
                                "GameManager.followers",
                                "GameManager.denaro",
                                "Stilista.bool_sesso",
                                "Stilista.bool_capelli",
                                "Stilista.bool_barba",
                                "AudioManager.RecordAudio"};

// Each entry pairs the field's name with the console's answer, for example "TRINF=2", so a
// mismatch between two snapshots names the field that changed. Entries keep the order of kSalvati,
// which matters because the comparison goes position by position.
std::vector<std::string> Stato(console::Console& c) {
  std::vector<std::string> stato;
  for (const char* nome : kSalvati)
    stato.push_back(std::string(nome) + "=" + c.Execute("get " + std::string(nome)));
  return stato;
}

void Esegui(console::Console& c, std::initializer_list<std::string_view> righe) {
  // ASSERT_EQ ends only this helper at the first line not answered "ok": the rows after it are
  // skipped, but the calling test goes on.
  for (std::string_view riga : righe) ASSERT_EQ(c.Execute(riga), "ok") << riga;
}

TEST(PartitaSalvata, AGameSavedThroughTheMenuContinuesAsItWas) {
  // The process id keeps test processes running at the same time off each other's save file.
  const std::string path =
      ::testing::TempDir() + "risveglio-partita-" + std::to_string(::getpid()) + ".save";
  // Declared outside the block because the snapshot must outlive the first console, to be compared
  // again with the second.
  std::vector<std::string> salvato;
  {
    // The store comes before the console built on it, so it is destroyed after it. Both are gone
    // by the end of the block, before the path is opened again.
    engine::FileStore store(path);
    console::Console c(store);
    Esegui(c, {"seed 7", "load 0", "press NuovoGioco", "press AvanzamentoAMenu 15",
               "press NuovoGiocoDifficile", "frame 482"});
    ASSERT_EQ(c.Execute("get Difficult"), "2");
    // Traits gained in this order; the load shows them in its own.
    Esegui(c, {"set TRINF 2", "set TRORA 1", "set AMPOL true", "set ampol 1", "set compinq 12.5",
               "press AudioManager.AbilitaDisabilitaAudio"});
    // Plays 3,000 frames in blocks of 100. A pause is looked for only between blocks, so one that
    // starts inside a block lasts until that block ends.
    for (int blocco = 0; blocco < 30; ++blocco) {
      Esegui(c, {"frame 100"});
      if (c.Execute("get Pausa") == "true") Esegui(c, {"press PausaStart"});
    }
    // A fixed date makes the decision text checked after the reload predictable. It has to be set
    // before the snapshot and the save to be part of both.
    Esegui(c, {"set DataSettimanaProssima 2026-04-02"});
    // A new game starts at day 0, so without this a load that restored no day could still match.
    ASSERT_NE(c.Execute("get GiornoDiGioco"), "0");
    // Taken just before the menu button saves: a frame played in between could move the clock away
    // from the snapshot.
    salvato = Stato(c);
    Esegui(c, {"press Menu"});
    ASSERT_EQ(c.Execute("get InizioPartita.l"), "0");

    // First within the same console, going back through the title scene; the second console below
    // repeats the check from the file.
    Esegui(c, {"load 0", "press Continua"});
    EXPECT_THAT(Stato(c), ::testing::ElementsAreArray(salvato));
  }
  engine::FileStore store(path);
  console::Console c(store);
  Esegui(c, {"load 0", "press Continua"});
  EXPECT_THAT(Stato(c), ::testing::ElementsAreArray(salvato));
  // These texts and numbers are not in the snapshot. The load rebuilds them from saved values:
  // 2026-04-02 becomes 02/04/2026, and TRORA 1 and TRINF 2 give oratore 1 and influencer 2.
  EXPECT_EQ(c.Execute("get GameManager.prossimadecisione"),
            "\"Prossima decisione dopo il 02/04/2026\"");
  // TRORA takes the first place although TRINF was set before it.
  EXPECT_EQ(c.Execute("get GameManager.tratto1"), "\"TRORAT\"");
  EXPECT_EQ(c.Execute("get GameManager.tratto2"), "\"TRINFLUE\"");
  EXPECT_EQ(c.Execute("get GameManager.oratore"), "1");
  EXPECT_EQ(c.Execute("get GameManager.influencer"), "2");
  // The audio button was pressed once before saving, so the track is chosen but stays silent.
  EXPECT_EQ(c.Execute("widget AudioManager.traccia"),
            "{\"kind\":\"audio\",\"track\":\"MusicaNormal\",\"playing\":false}");
  std::filesystem::remove(path);
}

TEST(PartitaSalvata, TheStoreCommandsWorkOnTheSaveFile) {
  const std::string path =
      ::testing::TempDir() + "risveglio-comandi-" + std::to_string(::getpid()) + ".save";
  {
    engine::FileStore store(path);
    console::Console c(store);
    Esegui(c,
           {"store set LINGUA string ENG", "store set GIORNO int 4", "store set aria float 19.5"});
    EXPECT_EQ(c.Execute("store get aria"), "19.5");
    // A key that was never written answers "absent", not an error or a default value.
    EXPECT_EQ(c.Execute("store get barba"), "absent");
  }
  engine::FileStore store(path);
  console::Console c(store);
  // The reopened store keeps each value's type, and the dump lists keys with capitals first, not
  // in the order they were set: LINGUA was written before GIORNO.
  EXPECT_EQ(c.Execute("store dump"),
            "{\"GIORNO\":{\"type\":\"int\",\"value\":4},\"LINGUA\":{\"type\":\"string\","
            "\"value\":\"ENG\"},\"aria\":{\"type\":\"float\",\"value\":19.5}}");
  Esegui(c, {"store clear"});
  // Another store reads the path while the first is still open, so the clear must already have
  // reached the file.
  EXPECT_TRUE(engine::FileStore(path).Entries().empty());
  std::filesystem::remove(path);
}

}  // namespace
}  // namespace risveglio
