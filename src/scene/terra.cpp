#include "scene/terra.h"

#include "platform/fields.h"

namespace risveglio {

void Terra::Describe(platform::Fields& fields) {
  fields.Add("acquaputrida", acquaputrida);
  fields.Add("desert", desert);
  fields.Add("serra", serra);
}

}  // namespace risveglio
