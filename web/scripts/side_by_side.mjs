// The end-to-end tests' pictures of two engines side by side, for people to compare what each
// draws (WebKit's planet halo beside Chromium's, say): every picture both engines took, from
// build/e2e-shots/<engine>/ to build/e2e-shots/<first>-<second>/. Run in web/ after the tests:
// `node scripts/side_by_side.mjs [first] [second]` (webkit and chromium by default).
import { execFileSync } from 'node:child_process';
import { existsSync, mkdirSync, readFileSync, readdirSync } from 'node:fs';
import { createRequire } from 'node:module';
import { join } from 'node:path';

const web = join(import.meta.dirname, '..');
const shots = join(web, '../build/e2e-shots');
const [first = 'webkit', second = 'chromium'] = process.argv.slice(2);
const pictures = (engine) =>
  existsSync(join(shots, engine))
    ? readdirSync(join(shots, engine)).filter((name) => name.endsWith('.png'))
    : [];
const both = pictures(first).filter((name) => pictures(second).includes(name));
if (!both.length) {
  console.log(`no pictures taken by both ${first} and ${second}`);
  process.exit(0);
}

const { chromium } = createRequire(join(web, 'package.json'))('playwright-core');
const browser = await chromium.launch({
  executablePath: execFileSync('which', ['chromium']).toString().trim(),
  args: ['--disable-gpu'],
});
const page = await browser.newPage({ deviceScaleFactor: 1 });
const out = join(shots, `${first}-${second}`);
mkdirSync(out, { recursive: true });
const picture = (engine, name) =>
  `data:image/png;base64,${readFileSync(join(shots, engine, name)).toString('base64')}`;
for (const name of both) {
  const figure = (engine) =>
    `<figure><figcaption>${engine}</figcaption><img src="${picture(engine, name)}"></figure>`;
  await page.setContent(
    `<style>body{margin:0}main{display:inline-flex;gap:8px;background:#222;color:#eee;font:16px sans-serif}figure{margin:0}figcaption{padding:4px}img{display:block}</style><main>${figure(first)}${figure(second)}</main>`,
  );
  await page.evaluate(() => Promise.all([...document.images].map((img) => img.decode())));
  await page.locator('main').screenshot({ path: join(out, name) });
}
await browser.close();
console.log(`${both.length} pictures side by side in ${out}`);
