// The catalogue as the event block's draw opens it (Eventi::Archivio, ArchivioGiorniVuoti).
#pragma once

#include "core/apertura_eventi.h"

namespace risveglio {

const AperturaEventi& AperturaDalCatalogo();

}  // namespace risveglio
