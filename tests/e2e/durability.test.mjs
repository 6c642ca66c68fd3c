// Saves that outlive the browser: a save the page has made is on the disk, whatever ends the
// browser after it, and a tab that wakes after another took its game over never writes its
// older game over the newer one.
import assert from "node:assert/strict";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { test } from "node:test";
import {
  browser,
  control,
  fastest,
  lasting,
  newGame,
  phone,
  scene,
  session,
  site,
  skipIn,
  stored,
} from "./harness.mjs";

session();

const SAVE = "risveglio.save";
const savedDay = (save) =>
  Number(save?.match(/^"GIORNO" int (\d+)$/m)?.[1] ?? 0);

// The windows of the events open now, answered, as the game waits for them.
const WINDOWS = [
  ["Eventi.Evento", "Eventi.Scelta1"],
  ["Eventi.EventoSingolo", "Eventi.SceltaSola"],
];
const answer = (page) =>
  page.evaluate((windows) => {
    for (const [window, choice] of windows) {
      if (document.querySelector(`[data-node="${window}"]:not([hidden])`))
        document.querySelector(`[data-press="${choice}"]`)?.click();
    }
  }, WINDOWS);

// Waits until the stored save has moved on `count` times, the game played on meanwhile;
// returns its day then.
async function saves(page, count, timeout = 30000) {
  let day = savedDay(await stored(page, SAVE));
  for (const until = Date.now() + timeout; count > 0; count--) {
    const from = day;
    while ((day = savedDay(await stored(page, SAVE))) === from) {
      assert.ok(Date.now() < until, `the save stayed at day ${from}`);
      await answer(page);
      await page.waitForTimeout(100);
    }
  }
  return day;
}

const KILLED = skipIn({
  firefox:
    "kills a browser started on a profile folder of its own, which only the Chromium driver here starts",
  webkit:
    "kills a browser started on a profile folder of its own, which only the Chromium driver here starts",
});

test(
  "the browser killed two seconds after a save, five times, loses no day the page had saved",
  KILLED,
  async () => {
    const folder = mkdtempSync(join(tmpdir(), "risveglio-profile-"));
    try {
      let saved = 0;
      const lost = [];
      for (let round = 0; round < 5; round++) {
        const { page, kill } = await lasting(folder);
        await page.goto(`${site.url}?seed=19`);
        await scene(page, 0);
        lost.push(Math.max(0, saved - savedDay(await stored(page, SAVE))));
        if (round === 0) {
          await newGame(page);
        } else {
          await page.click(control("InizioPartita.Continua"));
          await scene(page, 1);
        }
        await fastest(page);
        saved = await saves(page, 2);
        await page.waitForTimeout(2000);
        assert.deepEqual(page.errors, []);
        await kill();
      }
      const { page, context } = await lasting(folder);
      await page.goto(`${site.url}?seed=19`);
      await scene(page, 0);
      lost.push(Math.max(0, saved - savedDay(await stored(page, SAVE))));
      await context.close();
      assert.deepEqual(
        lost.slice(1),
        [0, 0, 0, 0, 0],
        "days lost by each kill",
      );
    } finally {
      rmSync(folder, { recursive: true, force: true });
    }
  },
);

test("a tab hung while another takes its game over never writes its older game when it wakes", async () => {
  const { context, page: first } = await phone(browser);
  await first.goto(`${site.url}?seed=23`);
  await scene(first, 0);
  await newGame(first);
  await fastest(first);
  await saves(first, 1);

  const second = await context.newPage();
  await second.goto(`${site.url}?seed=23`);
  await second.waitForSelector(".question.elsewhere", { timeout: 10000 });
  // The first tab hangs, in its page after the command returns. The second takes the game
  // over, plays on a day and goes back to the menu, which saves, all in its own page: a
  // driver that runs one command at a time (WebKit's) would hold its commands until the hang
  // is over.
  const hang = await first.evaluate(() => {
    const from = Date.now() + 200,
      until = from + 8000;
    setTimeout(() => {
      while (Date.now() < until);
    }, from - Date.now());
    return { from, until };
  });
  const played = await second.evaluate(
    async ([{ from }, windows]) => {
      // Meanwhile the event windows are answered, as the game waits for them.
      const until = (done) =>
        new Promise((resolve) => {
          const check = () => {
            for (const [window, choice] of windows) {
              if (
                document.querySelector(`[data-node="${window}"]:not([hidden])`)
              )
                document.querySelector(`[data-press="${choice}"]`)?.click();
            }
            if (done()) resolve();
            else setTimeout(check, 20);
          };
          check();
        });
      const press = (name) =>
        document.querySelector(`[data-press="${name}"]`).click();
      const date = () =>
        document
          .querySelector('[data-node="BarraAltaScript.data"]')
          .innerText.trim();
      await new Promise((resolve) =>
        setTimeout(resolve, from + 100 - Date.now()),
      );
      document.querySelector(".question.elsewhere button").click();
      await until(() =>
        document.body.matches('[data-scene="0"][data-ready="true"]'),
      );
      press("InizioPartita.Continua");
      await until(() => document.body.dataset.scene === "1");
      const shown = date();
      await until(() => date() !== shown);
      const day = date();
      press("SpostamentoSchede.ApriChiudi");
      press("GameManager.Menu");
      await until(() => document.body.dataset.scene === "0");
      return { day, at: Date.now() };
    },
    [hang, WINDOWS],
  );
  assert.ok(
    played.at < hang.until,
    "the second tab saved while the first was hung",
  );
  const newer = await stored(second, SAVE);
  await first.waitForSelector(".question.lost", { timeout: 10000 });
  assert.equal(
    await stored(second, SAVE),
    newer,
    "the woken tab wrote over the newer game",
  );
  assert.deepEqual([...first.errors, ...second.errors], []);
  await context.close();
});
