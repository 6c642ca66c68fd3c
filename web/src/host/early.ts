// The requests the page's first lines make as it is parsed, before its script has arrived
// (vite.config.ts, earlyRequests): each is taken once, by the code that would otherwise make it.
// The development server's page makes none.

interface EarlyRequest {
  url: string;
  response: Promise<Response>;
  // The WebAssembly, compiled as it downloaded, where the browser can.
  compiled?: Promise<WebAssembly.Module> | undefined;
}
interface EarlyRequests {
  core?: EarlyRequest | undefined;
  texts?: EarlyRequest | undefined;
}

declare global {
  var risveglioEarly: EarlyRequests | undefined;
}

function take(name: keyof EarlyRequests, url: string): EarlyRequest | undefined {
  const early = globalThis.risveglioEarly;
  const request = early?.[name];
  if (!early || !request || request.url !== new URL(url, location.href).href) return undefined;
  early[name] = undefined;
  return request;
}

// The response to `url` asked for early as `name`, or undefined when none was (or it was taken).
export function takeEarly(name: keyof EarlyRequests, url: string): Promise<Response> | undefined {
  return take(name, url)?.response;
}

// The game core at `url` asked for early: compiled, or its response when it could not be
// compiled as it came (a server that does not call it application/wasm).
export function takeEarlyCore(url: string): Promise<WebAssembly.Module | Response> | undefined {
  const request = take('core', url);
  if (!request) return undefined;
  return request.compiled?.catch(() => request.response) ?? request.response;
}
