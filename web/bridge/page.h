// The page's storage, reached through the functions the page gives the WebAssembly (the import
// module "page"; web/src/host/bridge.ts). `host` is the page's number for the storage it offers.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace web {

// What the page keeps under `key`; nothing when it keeps nothing there, or an empty text.
std::optional<std::string> PageRead(int host, std::string_view key);
// Whether the page's storage took `text` under `key`.
bool PageWrite(int host, std::string_view key, std::string_view text);

}  // namespace web
