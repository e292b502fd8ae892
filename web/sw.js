// The page's service worker: keeps one version of the page's files in a cache of their own so
// that the game starts with no network, and never serves files of two versions together.
//
// tools/web_pack.py fills in the version (a hash of the files) and the files with their
// sha256 digests when it packs the page. A new version is installed beside the running one,
// each file checked against its digest, and waits; it takes over on the next visit once no
// page of the old one is open, or at once when the page asks (its "New version ready" line).
const kVersion = '@VERSION@';
const kFiles = /* @FILES@ */ {};
const kCache = 'plumtrel-' + kVersion;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(kCache).then((cache) => Promise.all(
    Object.entries(kFiles).map(([name, digest]) =>
      // Past the browser's own cache, so that a stale copy cannot slip into the new version.
      fetch(new Request(name, { cache: 'reload', integrity: digest })).then((response) => {
        if (!response.ok) throw new Error(`${name}: ${response.status}`);
        return cache.put(name, response);
      })))));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n.startsWith('plumtrel-') && n !== kCache)
                                      .map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

self.addEventListener('message', (event) => {
  if (event.data === 'take over') self.skipWaiting();
});

// The page's own files come from the cache (the page itself whatever its query, which only
// picks the level and the seed); anything else goes to the network as usual.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== 'GET' || url.origin !== self.location.origin) return;
  const scope = new URL(self.registration.scope);
  if (!url.pathname.startsWith(scope.pathname)) return;
  let name = url.pathname.slice(scope.pathname.length);
  if (request.mode === 'navigate' && name === '') name = 'index.html';
  if (!(name in kFiles)) return;
  event.respondWith(caches.open(kCache)
    .then((cache) => cache.match(name))
    .then((cached) => cached || fetch(request)));
});
