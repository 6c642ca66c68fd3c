// The page's build. The game core comes from the WebAssembly build (build/web, or the folder
// RISVEGLIO_WASM_DIR names); the app's icons are drawn at build time, and the service worker
// is written last, with the list of every file the build emitted, so that it caches all a
// first visit downloads; the game's texts of each language (src/text/texts.ts) are not among them.
import { createHash } from 'node:crypto';
import { readFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { defineConfig, minifySync, type Plugin } from 'vite';
// @ts-expect-error: a plain script of ours, without types
import { iconPng } from './scripts/png.mjs';
// @ts-expect-error: a plain script of ours, without types
import { SCREENSHOTS } from './scripts/screenshots.mjs';

// The game service's origin, a deployment setting: RISVEGLIO_SERVICE (say
// https://service.example), or none. The page's policy lets it fetch from that origin only.
const serviceOrigin = process.env.RISVEGLIO_SERVICE
  ? new URL(process.env.RISVEGLIO_SERVICE).origin
  : '';
// The achievements' service identifiers, from the deployment settings the game is built with.
const achievementIds = Object.fromEntries(
  readFileSync(resolve(import.meta.dirname, '../src/services/data/achievements.ini'), 'utf8')
    .split('\n')
    .map((line) => line.trim())
    .filter((line) => line && !line.startsWith('#'))
    .map((line) => line.split('=').map((part) => part.trim())),
);

const wasmDir = resolve(
  process.env.RISVEGLIO_WASM_DIR ?? resolve(import.meta.dirname, '../build/web/web/bridge'),
);

// The icons, and whether a first visit caches them: the large ones are for installing the app
// (and its splash screen), fetched when the browser asks for them and kept then.
const ICONS: [string, number, boolean, boolean][] = [
  ['icons/icon-192.png', 192, false, true],
  ['icons/icon-512.png', 512, false, false],
  ['icons/maskable-512.png', 512, true, false],
];

function offlineApp(): Plugin {
  return {
    name: 'risveglio-offline-app',
    apply: 'build',
    generateBundle(_options, bundle) {
      for (const [fileName, size, maskable] of ICONS)
        this.emitFile({ type: 'asset', fileName, source: iconPng(size, maskable) });
      const manifest = {
        id: './',
        name: 'Risveglio',
        short_name: 'Risveglio',
        description:
          'Un cittadino qualunque si sveglia deciso a salvare il pianeta: un gioco di scelte, eventi e decisioni, in italiano e in inglese.',
        lang: 'it',
        start_url: './',
        scope: './',
        display: 'standalone',
        orientation: 'portrait',
        background_color: '#0d1b2a',
        theme_color: '#0d1b2a',
        icons: ICONS.map(([src, size, maskable]) => ({
          src,
          sizes: `${size}x${size}`,
          type: 'image/png',
          purpose: maskable ? 'maskable' : 'any',
        })),
        // The game's own pictures (web/scripts/screenshots.mjs makes them from the build).
        screenshots: (SCREENSHOTS as [string, number, number, string, string][]).map(
          ([src, width, height, form_factor, label]) => ({
            src,
            sizes: `${width}x${height}`,
            type: 'image/png',
            form_factor,
            label,
          }),
        ),
        // Pressed on the title menu by the page (src/host/shortcuts.ts).
        shortcuts: [
          {
            name: 'Continua la partita',
            short_name: 'Continua',
            url: './?shortcut=continue',
            icons: [{ src: ICONS[0][0], sizes: '192x192' }],
          },
          {
            name: 'Nuova partita',
            short_name: 'Nuova',
            url: './?shortcut=new',
            icons: [{ src: ICONS[0][0], sizes: '192x192' }],
          },
        ],
      };
      this.emitFile({
        type: 'asset',
        fileName: 'manifest.webmanifest',
        source: JSON.stringify(manifest),
      });
      // Each language's texts: the page fetches the one in use and keeps it (src/text/texts.ts).
      const texts = Object.fromEntries(
        Object.keys(bundle).flatMap(
          (f) =>
            /^assets\/testi-(ITA|ENG)-[^/]*\.bin$/
              .exec(f)
              ?.slice(1)
              .map((language) => [language, `./${f}`]) ?? [],
        ),
      );
      if (Object.keys(texts).length !== 2)
        throw new Error(
          `the build holds no file of texts for each language: ${JSON.stringify(texts)}`,
        );
      const files = [
        './',
        ...Object.keys(bundle).map((f) => `./${f}`),
        ...ICONS.filter(([, , , first]) => first).map(([f]) => `./${f}`),
        './manifest.webmanifest',
      ];
      const unique = [...new Set(files)].filter(
        (f) => !f.endsWith('.map') && !Object.values(texts).includes(f),
      );
      const version = createHash('sha256')
        .update([...unique, ...Object.values(texts)].join('\n'))
        .digest('hex')
        .slice(0, 12);
      // Minified but for its lists of files, which stay plain JSON on lines of their own.
      const code = minifySync(
        'sw.js',
        `
// The game's texts, a file per language: the page fetches the one in use into a cache of its
// own (src/text/texts.ts), which outlives the builds. A new build fetches its own file of each
// language the player had (of both when this is the first build with a cache of texts), so
// that the game still opens, and switches, offline.
const TEXTS_CACHE = 'risveglio-testi';
const path = (file) => new URL(file, location).pathname;
async function keepTexts() {
  const keys = await caches.keys();
  const cache = await caches.open(TEXTS_CACHE);
  const held = (await cache.keys()).map((request) => new URL(request.url).pathname);
  const had = Object.keys(TEXTS).filter((language) => held.some((p) => p.includes(\`/testi-\${language}-\`)));
  const update = keys.some((key) => key.startsWith('risveglio-') && key !== CACHE && key !== TEXTS_CACHE);
  const languages = had.length || !update ? had : Object.keys(TEXTS);
  await cache.addAll(languages.map((language) => TEXTS[language]).filter((file) => !held.includes(path(file))));
}
async function dropOldTexts() {
  const cache = await caches.open(TEXTS_CACHE);
  const current = Object.values(TEXTS).map(path);
  await Promise.all((await cache.keys()).filter((request) => !current.includes(new URL(request.url).pathname)).map((request) => cache.delete(request)));
}
// The page asks for the other language to be kept, on a visit after the first.
self.addEventListener('message', (event) => {
  const file = TEXTS[event.data?.keepTexts];
  if (file) event.waitUntil(caches.open(TEXTS_CACHE).then(async (cache) => (await cache.match(file, { ignoreVary: true })) || cache.add(file)).catch(() => {}));
});
self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(keepTexts).then(() => self.skipWaiting()));
});
self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((key) => key !== CACHE && key !== TEXTS_CACHE).map((key) => caches.delete(key))))
    .then(dropOldTexts)
    .then(() => self.clients.claim()));
});
// Cache first: the page works with no network at all; a new build brings a new cache. What the
// first visit did not cache (the large icons) is kept once fetched.
self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  const url = new URL(event.request.url);
  if (url.origin !== location.origin) return;
  const key = event.request.mode === 'navigate' ? './' : event.request;
  // One copy of each file per cache: what the server said it varies by does not matter here.
  event.respondWith(caches.match(key, { ignoreSearch: event.request.mode === 'navigate', ignoreVary: true })
    .then((hit) => hit || fetch(event.request).then((response) => {
      if (response.ok && url.pathname.includes('/icons/')) {
        const copy = response.clone();
        caches.open(CACHE).then((cache) => cache.put(event.request, copy));
      }
      return response;
    })));
});
`,
      );
      if (code.errors.length) this.error(`sw.js: ${code.errors[0].message}`);
      const worker = `// Written by the build: the offline cache of everything the page needs.
const CACHE = 'risveglio-${version}';
const FILES = ${JSON.stringify(unique)};
const TEXTS = ${JSON.stringify(texts)};
${code.code}
`;
      this.emitFile({ type: 'asset', fileName: 'sw.js', source: worker });
    },
  };
}

// The built page's Content-Security-Policy: scripts, styles and fetches from the app itself only,
// no eval, WebAssembly compiled from the app's own file; the loading screen's inline style and the
// first lines' early requests are let through by their hashes alone.
function securityPolicy(): Plugin {
  return {
    name: 'risveglio-security-policy',
    apply: 'build',
    transformIndexHtml: {
      order: 'post',
      handler(html) {
        const hashes = (pattern: RegExp) =>
          [...html.matchAll(pattern)].map(
            ([, text]) => ` 'sha256-${createHash('sha256').update(text).digest('base64')}'`,
          );
        const styles = hashes(/<style>([\s\S]*?)<\/style>/g);
        const scripts = hashes(/<script>([\s\S]*?)<\/script>/g);
        const policy = [
          "default-src 'self'",
          `script-src 'self' 'wasm-unsafe-eval'${scripts.join('')}`,
          `style-src 'self'${styles.join('')}`,
          "img-src 'self'",
          `connect-src 'self'${serviceOrigin && ` ${serviceOrigin}`}`,
          "worker-src 'self'",
          "manifest-src 'self'",
          "object-src 'none'",
          "base-uri 'self'",
          "form-action 'none'",
        ].join('; ');
        return [
          {
            tag: 'meta',
            attrs: { 'http-equiv': 'Content-Security-Policy', content: policy },
            injectTo: 'head-prepend',
          },
        ];
      },
    },
  };
}

// The WebAssembly and the texts of a first visit's language are asked for by the page's first
// lines, as it is parsed, rather than once its script has arrived and run: on a slow phone they
// are most of the wait for the title menu. The page's script then takes these very requests, and
// the WebAssembly compiled
// (src/host/early.ts), so no engine fetches them twice, as one did a preload link's. A visit
// that a service worker serves asks for the texts of its own language from its script.
function earlyRequests(): Plugin {
  return {
    name: 'risveglio-early-requests',
    apply: 'build',
    transformIndexHtml: {
      order: 'post',
      handler(_html, context) {
        const file = (pattern: RegExp) => {
          const found = Object.keys(context.bundle ?? {}).filter((f) => pattern.test(f));
          if (found.length !== 1)
            throw new Error(`no one file to ask for early (${pattern}): ${JSON.stringify(found)}`);
          return JSON.stringify(`./${found[0]}`);
        };
        const core = file(/^assets\/risveglio-[^/]*\.wasm$/);
        const texts = file(/^assets\/testi-ITA-[^/]*\.bin$/);
        // The WebAssembly is compiled as it downloads, while the page's script is still on its
        // way; its response stays for a browser that cannot compile it so.
        const early = `(()=>{const a=(u)=>{const r=fetch(u);r.catch(()=>{});return{url:new URL(u,location.href).href,response:r}};const c=a(${core}),w=self.WebAssembly;if(w&&w.compileStreaming){c.compiled=w.compileStreaming(c.response.then((r)=>r.clone()));c.compiled.catch(()=>{})}self.risveglioEarly={core:c,texts:navigator.serviceWorker&&navigator.serviceWorker.controller?void 0:a(${texts})}})()`;
        return [{ tag: 'script', children: early, injectTo: 'head-prepend' }];
      },
    },
  };
}

// The page without its comments and the blanks between its tags, which show nothing.
function compactPage(): Plugin {
  return {
    name: 'risveglio-compact-page',
    apply: 'build',
    transformIndexHtml: {
      order: 'post',
      handler: (html) => html.replace(/<!--[\s\S]*?-->/g, '').replace(/>\s+</g, '><'),
    },
  };
}

export default defineConfig({
  base: './',
  define: {
    __RISVEGLIO_SERVICE__: JSON.stringify(serviceOrigin),
    __RISVEGLIO_ACHIEVEMENT_IDS__: JSON.stringify(achievementIds),
  },
  resolve: { alias: { '@wasm': wasmDir } },
  server: { fs: { allow: [import.meta.dirname, wasmDir] } },
  build: {
    target: 'es2022',
    assetsInlineLimit: 0,
    modulePreload: false,
    reportCompressedSize: false,
  },
  plugins: [earlyRequests(), securityPolicy(), compactPage(), offlineApp()],
});
