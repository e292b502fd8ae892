// Plays the web build in headless Chromium as a phone: loads the page from a loopback server
// of its own, waits for the first frame, drags a word across the tiles with touch events,
// checks through the page's dump hook that it scored and boosted the bird, reloads and checks
// that the records were kept, and checks a screenshot of the game.
//   node browser-test.mjs PAGE_FOLDER [--screenshot FILE]
//   node browser-test.mjs PAGE_FOLDER --measure   (load time and frame rate at 540 x 960)
import assert from 'node:assert/strict';
import { readFileSync, readdirSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { dirname, extname, join, normalize, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

const here = dirname(fileURLToPath(import.meta.url));
const args = process.argv.slice(2);
const pageFolder = resolve(args[0] ?? join(here, '../../build-web'));
const option = (name) => { const i = args.indexOf(name); return i >= 0 ? args[i + 1] : undefined; };
const measuring = args.includes('--measure');
const screenshotFile = option('--screenshot') ?? join(pageFolder, 'browser-test.png');

const kTypes = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
                 '.data': 'application/octet-stream', '.svg': 'image/svg+xml',
                 '.png': 'image/png', '.webmanifest': 'application/manifest+json' };

// A static server for the page's folder on 127.0.0.1, on a port the system picks.
function serve(folder) {
  const server = createServer((request, response) => {
    const path = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    const file = normalize(join(folder, path.endsWith('/') ? path + 'index.html' : path));
    if (!file.startsWith(folder)) { response.writeHead(403).end(); return; }
    try {
      const body = readFileSync(file);
      response.writeHead(200, { 'Content-Type': kTypes[extname(file)] ?? 'application/octet-stream' });
      response.end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  return new Promise((ready) => server.listen(0, '127.0.0.1', () => ready(server)));
}

// The dictionary as the game packages it, to find a word the hand can spell.
function loadWords() {
  const folder = join(here, '../../assets/Dictionary');
  const words = [];
  for (const name of readdirSync(folder).filter((n) => /^[a-z]\.txt$/.test(n)))
    words.push(...readFileSync(join(folder, name), 'utf8').split('\n').filter(Boolean));
  return words;
}

// The longest word (3 to 7 letters) that the hand's tiles spell, each tile used once.
function wordFrom(tiles, words) {
  let best = null;
  for (const word of words) {
    if (word.length < 3 || word.length > 7 || (best && word.length <= best.word.length)) continue;
    const free = tiles.filter((t) => t.on);
    const path = [];
    for (const letter of word) {
      const i = free.findIndex((t) => t.letter === letter);
      if (i < 0) break;
      path.push(free.splice(i, 1)[0]);
    }
    if (path.length === word.length) best = { word, path };
  }
  return best;
}

// Playwright's own evaluations count as a gesture of the player, which would let the sound
// start; the page is asked through CDP instead, which does not.
async function ask(cdp, expression) {
  const { result, exceptionDetails } = await cdp.send('Runtime.evaluate',
    { expression, awaitPromise: true, returnByValue: true });
  if (exceptionDetails) throw new Error(`${expression}: ${exceptionDetails.exception?.description}`);
  return result.value;
}
const dump = (cdp) => ask(cdp, "JSON.parse(Module.ccall('dump', 'string', [], []))");
const frames = (cdp, n) => ask(cdp, `new Promise((done) => {
  let n = ${n}; const step = () => (n-- > 0 ? requestAnimationFrame(step) : done(true)); step(); })`);

async function until(cdp, what, test, seconds = 20) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const value = await test();
    if (value) return value;
    if (Date.now() > end) throw new Error(`timed out waiting for ${what}`);
    await frames(cdp, 3);
  }
}

// Waits for the first frame, or fails at once when the module stops.
async function firstFrame(cdp) {
  await until(cdp, 'the first frame',
              () => ask(cdp, 'Boolean(window.Module && (Module.firstFrameMs || Module.aborted))'), 30);
  assert.ok(!(await ask(cdp, 'Boolean(Module.aborted)')), 'the module stopped before its first frame');
  return ask(cdp, 'Module.firstFrameMs');
}

// The level runs, its hand is dealt and the bird has reached its cruising speed, so that a
// boost shows as a rise of the speed.
const playing = (cdp) => until(cdp, 'the level to run', async () => {
  const state = await dump(cdp);
  return state.levelStarted && state.tiles.filter((t) => t.on && t.letter).length >= 5 &&
         state.speed >= 3.9 && state;
});

async function openGame(context, server, query) {
  const page = await context.newPage();
  page.on('pageerror', (error) => console.error('page error:', error.message));
  page.on('console', (m) => { if (m.type() === 'error') console.error('page console:', m.text()); });
  const cdp = await context.newCDPSession(page);
  await page.goto(`http://127.0.0.1:${server.address().port}/${query}`);
  const shownAfter = await firstFrame(cdp);
  return { page, cdp, shownAfter };
}

// Engine pixels (origin lower-left) to the page's CSS pixels.
async function toPage(cdp, point) {
  const canvas = await ask(cdp, `(() => {
    const c = document.getElementById('canvas'), r = c.getBoundingClientRect();
    return { left: r.left, top: r.top, width: r.width, height: r.height, pw: c.width, ph: c.height };
  })()`);
  return { x: canvas.left + point.x * canvas.width / canvas.pw,
           y: canvas.top + (canvas.ph - point.y) * canvas.height / canvas.ph };
}

// A finger pressed on the first tile, moved through the others and lifted.
async function dragWord(cdp, path) {
  const points = [];
  for (const tile of path) points.push(await toPage(cdp, tile));
  const touch = (type, p) => cdp.send('Input.dispatchTouchEvent',
    { type, touchPoints: p ? [{ x: p.x, y: p.y, id: 1 }] : [] });
  await touch('touchStart', points[0]);
  await frames(cdp, 4);
  // Straight to each next tile: a path between two tiles may cross a third one.
  for (const point of points.slice(1)) {
    await touch('touchMove', point);
    await frames(cdp, 4);
  }
  const spelt = (await dump(cdp)).word;
  await touch('touchEnd');
  await frames(cdp, 2);
  return spelt;
}

// Colour statistics of a PNG, decoded by the browser itself.
async function pictureFacts(page, png, tiles, scale) {
  return page.evaluate(async ({ base64, tiles, scale }) => {
    const image = new Image();
    image.src = 'data:image/png;base64,' + base64;
    await image.decode();
    const canvas = document.createElement('canvas');
    canvas.width = image.width; canvas.height = image.height;
    const g = canvas.getContext('2d');
    g.drawImage(image, 0, 0);
    const pixels = g.getImageData(0, 0, image.width, image.height).data;
    const colours = new Set();
    for (let i = 0; i < pixels.length; i += 4 * 97)
      colours.add((pixels[i] >> 4) << 8 | (pixels[i + 1] >> 4) << 4 | (pixels[i + 2] >> 4));
    // A tile is drawn where its face (light cream) fills most of a box around its centre.
    const tileFaces = tiles.map((t) => {
      let cream = 0, all = 0;
      for (let dy = -20; dy <= 20; dy += 4) for (let dx = -20; dx <= 20; dx += 4) {
        const x = Math.round(t.x + dx * scale), y = Math.round(t.y + dy * scale);
        const i = 4 * (y * image.width + x);
        const [r, gr, b] = [pixels[i], pixels[i + 1], pixels[i + 2]];
        ++all;
        if (r > 225 && gr > 220 && b > 200) ++cream;
      }
      return cream / all;
    });
    return { width: image.width, height: image.height, colours: colours.size, tileFaces };
  }, { base64: png.toString('base64'), tiles, scale });
}

const browser = await chromium.launch({
  executablePath: '/usr/bin/chromium',
  headless: true,
  args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-background-networking',
         '--disable-component-update', '--no-first-run'],
});
const server = await serve(pageFolder);
try {
  if (measuring) {
    const context = await browser.newContext({ viewport: { width: 540, height: 960 } });
    const { cdp, shownAfter } = await openGame(context, server, '?seed=2&level=1');
    await playing(cdp);
    const fps = await ask(cdp, `new Promise((done) => {
      let count = 0; const start = performance.now();
      const tick = () => { ++count; if (performance.now() - start < 5000) requestAnimationFrame(tick);
                           else done(count * 1000 / (performance.now() - start)); };
      requestAnimationFrame(tick); })`);
    console.log(`navigation to first frame: ${shownAfter.toFixed(0)} ms`);
    console.log(`frames per second at 540x960 during play: ${fps.toFixed(1)}`);
  } else {
    const context = await browser.newContext({ viewport: { width: 390, height: 844 },
                                               deviceScaleFactor: 2, isMobile: true, hasTouch: true });
    const { page, cdp, shownAfter } = await openGame(context, server, '?seed=2&level=1');
    console.log(`first frame ${shownAfter.toFixed(0)} ms after navigation`);
    const audioState = () => ask(cdp,
      'typeof AL !== "undefined" && AL.currentCtx ? AL.currentCtx.audioCtx.state : "none"');
    const before = await playing(cdp);
    const found = wordFrom(before.tiles, loadWords());
    assert.ok(found, `no word in the hand ${before.hand.join('')}`);
    assert.equal(await audioState(), 'suspended', 'the sound did not wait for the player');
    await dragWord(cdp, found.path);
    const after = await until(cdp, 'the word to score', async () => {
      const state = await dump(cdp);
      return state.score > 0 && state;
    }, 10);
    const boosted = await until(cdp, 'the bird to speed up', async () => {
      const state = await dump(cdp);
      return state.speed > before.speed + 0.5 && state;
    }, 5);
    console.log(`dragged "${found.word}": score ${after.score}, speed ${before.speed} -> ${boosted.speed}`);
    assert.equal(await audioState(), 'running', 'the touch did not let the sound start');

    // The records are saved when the run ends: spell on until the bird passes the goal.
    const words = loadWords();
    let state = after;
    const scores = [after.score];  // every score seen: the records keep the one at the goal
    for (let spelt = 1; state.distanceLeft > 0; ++spelt) {
      assert.ok(spelt < 40, 'forty words and the goal is still not reached');
      state = await until(cdp, 'a fresh hand', async () => {
        const now = await dump(cdp);
        return (now.distanceLeft <= 0 || (now.word === '' && now.tiles.every((t) => t.on && t.letter))) && now;
      });
      if (state.distanceLeft <= 0) break;
      // New tiles pop in from nothing and can be pressed once grown: half a second of game time.
      // The clock stops at the goal, which the last boost may still reach meanwhile.
      const dealtAt = state.clock;
      state = await until(cdp, 'the new tiles to grow', async () => {
        const now = await dump(cdp);
        return (now.clock <= dealtAt - 0.5 || now.distanceLeft <= 0) && now;
      });
      if (state.distanceLeft <= 0) break;  // the hand fades out at the goal
      const next = wordFrom(state.tiles, words);
      assert.ok(next, `no word in the hand ${state.hand.join('')}`);
      const onBoard = await dragWord(cdp, next.path);
      const scoreBefore = state.score;
      let last = state;
      state = await until(cdp, `"${next.word}" to score`, async () => {
        last = await dump(cdp);
        scores.push(last.score);
        return (last.score > scoreBefore || last.distanceLeft <= 0) && last;
      }, 10).catch((error) => {
        throw new Error(`${error.message}; spelt "${onBoard}", the board shows "${last.word}", log: ${last.log.join(' | ')}`);
      });
    }
    console.log(`past the goal with a score of ${state.score}`);
    await until(cdp, 'the saves to reach the storage', () => ask(cdp, 'Module.plumtrelSavesStored > 0'), 10);
    await page.reload();
    await firstFrame(cdp);
    const settings = JSON.parse(await ask(cdp, "FS.readFile('/data/settings.json', { encoding: 'utf8' })"));
    assert.ok(settings.BestScore > 0 && scores.includes(settings.BestScore),
              `the best score did not survive the reload: ${JSON.stringify(settings)}`);
    assert.ok(settings.LongestWordLength >= 3, 'the longest word did not survive the reload');

    const shown = await playing(cdp);
    const png = await page.screenshot({ path: screenshotFile });
    const ratio = await ask(cdp, `(() => {
      const c = document.getElementById('canvas'), r = c.getBoundingClientRect();
      return { scale: c.width / r.width, left: r.left, top: r.top, ph: c.height,
               device: devicePixelRatio }; })()`);
    // The screenshot is in device pixels; tile centres from engine pixels (lower-left origin),
    // which are fewer than the device's where a software renderer draws at the CSS size.
    const centres = shown.tiles.map((t) => ({
      x: (ratio.left + t.x / ratio.scale) * ratio.device,
      y: (ratio.top + (ratio.ph - t.y) / ratio.scale) * ratio.device }));
    const facts = await pictureFacts(page, png, centres, ratio.device);
    console.log(`screenshot ${facts.width}x${facts.height}, ${facts.colours} colours, ` +
                `tile faces ${facts.tileFaces.map((f) => f.toFixed(2)).join(' ')}`);
    assert.ok(facts.height > facts.width, 'the screenshot is not portrait');
    assert.ok(facts.colours > 40, 'the screenshot is blank');
    assert.ok(facts.tileFaces.length >= 5 && facts.tileFaces.every((f) => f > 0.4), 'the tiles are not drawn');
    console.log('browser test passed');
  }
} finally {
  await browser.close();
  server.close();
}
