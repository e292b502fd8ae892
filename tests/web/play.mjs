// Playing the web build from a test: asking the page through CDP, waiting on its frames,
// finding words in the hand and dragging them across the tiles with touch events.
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { readFileSync, readdirSync } from 'node:fs';
import { createServer } from 'node:http';
import { dirname, extname, join, normalize } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));

// Debian's Chromium with WebGL 2 on SwiftShader, kept off the outside network.
export const kChromium = {
  executablePath: '/usr/bin/chromium',
  headless: true,
  args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-background-networking',
         '--disable-component-update', '--no-first-run'],
};
export const kPhone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 2, isMobile: true,
                        hasTouch: true };

// The packed page in `folder` served by tools/web_server.py on a port the system picks:
// { url, stop }.
export function servePage(folder) {
  const server = spawn('python3', [join(here, '../../tools/web_server.py'), folder, '--port', '0'],
                       { stdio: ['ignore', 'pipe', 'inherit'] });
  return new Promise((ready, fail) => {
    let printed = '';
    server.stdout.on('data', (chunk) => {
      printed += chunk;
      const address = /(http:\/\/127\.0\.0\.1:\d+\/)/.exec(printed);
      if (address) ready({ url: address[1], stop: () => server.kill() });
    });
    server.on('exit', (code) => fail(new Error(`tools/web_server.py stopped (${code})`)));
  });
}

const kTypes = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
                 '.data': 'application/octet-stream', '.svg': 'image/svg+xml',
                 '.png': 'image/png', '.webmanifest': 'application/manifest+json' };

// A plain static server of `folder` on 127.0.0.1, on a port the system picks; the body of every
// file it sends is pushed onto `sent`.
export function serveFolder(folder, sent = []) {
  const server = createServer((request, response) => {
    const path = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    const file = normalize(join(folder, path.endsWith('/') ? path + 'index.html' : path));
    if (!file.startsWith(folder)) { response.writeHead(403).end(); return; }
    try {
      const body = readFileSync(file);
      sent.push(body);
      response.writeHead(200, { 'Content-Type': kTypes[extname(file)] ?? 'application/octet-stream' });
      response.end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  return new Promise((ready) => server.listen(0, '127.0.0.1', () => ready(server)));
}

// The dictionary as the game packages it, to find a word the hand can spell: without the words
// that the safe dictionary, on by default, refuses.
export function loadWords() {
  const folder = join(here, '../../assets/Dictionary');
  const lines = (name) => readFileSync(join(folder, name), 'utf8').split('\n').filter(Boolean);
  const hidden = new Set(lines('hidden-words.txt'));
  const words = [];
  for (const name of readdirSync(folder).filter((n) => /^[a-z]\.txt$/.test(n)))
    words.push(...lines(name).filter((word) => !hidden.has(word)));
  return words;
}

// The longest word (3 to 7 letters) that the hand's tiles spell, each tile used once.
export function wordFrom(tiles, words) {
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
export async function ask(cdp, expression) {
  const { result, exceptionDetails } = await cdp.send('Runtime.evaluate',
    { expression, awaitPromise: true, returnByValue: true });
  if (exceptionDetails) throw new Error(`${expression}: ${exceptionDetails.exception?.description}`);
  return result.value;
}
export const dump = (cdp) => ask(cdp, "JSON.parse(Module.ccall('dump', 'string', [], []))");
export const frames = (cdp, n) => ask(cdp, `new Promise((done) => {
  let n = ${n}; const step = () => (n-- > 0 ? requestAnimationFrame(step) : done(true)); step(); })`);

export async function until(cdp, what, test, seconds = 20) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const value = await test();
    if (value) return value;
    if (Date.now() > end) throw new Error(`timed out waiting for ${what}`);
    await frames(cdp, 3);
  }
}

// Waits for the first frame, or fails at once when the module stops.
export async function firstFrame(cdp) {
  await until(cdp, 'the first frame',
              () => ask(cdp, 'Boolean(window.Module && (Module.firstFrameMs || Module.aborted))'), 30);
  assert.ok(!(await ask(cdp, 'Boolean(Module.aborted)')), 'the module stopped before its first frame');
  return ask(cdp, 'Module.firstFrameMs');
}

// The level runs, its hand is dealt and the bird has reached its cruising speed, so that a
// boost shows as a rise of the speed.
export const playing = (cdp) => until(cdp, 'the level to run', async () => {
  const state = await dump(cdp);
  return state.levelStarted && state.tiles.filter((t) => t.on && t.letter).length >= 5 &&
         state.speed >= 3.9 && state;
});

// Engine pixels (origin lower-left) to the page's CSS pixels.
export async function toPage(cdp, point) {
  const canvas = await ask(cdp, `(() => {
    const c = document.getElementById('canvas'), r = c.getBoundingClientRect();
    return { left: r.left, top: r.top, width: r.width, height: r.height, pw: c.width, ph: c.height };
  })()`);
  return { x: canvas.left + point.x * canvas.width / canvas.pw,
           y: canvas.top + (canvas.ph - point.y) * canvas.height / canvas.ph };
}

// A finger pressed on the first tile, moved through the others and lifted.
export async function dragWord(cdp, path) {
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

// Spells words from `state` on until the bird passes the goal, where the records are saved.
// Returns the last state and every score seen (the records keep the one at the goal).
export async function spellToTheGoal(cdp, state) {
  const words = loadWords();
  const scores = [state.score];
  for (let spelt = 1; state.distanceLeft > 0; ++spelt) {
    assert.ok(spelt < 40, 'forty words and the goal is still not reached');
    state = await until(cdp, 'a fresh hand', async () => {
      const now = await dump(cdp);
      return (now.distanceLeft <= 0 || (now.word === '' && now.tiles.every((t) => t.on && t.letter))) && now;
    });
    if (state.distanceLeft <= 0) break;
    // New tiles pop in from nothing and can be pressed once grown: half a second of game time
    // (a tenth more, for a frame that ends just short of it).
    // The clock stops at the goal, which the last boost may still reach meanwhile.
    const dealtAt = state.clock;
    state = await until(cdp, 'the new tiles to grow', async () => {
      const now = await dump(cdp);
      return (now.clock <= dealtAt - 0.6 || now.distanceLeft <= 0) && now;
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
  return { state, scores };
}

// The records as the page stored them.
export async function storedSettings(cdp) {
  return JSON.parse(await ask(cdp, "FS.readFile('/data/settings.json', { encoding: 'utf8' })"));
}
