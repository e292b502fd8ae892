// Audits the packed page as a phone with Lighthouse (as locked in package-lock.json), served by
// tools/web_server.py: accessibility and best practices must score at least 0.95, with no
// error in the console. Prints the scores; anything below them is listed.
//   node audit.mjs PAGE_FOLDER
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { servePage } from './play.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const folder = resolve(process.argv[2] ?? join(here, '../../build-web'));
const kLeast = 0.95;
const kSeconds = 240;  // the whole audit, also on a busy two-core machine

const out = mkdtempSync(join(tmpdir(), 'plumtrel-audit-'));
const server = await servePage(folder);
try {
  const report = join(out, 'report.json');
  const run = spawnSync(process.execPath, [
    join(here, 'node_modules/lighthouse/cli/index.js'), `${server.url}?seed=2&level=1`,
    '--only-categories=accessibility,best-practices', '--form-factor=mobile',
    '--throttling-method=provided', '--max-wait-for-load=60000', '--quiet',
    '--output=json', `--output-path=${report}`,
    '--chrome-flags=--headless=new --no-sandbox --use-angle=swiftshader --enable-unsafe-swiftshader ' +
      '--disable-background-networking --disable-component-update --no-first-run',
  ], { env: { ...process.env, CHROME_PATH: '/usr/bin/chromium' }, timeout: kSeconds * 1000,
       stdio: ['ignore', 'inherit', 'inherit'] });
  assert.ok(!run.error, `Lighthouse did not finish within ${kSeconds} s: ${run.error?.message}`);
  assert.equal(run.status, 0, 'Lighthouse failed');
  const { categories, audits, runtimeError } = JSON.parse(readFileSync(report, 'utf8'));
  assert.ok(!runtimeError, `Lighthouse could not audit the page: ${runtimeError?.message}`);
  const scores = Object.values(categories).map((c) => `${c.title} ${c.score.toFixed(2)}`);
  console.log(`audit as a phone: ${scores.join(', ')}`);
  const failing = Object.values(audits).filter((a) => a.score !== null && a.score < 1 &&
                                                     a.scoreDisplayMode !== 'informative');
  for (const a of failing) console.log(`  ${a.id}: ${a.title} (${a.score})`);
  const errors = audits['errors-in-console'].details?.items ?? [];
  assert.deepEqual(errors.map((e) => e.description), [], 'errors in the console');
  for (const c of Object.values(categories))
    assert.ok(c.score >= kLeast, `${c.title} scores ${c.score}, below ${kLeast}`);
  console.log('audit passed');
} finally {
  server.stop();
  rmSync(out, { recursive: true, force: true });
}
