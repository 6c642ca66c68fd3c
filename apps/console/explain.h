// The console's look-up of an event: its window, the rolls of the event block that open it,
// each choice's or outcome's steps in words, every follow-up those steps open (explained the
// same way) and the texts of all of them in both languages.
#pragma once

#include <string>
#include <string_view>

namespace risveglio::console {

// The answer to `explain CODE`: one JSON object, or "error: …" for a code no table knows.
std::string Explain(std::string_view code);

}  // namespace risveglio::console
