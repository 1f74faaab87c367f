// Keeps the page's files in the browser once it has been opened, so that it opens again with no
// network, and so that an installed page (a Chromebook's) starts like a program: every file its
// first frame needs, kept when it is first opened, and the other scales' drawings once shown.
// make_site.py names the version of the files and lists them; a new version replaces the old
// one whole when the page is opened next.
'use strict';
const KEPT = 'velmo-version';
const FILES = ['index.html'];

self.addEventListener('install', (event) => {
  // Each file asked of the server again, not taken from what the browser kept of an older
  // version: the files kept together are of one version.
  const fresh = FILES.map((file) => new Request(file, { cache: 'no-cache' }));
  event.waitUntil(caches.open(KEPT).then((cache) => cache.addAll(fresh))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name.startsWith('velmo-') &&
                                                         name !== KEPT)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

// The page's first visit fetches the drawings for its screen before this worker is there to
// keep them: the page then names them, and they are kept as a later visit's would be.
const isPictures = (address) => {
  const url = new URL(address, location.href);
  return url.origin === location.origin && url.pathname.includes('/pictures/');
};
self.addEventListener('message', (event) => {
  const keep = event.data && event.data.keep;
  if (!Array.isArray(keep)) return;
  const answer = () => { if (event.ports[0]) event.ports[0].postMessage('kept'); };
  event.waitUntil(caches.open(KEPT)
    .then((cache) => cache.addAll(keep.filter((address) => isPictures(String(address)))))
    .then(answer, answer));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== 'GET' || url.origin !== location.origin) return;
  event.respondWith(caches.open(KEPT).then(async (cache) => {
    // The page's own address with a question ("?retos") is the page.
    const kept = await cache.match(request, { ignoreSearch: true });
    if (kept) return kept;
    const response = await fetch(request);
    if (response.ok && isPictures(request.url)) await cache.put(request, response.clone());
    return response;
  }));
});
