// The install sheet's pictures of the game (the web manifest's screenshots), taken from the
// built page in Chromium: a phone upright on the game screen, and one on its side with an
// event open. Run `node scripts/screenshots.mjs` in web/ after a build; the pictures go to
// public/screenshots/, which is committed, and the next build carries them.
import { execFileSync } from 'node:child_process';
import { mkdirSync } from 'node:fs';
import { createServer } from 'node:http';
import { createRequire } from 'node:module';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';

// Each picture: its file, its size, its form factor and its label on the install sheet.
export const SCREENSHOTS = [
  ['screenshots/narrow.png', 360, 640, 'narrow', 'Il pianeta, il suo stato e le schede del gioco'],
  ['screenshots/wide.png', 800, 450, 'wide', 'Un evento e le sue tre risposte'],
];

const web = join(import.meta.dirname, '..');
const SAVE =
  'risveglio-save 1\n"LINGUA" string "ITA"\n"sesso" int 5\n"Difficolta" int 1\n"denaro" float 9000\nend 4\n';

async function take() {
  const { handler } = await import('./serve.mjs');
  const { chromium } = createRequire(join(web, 'package.json'))('playwright-core');
  const server = createServer(handler(join(web, 'dist')));
  await new Promise((done) => server.listen(0, '127.0.0.1', done));
  const url = `http://localhost:${server.address().port}/?seed=7`;
  const browser = await chromium.launch({
    executablePath: execFileSync('which', ['chromium']).toString().trim(),
    args: ['--disable-gpu', '--no-first-run'],
  });
  mkdirSync(join(web, 'public/screenshots'), { recursive: true });
  const ready = (page, scene) =>
    page.waitForSelector(`body[data-scene="${scene}"][data-ready="true"]`, { timeout: 30000 });
  for (const [file, width, height, formFactor] of SCREENSHOTS) {
    const context = await browser.newContext({
      viewport: { width, height },
      deviceScaleFactor: 1,
      hasTouch: true,
      isMobile: true,
    });
    const page = await context.newPage();
    await page.goto(url);
    await ready(page, 0);
    await page.evaluate((save) => localStorage.setItem('risveglio.save', save), SAVE);
    await page.reload();
    await ready(page, 0);
    await page.click('[data-press="InizioPartita.Continua"]');
    await ready(page, 1);
    if (formFactor === 'wide') {
      await page.click('[data-press="SpostamentoSchedaDecisioni.ApriChiudi"]');
      await page.click('[data-press="Eventi.Decisione"][data-arg="DEBAR"]');
      await page.click('.tip[data-tip="event"] button');
    }
    await page.waitForTimeout(1500);
    await page.screenshot({ path: join(web, 'public', file) });
    await context.close();
  }
  await browser.close();
  server.close();
}

if (import.meta.url === pathToFileURL(process.argv[1] ?? '').href) await take();
