// Measures the web page against the empty page (bench/web-empty, built into build-web/empty/ by
// tools/web.sh with the same flags) in headless Chromium on SwiftShader, as a phone (390 x 844 at
// device scale 2): the two pages are loaded in turn, each in a fresh browser context.
// It prints each page's first frame after navigation, its frame rate over five seconds (the
// game's during play) and the bytes it downloaded, then the game's figures as ratios of the
// empty page's medians, and the game's own start-up breakdown from its console.
//   node tools/web-measure.mjs [PAGE_FOLDER] [--runs N]
import { createRequire } from 'node:module';
import { gzipSync } from 'node:zlib';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

import { ask, serveFolder } from '../tests/web/play.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const { chromium } = createRequire(join(here, '../tests/web/package.json'))('playwright-core');
const args = process.argv.slice(2);
const option = (name) => { const i = args.indexOf(name); return i >= 0 ? args[i + 1] : undefined; };
const runs = Number(option('--runs') ?? 3);
const pageFolder = resolve(args[0] && !args[0].startsWith('--') ? args[0] : join(here, '../build-web'));

async function until(what, test, seconds = 30) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const value = await test();
    if (value) return value;
    if (Date.now() > end) throw new Error(`timed out waiting for ${what}`);
    await new Promise((wake) => setTimeout(wake, 20));
  }
}

const kFrameRate = `new Promise((done) => {
  let count = 0; const start = performance.now();
  const tick = () => { ++count; if (performance.now() - start < 5000) requestAnimationFrame(tick);
                       else done(count * 1000 / (performance.now() - start)); };
  requestAnimationFrame(tick); })`;

// The level runs with its hand dealt: the frame rate is taken during play.
const kPlaying = `(() => { const s = JSON.parse(Module.ccall('dump', 'string', [], []));
  return s.levelStarted && s.tiles.filter((t) => t.on && t.letter).length >= 5; })()`;

async function visit(browser, address, game) {
  const context = await browser.newContext({ viewport: { width: 390, height: 844 },
                                             deviceScaleFactor: 2, isMobile: true, hasTouch: true });
  try {
    const page = await context.newPage();
    let breakdown = '';
    page.on('console', (m) => { if (/first frame .* after start/.test(m.text())) breakdown = m.text(); });
    const cdp = await context.newCDPSession(page);
    await page.goto(address);
    const firstFrame = await until('the first frame',
      () => ask(cdp, 'window.Module && Module.firstFrameMs'));
    if (game) await until('the level to run', () => ask(cdp, kPlaying));
    const fps = await ask(cdp, kFrameRate);
    const size = await ask(cdp, '[document.getElementById("canvas").width, document.getElementById("canvas").height]');
    return { firstFrame, fps, breakdown, size };
  } finally {
    await context.close();
  }
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const kB = (bytes) => `${(bytes / 1000).toFixed(0)} kB`;

// One browser for every visit, each in a fresh context (no cache). Its first WebGL context
// starts SwiftShader in the GPU process, half a second that neither page pays again: a visit
// of the empty page before the measured ones takes it.
const browser = await chromium.launch({
  executablePath: '/usr/bin/chromium', headless: true,
  args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-background-networking',
         '--disable-component-update', '--no-first-run'],
});
const results = { empty: [], game: [] };
const bytes = { empty: [], game: [] };
{
  const server = await serveFolder(pageFolder, []);
  await visit(browser, `http://127.0.0.1:${server.address().port}/empty/`, false);
  server.close();
}
for (let run = 0; run < runs; ++run) {
  for (const [name, path] of [['empty', 'empty/'], ['game', '?seed=2&level=1' + (option('--query') ?? '')]]) {
    const sent = [];
    const server = await serveFolder(pageFolder, sent);
    try {
      const result = await visit(browser, `http://127.0.0.1:${server.address().port}/${path}`, name === 'game');
      results[name].push(result);
      bytes[name] = sent;
      console.log(`${name} page, run ${run + 1}: first frame ${result.firstFrame.toFixed(0)} ms, ` +
                  `${result.fps.toFixed(1)} frames per second at ${result.size.join(' x ')}`);
      if (result.breakdown) console.log(`  ${result.breakdown}`);
    } finally {
      server.close();
    }
  }
}

await browser.close();

const figures = {};
for (const name of ['empty', 'game']) {
  const raw = bytes[name].reduce((sum, b) => sum + b.length, 0);
  const gzip = bytes[name].reduce((sum, b) => sum + gzipSync(b, { level: 9 }).length, 0);
  figures[name] = { first: median(results[name].map((r) => r.firstFrame)),
                    fps: median(results[name].map((r) => r.fps)), raw, gzip };
}
const { empty, game } = figures;
console.log(`empty page: first frame ${empty.first.toFixed(0)} ms, ${empty.fps.toFixed(1)} frames per second, ` +
            `download ${kB(empty.raw)} (${kB(empty.gzip)} gzip)`);
console.log(`game: first frame ${game.first.toFixed(0)} ms, ${game.fps.toFixed(1)} frames per second, ` +
            `download ${kB(game.raw)} (${kB(game.gzip)} gzip)`);
console.log(`game / empty page (medians of ${runs}): first frame ${(game.first / empty.first).toFixed(2)} x, ` +
            `frame rate ${(game.fps / empty.fps).toFixed(2)} x, download ${(game.raw / empty.raw).toFixed(1)} x ` +
            `(${(game.gzip / empty.gzip).toFixed(1)} x gzip)`);
