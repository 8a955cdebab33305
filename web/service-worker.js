// SPDX-License-Identifier: LicenseRef-Zahlomat
// The site offline: this version's files kept in one cache, filled whole or
// not at all. The network comes first, so that a new version takes effect at
// the next load; the cache answers where the network fails or stays silent.
// A running game has everything it needs in memory, so a version replaced
// under it changes nothing for it. web/service_worker.py writes the version
// and the files in.
"use strict";

const version = "@VERSION@";
const files = @FILES@;
const cacheName = `zahlomat-${version}`;
// How long a request waits for the network's answer before the cache's.
const networkSeconds = 4;

self.addEventListener("install", (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(cacheName);
    try {
      // Revalidated, so that nothing of an older version comes from the
      // browser's own cache.
      await cache.addAll(files.map((file) => new Request(file, { cache: "no-cache" })));
    } catch (failure) {
      await caches.delete(cacheName);
      throw failure;
    }
    await self.skipWaiting();
  })());
});

self.addEventListener("activate", (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith("zahlomat-") && name !== cacheName)
        await caches.delete(name);
    }
    await self.clients.claim();
  })());
});

function fromCache(request) {
  return caches.match(request, { cacheName, ignoreSearch: request.mode === "navigate" });
}

// The server is asked whether a file changed (a small answer where it did
// not), so that the browser's own cache cannot hold back a new version.
function revalidated(request) {
  return request.mode === "navigate" ? new Request(request.url, { cache: "no-cache", credentials: "same-origin" })
                                     : new Request(request, { cache: "no-cache" });
}

async function fromNetworkOrCache(request) {
  const network = fetch(revalidated(request));
  const silence = new Promise((resolve) => setTimeout(resolve, networkSeconds * 1000, null));
  try {
    const answer = await Promise.race([network, silence]);
    if (answer && answer.ok)
      return answer;
    return (await fromCache(request)) || answer || await network;
  } catch {
    return (await fromCache(request)) || Response.error();
  }
}

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method === "GET" && new URL(request.url).origin === self.location.origin)
    event.respondWith(fromNetworkOrCache(request));
});
