// The module Emscripten emits for web/bridge/.
declare module '@wasm/risveglio.mjs' {
  const createRisveglio: (options?: { locateFile?: (file: string) => string }) => Promise<unknown>;
  export default createRisveglio;
}
declare module '@wasm/risveglio.wasm?url' {
  const url: string;
  export default url;
}
