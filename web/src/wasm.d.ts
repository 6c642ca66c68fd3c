// The files the build of web/bridge/ writes, as the page imports their addresses.
declare module '@wasm/risveglio.wasm?url' {
  const url: string;
  export default url;
}
