/*
 * Carries the saved language code from the settings store to Traduci at start.
 */
#include "interfaccia/lingua_menu.h"

#include "platform/host.h"

namespace risveglio {

void LinguaMenu::Start() {
  const platform::SettingsStore& store = host().store;
  if (store.HasKey("LINGUA")) Traduci(store.GetString("LINGUA"));
}

}  // namespace risveglio
