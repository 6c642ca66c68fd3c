// Terra: the planet's surface. The clock sets its three state flags; the planet's look
// follows them.
#pragma once

#include "platform/component.h"

namespace risveglio {

class Terra : public platform::Component, public platform::Registered<Terra> {
 public:
  bool acquaputrida = false, desert = false, serra = false;

  void Awake() override { Register(); }
  void Describe(platform::Fields& fields) override;
};

}  // namespace risveglio
