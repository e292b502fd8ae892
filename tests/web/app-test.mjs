// Plays the packed web build as an app on a phone, served by tools/web_server.py from a copy
// of the page: checks the headers the server sends; visits once so that the service worker
// keeps the page; then, with no network, reloads, plays a level to its goal and checks that the
// records saved offline survive another reload; back online, packs a new version of the page
// and checks that the running version stays whole until the player takes the new one.
//   node app-test.mjs PAGE_FOLDER
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { appendFileSync, copyFileSync, mkdtempSync, readFileSync, readdirSync, rmSync } from 'node:fs';
import { get } from 'node:http';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { brotliDecompressSync, gunzipSync } from 'node:zlib';
import { chromium } from 'playwright-core';
import { ask, firstFrame, kChromium, kPhone, playing, servePage, spellToTheGoal,
         storedSettings, until } from './play.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const built = resolve(process.argv[2] ?? join(here, '../../build-web'));
const pack = (folder) => execFileSync('python3', [join(here, '../../tools/web_pack.py'), folder]);

// A copy of the built page, packed again, so that the test may make a new version of it.
const folder = mkdtempSync(join(tmpdir(), 'plumtrel-page-'));
for (const name of readdirSync(built)) {
  if (/^(index\.html|manifest\.webmanifest|icon[-.\w]*\.(svg|png)|plumtrel\.(js|wasm|data))$/.test(name))
    copyFileSync(join(built, name), join(folder, name));
}
pack(folder);
const hashed = (ext) => readdirSync(folder).find((n) => new RegExp(`^plumtrel\\.[0-9a-f]{12}\\.${ext}$`).test(n));

function fetchRaw(url, acceptEncoding) {
  return new Promise((done, fail) => {
    get(url, { headers: acceptEncoding === null ? {} : { 'Accept-Encoding': acceptEncoding } },
        (response) => {
          const chunks = [];
          response.on('data', (c) => chunks.push(c));
          response.on('end', () => done({ headers: response.headers, body: Buffer.concat(chunks) }));
        }).on('error', fail);
  });
}

// What the server sends for each kind of file, and that its compressed copies are the file.
async function checkHeaders(url) {
  const kYear = 'public, max-age=31536000, immutable';
  const cases = [
    { path: '', file: 'index.html', accept: 'gzip, deflate, br', encoding: 'br',
      type: 'text/html; charset=utf-8', cache: 'no-cache' },
    { path: 'sw.js', file: 'sw.js', accept: 'gzip', encoding: 'gzip', type: 'text/javascript', cache: 'no-cache' },
    { path: hashed('wasm'), file: hashed('wasm'), accept: 'br', encoding: 'br', type: 'application/wasm', cache: kYear },
    { path: hashed('js'), file: hashed('js'), accept: 'br;q=0, gzip', encoding: 'gzip', type: 'text/javascript',
      cache: kYear },
    { path: hashed('data'), file: hashed('data'), accept: null, encoding: undefined,
      type: 'application/octet-stream', cache: kYear },
    { path: 'manifest.webmanifest', file: 'manifest.webmanifest', accept: 'identity', encoding: undefined,
      type: 'application/manifest+json', cache: 'no-cache' },
  ];
  for (const c of cases) {
    const { headers, body } = await fetchRaw(url + c.path, c.accept);
    const what = `${c.path || '/'} with Accept-Encoding ${c.accept}`;
    assert.equal(headers['content-encoding'], c.encoding, `${what}: encoding`);
    assert.equal(headers['content-type'], c.type, `${what}: type`);
    assert.equal(headers['cache-control'], c.cache, `${what}: cache policy`);
    const decoded = c.encoding === 'br' ? brotliDecompressSync(body) : c.encoding === 'gzip' ? gunzipSync(body) : body;
    assert.ok(decoded.equals(readFileSync(join(folder, c.file))), `${what}: not the file`);
  }
  console.log(`headers of ${cases.length} kinds of request checked`);
}

// The phone's buzzes, screen locks and storage requests written into `phoneLog` instead.
function recordThePhone() {
  window.phoneLog = [];
  const note = (what) => window.phoneLog.push(what);
  Object.defineProperty(navigator, 'vibrate', { value: (pattern) => note(`buzz ${pattern}`) || true });
  Object.defineProperty(navigator, 'wakeLock', { value: { request: async (type) => {
    note(`lock ${type}`);
    const lock = new EventTarget();
    lock.release = async () => { note('release'); lock.dispatchEvent(new Event('release')); };
    return lock;
  } } });
  Object.defineProperty(navigator.storage, 'persist', { value: async () => note('persist') || true });
}

const cacheNames = (cdp) => ask(cdp, "caches.keys().then((k) => k.filter((n) => n.startsWith('plumtrel-')))");

const profile = mkdtempSync(join(tmpdir(), 'plumtrel-profile-'));
const server = await servePage(folder);
const context = await chromium.launchPersistentContext(profile, { ...kChromium, ...kPhone });
try {
  await checkHeaders(server.url);
  const page = context.pages()[0] ?? await context.newPage();
  page.on('pageerror', (error) => console.error('page error:', error.message));
  page.on('console', (m) => { if (m.type() === 'error') console.error('page console:', m.text()); });
  const cdp = await context.newCDPSession(page);
  await context.addInitScript(recordThePhone);

  // The first visit: the service worker installs, takes the page and keeps its files.
  await page.goto(`${server.url}?seed=2&level=1`);
  await firstFrame(cdp);
  await ask(cdp, 'navigator.serviceWorker.ready.then(() => true)');
  await until(cdp, 'the service worker to take the page', () => ask(cdp, 'Boolean(navigator.serviceWorker.controller)'));
  const first = await cacheNames(cdp);
  assert.equal(first.length, 1, `one version kept: ${first}`);
  assert.equal(await ask(cdp, `caches.open('${first[0]}').then((c) => c.keys()).then((k) => k.length)`),
               readdirSync(folder).filter((n) => !/\.(br|gz)$/.test(n) && !/^plumtrel\.(js|wasm|data)$/.test(n) &&
                                                 n !== 'sw.js').length,
               'the cache does not hold every file of the page');

  // No network: the page comes from the cache and plays a level to its goal, which saves.
  await context.setOffline(true);
  await page.reload();
  await firstFrame(cdp);
  const start = await playing(cdp);
  console.log(`offline: the level runs, hand ${start.hand.join('')}`);
  const { state, scores } = await spellToTheGoal(cdp, start);
  console.log(`offline: past the goal with a score of ${state.score}`);
  // The result comes up a moment after the goal, and the screen is let go with it.
  const phone = await until(cdp, 'the result', async () => {
    const heard = await ask(cdp, 'window.phoneLog');
    return heard.includes('release') && heard;
  }, 15).catch(async (error) => { throw new Error(`${error.message}: ${await ask(cdp, 'window.phoneLog')}`); });
  console.log(`the phone heard: ${[...new Set(phone)].join(', ')}`);
  assert.equal(phone[0], 'persist', 'the page did not ask to keep its storage');
  assert.ok(phone.includes('buzz 30'), 'no buzz for a word taken');
  const locked = phone.indexOf('lock screen');
  assert.ok(locked > 0 && phone.indexOf('release', locked) > locked,
            'the screen was not kept on through the level and let go at its end');
  await until(cdp, 'the saves to reach the storage', () => ask(cdp, 'Module.plumtrelSavesStored > 0'), 10);
  await page.reload();
  await firstFrame(cdp);
  const settings = await storedSettings(cdp);
  assert.ok(settings.BestScore > 0 && scores.includes(settings.BestScore),
            `the best score saved offline did not survive the reload: ${JSON.stringify(settings)}`);

  // A new version on the server: the running one stays whole until the player takes it.
  await context.setOffline(false);
  appendFileSync(join(folder, 'index.html'), '<!-- the second version -->\n');
  pack(folder);
  await page.reload();
  await firstFrame(cdp);
  const isSecond = () => ask(cdp,
    "new XMLSerializer().serializeToString(document).includes('the second version')");
  assert.ok(!(await isSecond()), 'the reload mixed in a file of the new version');
  await until(cdp, 'the new version to be offered',
              () => ask(cdp, "!document.getElementById('update').classList.contains('hidden')"), 30);
  await Promise.all([page.waitForNavigation(), page.click('#update')]);
  await firstFrame(cdp);
  assert.ok(await isSecond(), 'the page did not take the new version');
  const second = await cacheNames(cdp);
  assert.ok(second.length === 1 && second[0] !== first[0], `the old version was not replaced: ${second}`);
  console.log(`new version taken: ${first[0]} -> ${second[0]}`);
  console.log('app test passed');
} finally {
  await context.close();
  server.stop();
  rmSync(profile, { recursive: true, force: true });
  rmSync(folder, { recursive: true, force: true });
}
