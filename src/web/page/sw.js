// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps the page working offline once loaded: every file of the site is cached as it is fetched,
// and the network's answer is preferred while there is one, so an update shows at the next load.
'use strict';
const cachename = 'vandrel-site';
const files = ['./', 'index.html', 'page.css', 'page.js', 'module.js', 'speech.js', 'speechworker.js', 'espeak-ng.js',
  'espeak-ng.data', 'vandrel.js', 'vandrel.wasm', 'texts.json', 'sounds.dat',
  'czech.ebt', 'czech.eky', 'english.eky', 'slovak.eky', 'vandrel.webmanifest', 'icon-192.png', 'icon-512.png'];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(cachename).then((cache) => cache.addAll(files)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(self.clients.claim());
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(fetch(request).then((response) => {
    if (response.ok) {
      const copy = response.clone();
      caches.open(cachename).then((cache) => cache.put(request, copy));
    }
    return response;
  }, () => caches.match(request, {ignoreSearch: true}).then((cached) => cached || Response.error())));
});
