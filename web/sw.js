// The page's service worker: it keeps one build of the page (every file, checked against the build's
// own digests) in a cache named by the build, serves the page's files from that cache only, so the
// game starts and plays with the network off, and never mixes files of two builds.
//
// A new build is a new service worker (its list of files and digests changes): the browser installs
// it beside the running one, and it fetches and checks the new files into a cache of its own; a file
// that is not the build's (the server half way through an update) fails the install, the old build
// stays and the next visit tries again. The new one waits until the page that runs the old build has
// started (web/shell.html tells it when), so a page being loaded never gets files of two builds; then it
// takes over, removes the old build's cache, and the next start runs the new build.
// web/finish-page.mjs writes the build's version and files in below.
const Version = /*VERSION*/ "dev";
const Files = /*FILES*/ [];
const CacheName = "tumbleton-" + Version;
const scope = new URL(self.registration.scope);

function hex(buffer) {
  return Array.from(new Uint8Array(buffer), (b) => b.toString(16).padStart(2, "0")).join("");
}

self.addEventListener("install", (event) => {
  event.waitUntil(
    (async () => {
      const cache = await caches.open(CacheName);
      for (const { name, sha256 } of Files) {
        const url = new URL(name, scope);
        // Past the browser's HTTP cache (revalidated: the server answers 304 for an unchanged file).
        const response = await fetch(url, { cache: "no-cache" });
        if (!response.ok) throw new Error(`${name}: ${response.status}`);
        const digest = hex(await crypto.subtle.digest("SHA-256", await response.clone().arrayBuffer()));
        if (digest !== sha256) throw new Error(`${name} is not the file of build ${Version}`);
        await cache.put(url, response);
      }
    })().catch(async (error) => {
      await caches.delete(CacheName);
      throw error;
    }),
  );
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    (async () => {
      for (const name of await caches.keys())
        if (name.startsWith("tumbleton-") && name !== CacheName) await caches.delete(name);
      await self.clients.claim();
    })(),
  );
});

// The page says so once it has started: its files are all loaded, so the new build may take over.
self.addEventListener("message", (event) => {
  if (event.data === "take-over") self.skipWaiting();
});

const names = new Set(Files.map((f) => f.name));
self.addEventListener("fetch", (event) => {
  const url = new URL(event.request.url);
  if (event.request.method !== "GET" || url.origin !== scope.origin || !url.pathname.startsWith(scope.pathname)) return;
  const name = url.pathname.slice(scope.pathname.length) || "tumbleton.html";
  if (!names.has(name)) return; // not the page's: the network, as without a worker
  event.respondWith(
    (async () => {
      const cache = await caches.open(CacheName);
      return (await cache.match(new URL(name, scope))) || fetch(event.request);
    })(),
  );
});
