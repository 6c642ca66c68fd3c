// What the page costs while it plays, measured in Chromium: the share of a core its main thread
// is busy (the DevTools metrics' task time), the share of a core the renderer and GPU processes
// use (their CPU time, from /proc), style recalculations, layouts and DOM writes per second.
import { readFileSync, readdirSync } from 'node:fs';

const CLOCK_TICKS = 100; // /proc's CPU times are in 1/100 s on Linux

// The Chromium processes started from this one, by kind: CPU seconds so far.
function chromiumTimes() {
  const procs = new Map();
  for (const entry of readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const stat = readFileSync(`/proc/${entry}/stat`, 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      const cmdline = readFileSync(`/proc/${entry}/cmdline`, 'utf8');
      procs.set(Number(entry), {
        parent: Number(fields[1]),
        cpu: (Number(fields[11]) + Number(fields[12])) / CLOCK_TICKS,
        cmdline,
      });
    } catch {
      // gone while we looked
    }
  }
  const ours = (pid) => {
    for (let p = pid; p > 1; p = procs.get(p)?.parent ?? 0) if (p === process.pid) return true;
    return false;
  };
  const times = { renderer: 0, gpu: 0 };
  for (const [pid, { cpu, cmdline }] of procs) {
    if (!ours(pid)) continue;
    if (cmdline.includes('--type=renderer')) times.renderer += cpu;
    else if (cmdline.includes('--type=gpu-process')) times.gpu += cpu;
  }
  return times;
}

async function metrics(cdp) {
  const { metrics: list } = await cdp.send('Performance.getMetrics');
  return Object.fromEntries(list.map(({ name, value }) => [name, value]));
}

// The page's DOM writes, one per mutation record, counted from now on.
function startCounting() {
  if (window.domWrites !== undefined) return;
  window.domWrites = 0;
  new MutationObserver((list) => (window.domWrites += list.length)).observe(
    document.documentElement,
    { subtree: true, attributes: true, childList: true, characterData: true },
  );
}

// The page as it is for `seconds`: shares of a core and counts per second.
export async function measure(page, cdp, seconds) {
  await page.evaluate(startCounting);
  const counts = () => page.evaluate(() => ({ writes: window.domWrites, at: performance.now() }));
  const before = { m: await metrics(cdp), p: chromiumTimes(), c: await counts() };
  await page.waitForTimeout(seconds * 1000);
  const after = { m: await metrics(cdp), p: chromiumTimes(), c: await counts() };
  const wall = (after.c.at - before.c.at) / 1000;
  return {
    busy: (after.m.TaskDuration - before.m.TaskDuration) / wall,
    renderer: (after.p.renderer - before.p.renderer) / wall,
    gpu: (after.p.gpu - before.p.gpu) / wall,
    styles: (after.m.RecalcStyleCount - before.m.RecalcStyleCount) / wall,
    layouts: (after.m.LayoutCount - before.m.LayoutCount) / wall,
    writes: (after.c.writes - before.c.writes) / wall,
  };
}

export function percentile(sorted, share) {
  return sorted.length
    ? sorted[Math.min(sorted.length - 1, Math.floor(sorted.length * share))]
    : NaN;
}
