// The game in a real browser, played as a player plays it. Serves a web build on 127.0.0.1, opens it in
// headless Chromium (driven over its DevTools protocol), taps through the intro (the first tap a
// finger's, which must start the sound) and the title to the main menu, starts a round and drags paths
// over the board with real mouse and touch events, closes the result, reloads the page and checks that
// the profile (high score, gold, experience) came back from the browser's storage. Screenshots of each
// stage go to OUT.
//
//   node tests/web/play-in-browser.mjs BUILD OUT [play|app|hidden]
//
// play (the default) is the above. app checks the page as an installable app: Chromium's installability
// check passes on its manifest and service worker, the server answers a reload with 304s and sends the
// files compressed ahead, a reload with the server gone plays a round from the service worker's cache,
// and a new build served at the same address replaces the old one (its cache removed) without a page
// ever mixing the two. hidden checks that a hidden tab pauses the round and is silent, and that it
// comes back paused, with its sound. The play check also fails when the round touches the page's file
// system while it is in play.
//
// Chromium is the one named by $CHROMIUM, or the first chromium on PATH. Exits non-zero with the
// reason and the game's last log lines when something does not happen in time.
import { copyFileSync, mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { execFileSync } from "node:child_process";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { serve } from "../../web/serve.mjs";
import { Page, States, closeAdvert, closeResult, control, countCalls, fail, fileSystemCalls, launchChromium,
  playRound, roundState, scene, sleep, tapControl, toMainMenu, until, watchFileSystem } from "../../web/drive.mjs";

const [build, out, check = "play"] = process.argv.slice(2);
if (!build || !out || !["play", "app", "hidden"].includes(check)) {
  console.error("usage: node tests/web/play-in-browser.mjs BUILD OUT [play|app|hidden]");
  process.exit(2);
}
mkdirSync(out, { recursive: true });

// The page's window: the desktop game's by default; WEB_WINDOW=1280x720 tries another.
const [Width, Height] = (process.env.WEB_WINDOW || "540x960").split("x").map(Number);
const log = [];  // the page's console, the game's log among it

// --- the profile, as the page keeps it -------------------------------------------------------------------
async function profile(page) {
  return page.evaluate(`(() => {
    const folder = "/libsdl/Tessel/Tumbleton/";
    const read = (name) => { try { return FS.readFile(folder + name, { encoding: "utf8" }); } catch { return ""; } };
    const save = read("game_data.xml"), settings = read("settings.txt");
    const number = (text, key) => { const m = text.match(new RegExp('"?' + key + '"?\\\\D*(-?\\\\d+)')); return m ? Number(m[1]) : null; };
    return { highScore: number(save, "current_high_score_intdata"), exp: number(save, "current_exp_intdata"),
             gold: number(settings, "secured_data_gold"), shownGold: Module.ccall("tumbleton_text", "string",
             ["string"], ["Gold/Value"]) };
  })()`);
}

// --- the play ---------------------------------------------------------------------------------------------
const audio = (page) => page.evaluate("Module.SDL2?.audioContext?.state ?? 'none'");

// Opens the page and taps through the intro (the first tap a finger's, which must start the sound) to
// the main menu.
async function startGame(page, address) {
  const started = Date.now();
  await page.send("Page.navigate", { url: address });
  await until("the intro", async () => (await scene(page)) === "Story", 60);
  console.log(`web: the page started in ${Date.now() - started} ms`);
  await sleep(1500);
  await page.screenshot("intro.png");
  const soundBefore = await audio(page);
  if (!(await tapControl(page, "Next", true))) fail("the intro shows no Next to tap");
  let sound = soundBefore;
  for (const end = Date.now() + 5000; (sound = await audio(page)) !== "running" && Date.now() < end;) await sleep(100);
  if (sound !== "running") fail(`sound did not start with the first tap, a finger's (audio ${soundBefore}, then ${sound})`);
  console.log(`web: the page's audio was ${soundBefore} before the first tap, ${sound} after it`);
  await toMainMenu(page, true);
}

async function play(page, address) {
  await startGame(page, address);

  // Nothing touches the file system while the round is in play (saves, fonts, logs wait or are in
  // memory): a phone's frame has no time for it.
  await watchFileSystem(page);
  const paths = await playRound(page);
  const touched = await fileSystemCalls(page);
  if (touched.length) fail(`the round touched the file system ${touched.length} times in play: ${countCalls(touched).slice(0, 600)}`);
  console.log("web: the round touched no file while in play");
  await closeResult(page);
  await toMainMenu(page, false);
  const result = log.map((l) => l.match(/Result: score (\d+), gold (\d+)/)).filter(Boolean).pop();
  if (!result) fail("the round ended without a result line");
  await until("the profile to be written", async () => (await profile(page)).highScore === Number(result[1]), 10);
  const before = await profile(page);
  console.log(`web: ${paths} paths played, score ${result[1]}; profile ${JSON.stringify(before)}`);
  if (!(before.highScore > 0)) fail("the round scored nothing: no high score to keep");

  const starts = () => log.filter((l) => l === "Scene loaded: Story").length;
  await page.send("Page.reload");
  await until("the game to start again after the reload", async () => starts() === 2, 60);
  await toMainMenu(page, false);
  await sleep(500);
  const after = await profile(page);
  await page.screenshot("menu-after-reload.png");
  console.log(`web: after the reload ${JSON.stringify(after)}`);
  for (const key of ["highScore", "gold", "exp"])
    if (after[key] !== before[key]) fail(`the ${key} did not survive the reload: ${before[key]} became ${after[key]}`);
  if (after.shownGold !== String(before.gold)) fail(`the menu shows gold ${after.shownGold}, the profile holds ${before.gold}`);
  console.log("web: played through the intro, the menu and a round; the profile survived the reload");
}

async function main() {
  // The app check changes the build it serves: it works on copies.
  const work = mkdtempSync(join(tmpdir(), "tumbleton-web-"));
  const served = check === "app" ? copyBuild(build, join(work, "build-1")) : build;
  let server = await serve(served, 0);
  const port = server.address().port;
  const address = `http://127.0.0.1:${port}/tumbleton.html?seed=11&hour=10&verbose`;
  const profileDir = join(work, "chromium");
  const { browser, port: devtools } = await launchChromium(profileDir, { width: Width, height: Height });
  let page;
  try {
    page = await Page.open(devtools, out);
    page.on("Runtime.consoleAPICalled", ({ args }) => log.push(args.map((a) => a.value ?? a.description).join(" ")));
    page.on("Runtime.exceptionThrown", ({ exceptionDetails }) =>
      log.push("EXCEPTION " + (exceptionDetails.exception?.description || exceptionDetails.text)));
    await page.send("Runtime.enable");
    await page.send("Page.enable");
    await page.send("Emulation.setTouchEmulationEnabled", { enabled: true, maxTouchPoints: 1 });
    if (check === "play") await play(page, address);
    if (check === "hidden") await hidden(page, address, devtools);
    if (check === "app") server = await app(page, address, server, work);
    const missing = log.filter((l) => /emoji font has no glyph|EXCEPTION|Aborted/.test(l));
    if (missing.length) fail("the page reported problems:\n  " + missing.join("\n  "));
  } finally {
    writeFileSync(join(out, "console.log"), log.join("\n") + "\n");
    browser.kill();
    server?.close();
    server?.closeAllConnections?.();
    page?.socket.close();
    await sleep(200);
    rmSync(work, { recursive: true, force: true });
  }
}

// --- the page as an app -------------------------------------------------------------------------------------
function copyBuild(from, to) {
  mkdirSync(to, { recursive: true });
  for (const name of readdirSync(from))
    if (/^(tumbleton\.(html|js|wasm|data)|sw\.js|manifest\.webmanifest|icon-\d+\.png|favicon\.png)(\.gz|\.br)?$/.test(name))
      copyFileSync(join(from, name), join(to, name));
  return to;
}

// One request as a browser's reload makes it: the status and headers.
async function request(url, headers = {}) {
  const response = await fetch(url, { headers });
  await response.arrayBuffer();
  return { status: response.status, headers: response.headers };
}

const workerState = (page) => page.evaluate(`(async () => {
  const registration = await navigator.serviceWorker.getRegistration();
  const keys = await caches.keys();
  const cached = keys.length ? (await (await caches.open(keys[0])).keys()).length : 0;
  return { controlled: !!navigator.serviceWorker.controller, active: registration?.active?.state ?? null,
           waiting: !!registration?.waiting, caches: keys, cached };
})()`);

async function app(page, address, server, work) {
  const base = address.replace(/tumbleton\.html.*$/, "");
  // The server: a reload of an unchanged file is a 304, by ETag or by date; brotli or gzip as taken.
  for (const name of ["tumbleton.html", "tumbleton.wasm", "tumbleton.data", "sw.js"]) {
    const first = await request(base + name, { "Accept-Encoding": "br, gzip" });
    if (first.status !== 200 || first.headers.get("content-encoding") !== "br")
      fail(`${name} was not sent as brotli compressed ahead (${first.status}, ${first.headers.get("content-encoding")})`);
    const tag = first.headers.get("etag"), date = first.headers.get("last-modified");
    if (!tag || !date) fail(`${name} came with no ETag or Last-Modified`);
    if ((await request(base + name, { "Accept-Encoding": "br, gzip", "If-None-Match": tag })).status !== 304)
      fail(`a reload of ${name} by its ETag was not a 304`);
    if ((await request(base + name, { "Accept-Encoding": "br, gzip", "If-Modified-Since": date })).status !== 304)
      fail(`a reload of ${name} by its date was not a 304`);
    const gzip = await request(base + name, { "Accept-Encoding": "gzip" });
    if (gzip.headers.get("content-encoding") !== "gzip") fail(`${name} was not sent gzip to a browser without brotli`);
  }
  if ((await request(base + "favicon.png")).status !== 200) fail("no favicon");
  console.log("web: the server answers reloads with 304s and sends the files compressed ahead");

  // The loading bar on a slow line: it moves on while the .wasm comes too, and says "Starting…" only
  // once every file is there, until the first picture.
  await page.send("Network.enable");
  await page.send("Network.emulateNetworkConditions",
    { offline: false, latency: 40, downloadThroughput: 400 * 1024, uploadThroughput: 100 * 1024 });
  await page.send("Page.navigate", { url: address });
  const bar = [];
  await until("the first picture on a slow line", async () => {
    const seen = await page.evaluate(`(() => {
      const status = document.getElementById("status"), fill = document.getElementById("fill");
      if (!status || !fill) return null;
      return { hidden: status.classList.contains("hidden"), width: parseFloat(fill.style.width) || 0,
               text: document.getElementById("message").textContent,
               wasmRead: typeof loaded !== "undefined" ? loaded.wasm : 0, wasm: typeof sizes !== "undefined" ? sizes.wasm : 0 };
    })()`).catch(() => null);
    if (seen) bar.push(seen);
    return seen?.hidden;
  }, 90);
  await page.send("Network.emulateNetworkConditions", { offline: false, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
  const shown = bar.filter((b) => !b.hidden);
  if (shown.some((b, i) => i > 0 && b.width < shown[i - 1].width)) fail("the loading bar went back");
  if (shown.filter((b) => b.width > 0 && b.width < 100).length < 3) fail("the loading bar did not move on its way: " + JSON.stringify(shown));
  // A bar a hair short of full (99.96 %) may still wait for the .wasm's last kilobyte: full is 100.
  if (shown.some((b) => b.width >= 100 && b.wasmRead < b.wasm)) fail("the loading bar was full before the .wasm was");
  if (shown.some((b) => b.text === "Starting…" && b.width < 99.95)) fail("the page said Starting… before every file was there");
  // On a fast machine "Starting…" may last less than one look, and is then seen only as the bar goes: its
  // text stays in the hidden bar.
  if (!bar.some((b) => b.text === "Starting…")) fail("the page never said Starting… before the first picture");
  console.log(`web: the loading bar moved through ${shown.length} steps on a slow line, counting the .wasm, then said Starting…`);
  // A first start again: the page and everything it kept (saves, worker, caches) go.
  await page.send("Page.navigate", { url: "about:blank" });
  await page.send("Storage.clearDataForOrigin", { origin: new URL(base).origin, storageTypes: "all" });

  await startGame(page, address);
  let state = null;
  await until("the service worker to keep the page", async () => {
    state = await workerState(page);
    return state.controlled && state.active === "activated" && state.caches.length === 1 && state.cached === 8;
  }, 60).catch((error) => fail(`${error.message}: ${JSON.stringify(state)}`));
  const first = await workerState(page);
  // Chromium's own check of the manifest, the icons and the worker, as for its install button.
  const { errors } = await page.send("Page.getAppManifest");
  if (errors.length) fail("the manifest has errors: " + JSON.stringify(errors));
  const { installabilityErrors } = await page.send("Page.getInstallabilityErrors");
  if (installabilityErrors.length) fail("Chromium would not install the page: " + JSON.stringify(installabilityErrors));
  console.log(`web: installable; the service worker keeps ${first.cached} files in ${first.caches[0]}`);

  // The network off: the server is gone, and the page starts and plays a round from the cache.
  const port = server.address().port;
  server.closeAllConnections?.();
  await new Promise((closed) => server.close(closed));
  if (await fetch(base + "tumbleton.html").then(() => true, () => false)) fail("the server still answers");
  const before = log.length;
  await page.send("Page.reload");
  await until("the game to start again with the network off", async () => log.slice(before).includes("Scene loaded: Story"), 60);
  await toMainMenu(page, false);
  const paths = await playRound(page);
  await closeResult(page);
  await page.screenshot("offline-round.png");
  console.log(`web: with the network off the page started from its cache and played a round (${paths} paths)`);

  // A new build at the same address: the next start sees it, the one after runs it, its cache alone.
  const next = copyBuild(join(work, "build-1"), join(work, "build-2"));
  const html = join(next, "tumbleton.html");
  writeFileSync(html, readFileSync(html, "utf8").replace("<title>", '<script>window.tumbletonBuild = 2;</script><title>'));
  for (const ext of [".gz", ".br"]) rmSync(html + ext);
  execFileSync(process.execPath, [new URL("../../web/finish-page.mjs", import.meta.url).pathname,
    new URL("../../web", import.meta.url).pathname, next], { stdio: "ignore" });
  server = await serve(next, port);
  await page.send("Page.reload");
  await until("the new build to take over", async () => {
    const state = await workerState(page);
    return state.active === "activated" && !state.waiting && state.caches.length === 1 && state.caches[0] !== first.caches[0];
  }, 90);
  if (await page.evaluate("window.tumbletonBuild === 2")) fail("a page loaded while the new build was installing runs it");
  await page.send("Page.reload");
  await until("the page of the new build", () => page.evaluate("window.tumbletonBuild === 2 && typeof Module !== 'undefined' && Module.calledRun"), 60);
  const last = await workerState(page);
  console.log(`web: the new build replaced the old: ${first.caches[0]} gone, ${last.caches[0]} kept (${last.cached} files)`);
  return server;
}

// --- a hidden tab ---------------------------------------------------------------------------------------------
// The page's sound as it goes out: the calls of its audio callback and their loudest sample, counted
// from now on.
const listen = (page) => page.evaluate(`(() => {
  const node = Module.SDL2.audio.scriptProcessorNode;
  if (!node.counted) {
    const feed = node.onaudioprocess;
    node.onaudioprocess = (event) => {
      feed(event);
      const samples = event.outputBuffer.getChannelData(0);
      let peak = 0;
      for (const s of samples) peak = Math.max(peak, Math.abs(s));
      window.tumbletonSound.calls += 1;
      window.tumbletonSound.peak = Math.max(window.tumbletonSound.peak, peak);
    };
    node.counted = true;
  }
  window.tumbletonSound = { calls: 0, peak: 0 };
  return true;
})()`);
const heard = (page) => page.evaluate("window.tumbletonSound");

async function hidden(page, address, devtools) {
  await startGame(page, address);
  await until("the start overlay", () => control(page, "StartButton"), 20);
  await tapControl(page, "StartButton");
  await until("the round", async () => (await scene(page)) === "GamePlay" || ((await closeAdvert(page)) || (await tapControl(page, "Play"))) && false, 30);
  await until("play after the countdown", async () => (await roundState(page)) === States.PLAYING, 30);
  await listen(page);
  await sleep(2000);
  const playing = await heard(page);
  if (!(playing.calls > 10 && playing.peak > 0.01)) fail(`the round was not heard before the tab was hidden: ${JSON.stringify(playing)}`);

  // Another tab in front: this one is hidden, as when a player switches tabs.
  const other = await fetch(`http://127.0.0.1:${devtools}/json/new?about:blank`, { method: "PUT" }).then((r) => r.json());
  await fetch(`http://127.0.0.1:${devtools}/json/activate/${other.id}`);
  await until("the tab to be hidden", async () => (await page.evaluate("document.visibilityState")) === "hidden", 10);
  await sleep(500);
  await listen(page);
  await sleep(3000);
  const away = await heard(page);
  const state = await roundState(page);
  const context = await audio(page);
  console.log(`web: hidden tab: round state ${state}, audio ${context}, ${away.calls} audio callbacks in 3 s, peak ${away.peak.toFixed(3)}`);
  if (state !== States.PAUSE) fail(`the hidden tab's round is not paused (state ${state})`);
  if (away.peak > 0) fail(`the hidden tab is heard: ${JSON.stringify(away)}`);

  const { targetInfos } = await page.send("Target.getTargets");
  const self = targetInfos.find((t) => t.type === "page" && t.url.includes("tumbleton.html"));
  await fetch(`http://127.0.0.1:${devtools}/json/activate/${self.targetId}`);
  await fetch(`http://127.0.0.1:${devtools}/json/close/${other.id}`);
  await until("the tab to be seen again", async () => (await page.evaluate("document.visibilityState")) === "visible", 10);
  await until("the sound to come back", async () => (await audio(page)) === "running", 10);
  await sleep(1000);
  await page.screenshot("back-from-hidden.png");
  if ((await roundState(page)) !== States.PAUSE) fail("the round did not wait on its pause panel when the tab came back");
  if (!(await tapControl(page, "Continue"))) fail("no Continue on the pause panel");
  await until("play again after Continue", async () => (await roundState(page)) === States.PLAYING, 10);
  console.log("web: the hidden tab paused the round and was silent; back in front it waited paused, and Continue played on");
}

main().catch((error) => {
  console.error(`web: ${error.expected ? "" : "the test broke: "}${error.message}`);
  console.error("web: the page's last lines:\n  " + log.slice(-25).join("\n  "));
  // A server the failed step had started may still be listening: end now rather than wait on it.
  process.exit(1);
});
