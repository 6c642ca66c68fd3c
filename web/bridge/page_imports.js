// The functions the page gives the WebAssembly (page.cpp; web/src/host/bridge.ts passes them as
// the import module "page"). Named here only so that the link knows they come from outside.
mergeInto(LibraryManager.library, { page_read: function () {}, page_write: function () {} });
