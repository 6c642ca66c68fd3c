// What the generated source (gen_tables.py) gives the text tables beside Voci: the rows to
// write a language's texts into, and what the build compiled in.
#pragma once

#include <cstdint>
#include <span>

#include "text/tabelle.h"

namespace text {

// Every row of a table, sorted by key, for InstallaLingua to point at a language's texts.
std::span<Voce> VociDaScrivere(Tabella tabella);

// Whether both languages' texts are compiled in (the native builds); without them (the web
// build) a language reads once its file is installed.
extern const bool kTestiCompilati;

// The fingerprint of every key in row order that a language's file carries (gen_tables.py
// key_fingerprint): a file written for other keys does not fit.
extern const std::uint32_t kImprontaChiavi;

}  // namespace text
