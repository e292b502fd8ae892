// Plays the web build in headless Chromium as a phone, from a loopback server of its own:
// downloads that fail offer RETRY until the game starts; a first start with empty storage plays
// the tutorial with touch drags, then level 1, which starts by itself, past its goal (the first
// word must score and boost the bird, the first touch let the sound start), then goes to the
// menu; a returning start (a reload) keeps the records, opens on the menu and STARTs a level,
// whose screenshot is checked, turns the phone on its side and back (the level waits for it)
// and plays on a tablet's screen on its side, and the mute chosen on the settings screen survives a reload.
// The page's dump hook tells the state; the console must hold no error or warning.
//   node browser-test.mjs PAGE_FOLDER [--screenshot FILE]
//   node browser-test.mjs PAGE_FOLDER --measure   (load time and frame rate at 540 x 960)
import assert from 'node:assert/strict';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

import { ask, dragWord, dump, firstFrame, frames, loadWords, playing, serveFolder, spellToTheGoal,
         storedSettings, toPage, until, wordFrom } from './play.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const args = process.argv.slice(2);
const pageFolder = resolve(args[0] ?? join(here, '../../build-web'));
const option = (name) => { const i = args.indexOf(name); return i >= 0 ? args[i + 1] : undefined; };
const measuring = args.includes('--measure');
const screenshotFile = option('--screenshot') ?? join(pageFolder, 'browser-test.png');

const started = Date.now();
// A line of the test's progress, with the seconds since it began.
const report = (line) => console.log(`${((Date.now() - started) / 1000).toFixed(1).padStart(6)} s  ${line}`);

// A page of the game, with every console error and warning and every uncaught error of the page
// kept in `problems`: a normal load and a normal game leave it empty.
async function openGame(context, server, query) {
  const page = await context.newPage();
  const problems = [];
  page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
  page.on('console', (m) => {
    if (m.type() === 'error' || m.type() === 'warning') problems.push(`console ${m.type()}: ${m.text()}`);
  });
  const cdp = await context.newCDPSession(page);
  await page.goto(`http://127.0.0.1:${server.address().port}/${query}`);
  const shownAfter = await firstFrame(cdp);
  return { page, cdp, shownAfter, problems };
}

// A finger's tap on a point of the page.
async function tap(cdp, point) {
  const touch = (type, p) => cdp.send('Input.dispatchTouchEvent',
    { type, touchPoints: p ? [{ x: p.x, y: p.y, id: 1 }] : [] });
  await touch('touchStart', point);
  await frames(cdp, 2);
  await touch('touchEnd');
  await frames(cdp, 2);
}

// A tap on the named button where the dump says it is, once it takes presses and has come to
// rest: a dialog grows out of a point, its buttons moving while it does.
async function tapButton(cdp, name) {
  let seen = null;
  const place = await until(cdp, `${name} to take presses and rest`, async () => {
    const now = (await dump(cdp)).buttonPlaces[name];
    const resting = now && seen && now.x === seen.x && now.y === seen.y;
    seen = now;
    return resting && now;
  });
  await tap(cdp, await toPage(cdp, place));
}

async function screenShown(cdp, screen) {
  let last;
  return until(cdp, `the ${screen} screen`, async () => {
    last = await dump(cdp);
    return last.screen === screen && last;
  }).catch((error) => {
    throw new Error(`${error.message}; the ${last.screen} screen shows, buttons ${last.buttons.join(' ')}`);
  });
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

const audioState = (cdp) => ask(cdp,
  'typeof AL !== "undefined" && AL.currentCtx ? AL.currentCtx.audioCtx.state : "none"');

// How often the sound `name` has started at a volume above 0 since `before`.
const played = (before, after, name) => (after.sounds[name] ?? 0) - (before.sounds[name] ?? 0);

function assertCleanConsole(problems, when) {
  assert.deepEqual(problems, [], `the console holds errors or warnings ${when}`);
}

// Downloads that fail: the page says so and offers RETRY; each RETRY fetches again only what
// has not arrived. The data and the wasm fail first; then, with the data there, the wasm and
// the module's script; then everything arrives and the game starts.
async function downloadsThatFail(context) {
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  const finished = {}, failed = {};
  // The packed page loads the module's files under content-hashed names (plumtrel.<hash>.wasm):
  // they are counted and blocked by their plain names.
  const plainName = (path) => path.slice(1).replace(/^plumtrel\.[0-9a-f]{12}\./, 'plumtrel.');
  const count = (tally) => (request) => {
    const file = plainName(new URL(request.url()).pathname);
    tally[file] = (tally[file] ?? 0) + 1;
  };
  page.on('requestfinished', count(finished));
  page.on('requestfailed', count(failed));
  const blockers = {};
  const blocked = (file) => (blockers[file] ??= (url) => plainName(url.pathname) === file);
  const abort = (files) => Promise.all(files.map((file) => page.route(blocked(file), (r) => r.abort())));
  const allow = (files) => Promise.all(files.map((file) => page.unroute(blocked(file))));
  const offered = async (files) => {
    await until(cdp, `${files.join(' and ')} to fail`, async () =>
      files.every((file) => failed[file] > 0) &&
      ask(cdp, "!document.getElementById('retry').classList.contains('hidden')"));
    const message = await page.textContent('#message');
    assert.match(message, /could not be downloaded/, `a failed download shows "${message}"`);
    assert.ok(!(await ask(cdp, 'Boolean(Module.firstFrameMs)')), 'the game started without its files');
  };

  await abort(['plumtrel.data', 'plumtrel.wasm']);
  await page.goto(`http://127.0.0.1:${server.address().port}/?seed=2&level=1`);
  await offered(['plumtrel.data', 'plumtrel.wasm']);
  await allow(['plumtrel.data']);
  await abort(['plumtrel.js']);
  await page.tap('#retry');
  await offered(['plumtrel.wasm', 'plumtrel.js']);
  assert.equal(failed['plumtrel.wasm'], 2, 'RETRY did not fetch the wasm again');
  await allow(['plumtrel.wasm', 'plumtrel.js']);
  await page.tap('#retry');
  await firstFrame(cdp);
  for (const file of ['plumtrel.data', 'plumtrel.wasm', 'plumtrel.js'])
    assert.equal(finished[file], 1, `${file} arrived ${finished[file] ?? 0} times`);
  report('failed downloads: RETRY fetched the rest and the game started');
  await context.close();
}

// New tiles pop in from nothing and can be pressed once grown: half a second of game time, which
// the tutorial's dump does not tell. A frame advances the game by its real time, but by at most
// a fifteenth of a second, so ten frames and 0.6 s cover it at any frame rate.
const grown = (cdp) => ask(cdp, `new Promise((done) => {
  const start = performance.now(); let n = 0;
  const step = () => (++n >= 10 && performance.now() - start >= 600 ? done(true) : requestAnimationFrame(step));
  step(); })`);

// A new phone user: empty storage, so the tutorial, spelt with the finger; level 1 then starts
// by itself and is played past its goal; then the menu. The scores seen in the level.
async function firstStart({ cdp, problems }) {
  let state = await dump(cdp);
  assert.equal(state.scene, 'tutorialScene', 'a first start did not open the tutorial');
  assert.equal(state.tutorialPlayed, 0);
  assert.equal(await audioState(cdp), 'none', 'the sound did not wait for the player');
  const opening = state;
  const words = loadWords();
  let drags = 0;
  for (let made = 0; made < 5; ++drags) {
    state = await until(cdp, 'the tutorial to take a word', async () => {
      const now = await dump(cdp);
      return now.tutorial && !now.tutorial.block && now.word === '' &&
             now.tiles.every((t) => t.on && t.letter) && now;
    }, 30);
    await grown(cdp);
    const next = wordFrom(state.tiles, words);
    assert.ok(next, `no word in the tutorial's hand ${state.hand.join('')}`);
    await dragWord(cdp, next.path);
    const after = await until(cdp, `the tutorial to take "${next.word}"`, async () => {
      const now = await dump(cdp);
      return (!now.tutorial || now.tutorial.tutValue > made) && now;
    }, 10).catch(() => null);  // a word the tutorial was not ready for is spelt again
    if (after) made = after.tutorial ? after.tutorial.tutValue : 5;
  }
  assert.equal(await audioState(cdp), 'running', 'the tutorial\'s touches did not let the sound start');
  report(`tutorial played: five words in ${drags} drags`);

  const before = await until(cdp, 'level 1 to start by itself', async () => {
    const now = await dump(cdp);
    return now.scene === 'gameScene1' && now.level === 1 && now.tutorialPlayed === 1 && now;
  }, 30);
  assert.equal(before.tutorial, null);
  report('level 1 started by itself');
  assert.ok(played(opening, before, 'correct') >= 5 && played(opening, before, 'click') >= 5,
            `the tutorial's words were not heard: ${JSON.stringify(before.sounds)}`);
  const scores = await playLevel(cdp, await playing(cdp));
  await screenShown(cdp, 'result');
  await tapButton(cdp, 'MenuButton');
  await tapButton(cdp, 'MenuYesButton');
  await screenShown(cdp, 'menu');
  assertCleanConsole(problems, 'after the first start');
  return scores;
}

// Drags words until the bird passes the goal, the first of which must score and boost the bird;
// every score seen on the way.
async function playLevel(cdp, before) {
  const words = loadWords();
  const found = wordFrom(before.tiles, words);
  assert.ok(found, `no word in the hand ${before.hand.join('')}`);
  await dragWord(cdp, found.path);
  const after = await until(cdp, 'the word to score', async () => {
    const state = await dump(cdp);
    return state.score > 0 && state;
  }, 10);
  const boosted = await until(cdp, 'the bird to speed up', async () => {
    const state = await dump(cdp);
    return state.speed > before.speed + 0.5 && state;
  }, 5);
  report(`dragged "${found.word}": score ${after.score}, speed ${before.speed} -> ${boosted.speed}`);
  // Screen readers hear the word taken and the score through the live region beside the canvas.
  const said = await ask(cdp, "document.getElementById('live').textContent");
  assert.equal(said, `${found.word.toUpperCase()}, ${after.score} points, score ${after.score}`,
               'the live region did not announce the word');
  assert.equal(await audioState(cdp), 'running', 'the touch did not let the sound start');
  assert.ok(played(before, boosted, 'correct') >= 1, `the word was not heard: ${JSON.stringify(boosted.sounds)}`);

  // The records are saved when the run ends: spell on until the bird passes the goal.
  const { state, scores } = await spellToTheGoal(cdp, after);
  report(`past the goal with a score of ${state.score}`);
  await until(cdp, 'the saves to reach the storage', () => ask(cdp, 'Module.plumtrelSavesStored > 0'), 10);
  return scores;
}

// Reloads the page and waits for the menu, which a returning player reaches through the
// tutorial's scene.
async function reloadToMenu({ page, cdp }) {
  await page.reload();
  await firstFrame(cdp);
  const state = await screenShown(cdp, 'menu');
  assert.equal(state.tutorial, null, 'a returning start showed the tutorial');
  return state;
}

// A returning player: the cover, the menu, START; then the sound muted on the settings screen,
// which a reload keeps.
async function returningStart(game, scores) {
  const { page, cdp } = game;
  game.problems.length = 0;
  const menu = await reloadToMenu(game);
  assert.ok(menu.sounds.song >= 1, `no music on the menu: ${JSON.stringify(menu.sounds)}`);
  const settings = await storedSettings(cdp);
  assert.ok(settings.BestScore > 0 && scores.includes(settings.BestScore),
            `the best score did not survive the reload: ${JSON.stringify(settings)}`);
  assert.ok(settings.LongestWordLength >= 3, 'the longest word did not survive the reload');
  assert.equal(await audioState(cdp), 'none', 'the sound did not wait for the player');
  await tapButton(cdp, 'StartButton');
  const shown = await playing(cdp);
  assert.equal(await audioState(cdp), 'running', 'the tap on START did not let the sound start');
  assert.ok(played(menu, shown, 'click') >= 1, `START made no click: ${JSON.stringify(shown.sounds)}`);
  await checkScreenshot(page, cdp, shown);
  await turnThePhone(game);

  await tapButton(cdp, 'MenuButton');
  await tapButton(cdp, 'MenuYesButton');
  await screenShown(cdp, 'menu');
  await tapButton(cdp, 'SettingsButton');
  assert.equal((await screenShown(cdp, 'settings')).muted, false);
  const stored = await ask(cdp, 'Module.plumtrelSavesStored');
  await tapButton(cdp, 'MuteButton');
  const muted = await until(cdp, 'the sound to be muted', async () => {
    const now = await dump(cdp);
    return now.muted && now;
  });
  await tapButton(cdp, 'SettingsBackButton');
  const back = await screenShown(cdp, 'menu');
  assert.equal(played(muted, back, 'click'), 0, 'a click was heard while muted');
  await until(cdp, 'the choice to reach the storage',
              () => ask(cdp, `Module.plumtrelSavesStored > ${stored}`), 10);
  assertCleanConsole(game.problems, 'after the returning start');

  const silent = await reloadToMenu(game);
  assert.equal(silent.muted, true, 'the reload lost the mute');
  assert.deepEqual(silent.sounds, {}, 'sounds were heard after a muted start');
  assert.equal((await storedSettings(cdp)).Mute, 0, 'the mute is not in the settings');
  assertCleanConsole(game.problems, 'after the reload');
  report('returning start: START played a level; the mute survived the reload');
}

// Spells a word of the hand on show and waits for it to score.
async function scoreAWord(cdp, what) {
  const before = await dump(cdp);
  const found = wordFrom(before.tiles, loadWords());
  assert.ok(found, `no word in the hand ${before.hand.join('')} ${what}`);
  await dragWord(cdp, found.path);
  await until(cdp, `"${found.word}" to score ${what}`, async () => (await dump(cdp)).score > before.score, 10);
}

const turnPromptShown = (cdp) => ask(cdp, "getComputedStyle(document.getElementById('turn')).display !== 'none'");

// A level on a phone turned on its side: the page asks for it upright and the game waits, its
// clock standing still; upright again, the level goes on and a word scores. A tablet on its side
// is tall enough: it plays across the whole window with no prompt.
async function turnThePhone({ page, cdp }) {
  await page.setViewportSize({ width: 844, height: 390 });
  const held = await until(cdp, 'the game to wait for the phone to turn', async () => {
    const now = await dump(cdp);
    return now.cover && now.cover.kind === 'turn' && now;
  }, 10);
  assert.equal(held.timeScale, 0);
  assert.ok(await turnPromptShown(cdp), 'no prompt to turn the phone');
  await frames(cdp, 30);
  assert.equal((await dump(cdp)).clock, held.clock, 'the clock ran on while the phone was on its side');

  await page.setViewportSize({ width: 390, height: 844 });
  await until(cdp, 'the game to go on upright', async () => {
    const now = await dump(cdp);
    return now.cover === null && now.timeScale === 1;
  }, 10);
  assert.ok(!(await turnPromptShown(cdp)), 'the prompt stayed after the phone was turned upright');
  await scoreAWord(cdp, 'upright again');

  await page.setViewportSize({ width: 1024, height: 768 });
  await frames(cdp, 10);
  const wide = await dump(cdp);
  assert.equal(wide.cover, null, 'a tablet on its side was asked to turn');
  assert.ok(!(await turnPromptShown(cdp)));
  const canvas = await ask(cdp, "document.getElementById('canvas').getBoundingClientRect().width");
  assert.equal(canvas, 1024, 'the tablet on its side does not play across the whole window');
  await scoreAWord(cdp, 'on a tablet on its side');
  await page.setViewportSize({ width: 390, height: 844 });
  report('turned on its side the level waited, upright it went on; a tablet on its side played');
}

// The level as the screenshot shows it: portrait, not blank, its tiles drawn.
async function checkScreenshot(page, cdp, shown) {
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
  report(`screenshot ${facts.width}x${facts.height}, ${facts.colours} colours, ` +
              `tile faces ${facts.tileFaces.map((f) => f.toFixed(2)).join(' ')}`);
  assert.ok(facts.height > facts.width, 'the screenshot is not portrait');
  assert.ok(facts.colours > 40, 'the screenshot is blank');
  assert.ok(facts.tileFaces.length >= 5 && facts.tileFaces.every((f) => f > 0.4), 'the tiles are not drawn');
}

const browser = await chromium.launch({
  executablePath: '/usr/bin/chromium',
  headless: true,
  args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-background-networking',
         '--disable-component-update', '--no-first-run'],
});
const server = await serveFolder(pageFolder);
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
    const phone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 2, isMobile: true,
                    hasTouch: true };
    // The page's own handling of a failed download, with no service worker to answer from its
    // cache (the app test covers the page with its worker).
    await downloadsThatFail(await browser.newContext({ ...phone, serviceWorkers: 'block' }));
    const context = await browser.newContext(phone);
    const game = await openGame(context, server, '?seed=3');
    report(`first frame ${game.shownAfter.toFixed(0)} ms after navigation`);
    await returningStart(game, await firstStart(game));
    report('browser test passed');
  }
} finally {
  await browser.close();
  server.close();
}
