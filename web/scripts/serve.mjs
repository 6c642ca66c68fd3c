// The game's preview server: the build (web/dist) over plain http, each file sent as the
// smallest of its copies (scripts/compress.mjs writes them) that the browser decodes. The
// browser says what it decodes in Accept-Encoding, except WebKit (Safari, every browser on an
// iPhone, WebKitGTK): it names brotli only over https, and decodes it over http too.
//   node scripts/serve.mjs [--host] [--port N]   (--host: reachable from the local network)
import { createReadStream, existsSync, statSync } from 'node:fs';
import { createServer } from 'node:http';
import { extname, join, normalize, resolve } from 'node:path';
import { ENCODINGS } from './compress.mjs';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript',
  '.mjs': 'text/javascript',
  '.css': 'text/css',
  '.wasm': 'application/wasm',
  '.png': 'image/png',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.svg': 'image/svg+xml',
};

// WebKit's own browsers; Chromium's and the others' user agents name WebKit too.
const WEBKIT = /AppleWebKit\//;
const NOT_WEBKIT = /(Chrome|Chromium|Edg|OPR|Firefox)\//;

// The encodings a request's browser decodes: those its Accept-Encoding names with a weight
// above zero, and brotli from WebKit.
export function decodable({ 'accept-encoding': accepted = '', 'user-agent': agent = '' }) {
  const names = new Set();
  for (const part of accepted.toLowerCase().split(',')) {
    const [name, ...params] = part.split(';').map((p) => p.trim());
    const weight = params.find((p) => p.startsWith('q='));
    if (name && !(weight && Number(weight.slice(2)) === 0)) names.add(name);
  }
  if (WEBKIT.test(agent) && !NOT_WEBKIT.test(agent)) names.add('br');
  return names;
}

// Answers a request for a file of the build; `sent` hears each file sent and its encoding
// ('identity' for the file itself).
export function handler(dist, sent = () => {}) {
  return (request, response) => {
    const path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    let file = normalize(join(dist, path));
    if (!file.startsWith(dist)) return response.writeHead(403).end();
    if (existsSync(file) && statSync(file).isDirectory()) file = join(file, 'index.html');
    if (!existsSync(file)) return response.writeHead(404).end();
    const names = decodable(request.headers);
    const original = statSync(file);
    let best = { name: 'identity', file, size: original.size };
    for (const { name, suffix } of ENCODINGS) {
      // A copy older than its file is a stale one: the file was changed after the build.
      const copy = names.has(name) && existsSync(file + suffix) && statSync(file + suffix);
      if (copy && copy.mtimeMs >= original.mtimeMs && copy.size < best.size)
        best = { name, file: file + suffix, size: copy.size };
    }
    response.writeHead(200, {
      'content-type': TYPES[extname(file)] ?? 'application/octet-stream',
      'cache-control': 'no-cache',
      // No other site may frame the game (a policy in the page cannot say so).
      'content-security-policy': "frame-ancestors 'none'",
      'x-frame-options': 'DENY',
      vary: 'Accept-Encoding, User-Agent',
      ...(best.name !== 'identity' && { 'content-encoding': best.name }),
    });
    sent({ path, encoding: best.name, accepted: request.headers['accept-encoding'] ?? '' });
    if (request.method === 'HEAD') return response.end();
    createReadStream(best.file).pipe(response);
  };
}

if (process.argv[1] === import.meta.filename) {
  const args = process.argv.slice(2);
  const port = Number(args[args.indexOf('--port') + 1]) || 8080;
  const host = args.includes('--host') ? '0.0.0.0' : '127.0.0.1';
  const dist = resolve(import.meta.dirname, '../dist');
  if (!existsSync(join(dist, 'index.html')))
    throw new Error(`no page built in ${dist}: run scripts/build-web.sh`);
  createServer(handler(dist)).listen(port, host, () =>
    console.log(`Risveglio is served at http://localhost:${port}/`),
  );
}
