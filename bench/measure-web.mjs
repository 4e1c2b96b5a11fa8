#!/usr/bin/env node
// The web page's figures beside the bare SDL2 WebGL page (web/probe/, build-web/probe.html) in the same
// run, in headless Chromium driven over its DevTools protocol, on a phone's viewport (390 x 844 CSS
// pixels at a device scale of 3, touch) with the CPU throttled (4x and 6x by default):
//
//   node bench/measure-web.mjs [--build build-web] [--runs 5] [--rounds 10] [--throttles 4,6]
//                              [--json FILE] [--cpu-profile FILE] [--first-profile FILE]
//
// For each throttle:
// - first frame: the time from the navigation's start to the page's first presented frame (the
//   "tumbleton-first-frame" mark both pages set), a first visit each time (storage cleared, no HTTP
//   cache, no service worker), the game and the probe in turn, --runs of each; medians and their ratio;
//   and the game's own marks on the way (the .wasm fetched and compiled, main begun, the loop started:
//   "tumbleton-*" marks on the page's clock), each a median;
// - the probe's frame intervals over 10 s of clearing and presenting on every animation frame;
// - the game played by touch through --rounds rounds (the first throttle; one round at the others): the
//   wasm memory after the first round and after the last; while in play the intervals between the
//   animation frames (p50, p99, the longest, and how many took over 33 ms), the game's own work in each
//   frame, the WebGL draw calls of each drawn frame (counted by wrapping the context's draw functions),
//   with its texture binds and scissor changes, the calls that wait for the GPU process
//   (checkFramebufferStatus, readPixels, getError, finish),
//   the time from a touch to the display of the first frame drawn after it (the animation frame after
//   the one that drew), and every file system call made in play (there should be none).
// --rounds 0 measures the first frames only.
// --first-profile FILE keeps the CPU profile of one more first visit of the game at the last throttle,
// and prints what its time before the first frame was spent in.
// --cpu-profile FILE keeps the CPU profile of the last round (with `scripts/web --profile`'s build the
// wasm functions have their names) and prints what the frames over 33 ms spent their time in.
// The figures are printed as a table, and as JSON to --json. A measurement, not a test: it asserts
// nothing about times. Takes about 90 s a round; ten rounds and two throttles about 20 minutes.
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir, loadavg } from "node:os";
import { join, resolve } from "node:path";
import { serve } from "../web/serve.mjs";
import { Page, closeResult, countCalls, fileSystemCalls, launchChromium, playRound, scene, sleep, toMainMenu, until,
  watchFileSystem } from "../web/drive.mjs";

const options = { build: "build-web", runs: 5, rounds: 10, throttles: "4,6", json: "", "cpu-profile": "", "first-profile": "",
  shots: "" };
for (let i = 2; i < process.argv.length; ++i) {
  const name = process.argv[i].replace(/^--/, "");
  if (name === "help" || name === "h" || !(name in options) || i + 1 >= process.argv.length) {
    console.log("usage: node bench/measure-web.mjs [--build DIR] [--runs N] [--rounds N] [--throttles 4,6] " +
      "[--json FILE] [--cpu-profile FILE] [--first-profile FILE]");
    process.exit(name === "help" || name === "h" ? 0 : 2);
  }
  options[name] = process.argv[++i];
}
const build = resolve(options.build);
const runs = Number(options.runs), rounds = Number(options.rounds);
const throttles = options.throttles.split(",").map(Number);
const Viewport = { width: 390, height: 844, deviceScaleFactor: 3, mobile: true };

// What the measurement puts into each page before the page's own scripts run: the draw calls of every
// WebGL context, the animation frames (when each began, the work in it, the draw calls it made) and the
// touches, kept only while `recording` is on.
const Instrument = `(() => {
  const m = window.tumbletonMeasure = { recording: false, draws: 0, waits: 0, binds: 0, scissors: 0, frames: [], touches: [] };
  for (const Context of [window.WebGLRenderingContext, window.WebGL2RenderingContext]) {
    if (!Context) continue;
    for (const name of ["drawArrays", "drawElements", "drawArraysInstanced", "drawElementsInstanced", "drawRangeElements"]) {
      const draw = Context.prototype[name];
      if (typeof draw !== "function") continue;
      Context.prototype[name] = function () { m.draws++; return draw.apply(this, arguments); };
    }
    // The calls that wait for the GPU process to answer (and so for every draw sent before them).
    for (const name of ["checkFramebufferStatus", "readPixels", "getError", "finish"]) {
      const ask = Context.prototype[name];
      if (typeof ask !== "function") continue;
      Context.prototype[name] = function () { m.waits++; return ask.apply(this, arguments); };
    }
    // Texture binds and scissor changes (a rectangle, or the test turned on or off), as the GPU gets them.
    const { bindTexture, scissor, enable, disable } = Context.prototype;
    Context.prototype.bindTexture = function (target, texture) { m.binds++; return bindTexture.call(this, target, texture); };
    Context.prototype.scissor = function () { m.scissors++; return scissor.apply(this, arguments); };
    Context.prototype.enable = function (cap) { if (cap === this.SCISSOR_TEST) m.scissors++; return enable.call(this, cap); };
    Context.prototype.disable = function (cap) { if (cap === this.SCISSOR_TEST) m.scissors++; return disable.call(this, cap); };
  }
  const frame = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (callback) => frame((time) => {
    const start = performance.now(), draws = m.draws, waits = m.waits, binds = m.binds, scissors = m.scissors;
    try { callback(time); } finally {
      if (m.recording) m.frames.push([time, start, performance.now(), m.draws - draws, m.waits - waits,
        m.binds - binds, m.scissors - scissors]);
    }
  });
  for (const type of ["touchstart", "touchmove"])
    window.addEventListener(type, (event) => { if (m.recording) m.touches.push(event.timeStamp); }, { capture: true, passive: true });
})();`;

const sorted = (values) => [...values].sort((a, b) => a - b);
const at = (values, p) => (values.length ? sorted(values)[Math.min(values.length - 1, Math.floor(p * (values.length - 1) + 0.5))] : NaN);
const median = (values) => at(values, 0.5);
const ms = (v) => (Number.isFinite(v) ? v.toFixed(1) : "-");
const mib = (bytes) => (bytes / 1048576).toFixed(1);

// --- one page load ----------------------------------------------------------------------------------------
async function firstVisit(page, url) {
  await page.send("Page.navigate", { url: "about:blank" });
  await page.send("Storage.clearDataForOrigin", { origin: new URL(url).origin, storageTypes: "all" });
  await page.send("Page.navigate", { url });
}

async function firstFrame(page, url, marks) {
  await firstVisit(page, url);
  const first = await until("the first frame", () => page.evaluate(
    `performance.getEntriesByName("tumbleton-first-frame")[0]?.startTime ?? 0`), 120);
  if (marks) {
    // The page's marks, and when each of its files had come.
    const seen = await page.evaluate(`[...performance.getEntriesByType("mark").filter((m) => m.name.startsWith("tumbleton-"))
      .map((m) => [m.name.slice(10), m.startTime]),
      ...performance.getEntriesByType("resource").map((r) => [r.name.replace(/^.*\\//, "").replace(/[?].*$/, "") + " in", r.responseEnd]),
      ["html in", performance.getEntriesByType("navigation")[0]?.responseEnd ?? 0]]`);
    for (const [name, time] of seen) (marks[name] ||= []).push(time);
  }
  return first;
}

// The profile of a first visit from its navigation to its first frame: by self time and by inclusive.
async function firstVisitProfile(page, url, file) {
  await page.send("Profiler.enable");
  await page.send("Profiler.setSamplingInterval", { interval: 200 });
  await page.send("Profiler.start");
  await firstFrame(page, url);
  const { profile } = await page.send("Profiler.stop");
  writeFileSync(file, JSON.stringify(profile));
  return spentIn(profile, () => true);
}

// --- the frames of a stretch, read from the page ------------------------------------------------------------
async function record(page, on) {
  await page.evaluate(`(() => { const m = window.tumbletonMeasure; m.recording = ${on}; if (${on}) { m.frames = []; m.touches = []; } return true; })()`);
}
const taken = (page) => page.evaluate("(() => { const m = window.tumbletonMeasure; return { frames: m.frames.splice(0), touches: m.touches.splice(0) }; })()");

function frameFigures({ frames, touches }) {
  const intervals = [];
  for (let i = 1; i < frames.length; ++i) intervals.push(frames[i][0] - frames[i - 1][0]);
  const work = frames.map((f) => f[2] - f[1]);
  const drawn = frames.filter((f) => f[3] > 0).map((f) => f[3]);
  const binds = frames.filter((f) => f[3] > 0).map((f) => f[5]), scissors = frames.filter((f) => f[3] > 0).map((f) => f[6]);
  // A touch is on screen with the frame after the first frame that drew once it had come.
  const latencies = [];
  let next = 0;
  for (const touch of touches) {
    while (next < frames.length && frames[next][1] < touch) ++next;
    let i = next;
    while (i < frames.length && frames[i][3] === 0) ++i;
    if (i + 1 < frames.length) latencies.push(frames[i + 1][0] - touch);
  }
  const long = intervals.filter((v) => v > 33.4);
  return {
    frames: frames.length, intervalP50: median(intervals), intervalP99: at(intervals, 0.99),
    intervalMax: Math.max(0, ...intervals), over33: long.length, over17: intervals.filter((v) => v > 17.5).length,
    longest: sorted(long).reverse().slice(0, 8).map((v) => Number(v.toFixed(1))),
    workP50: median(work), workP99: at(work, 0.99), workMax: Math.max(0, ...work),
    drawnFrames: drawn.length, drawsP50: median(drawn), drawsMax: Math.max(0, ...drawn),
    waits: frames.reduce((sum, f) => sum + f[4], 0), waitsMax: Math.max(0, ...frames.map((f) => f[4])),
    bindsP50: median(binds), bindsMax: Math.max(0, ...binds), scissorsP50: median(scissors), scissorsMax: Math.max(0, ...scissors),
    touches: touches.length, touchP50: median(latencies), touchP90: at(latencies, 0.9),
  };
}

const wasmMemory = (page) => page.evaluate("Module.HEAP8.buffer.byteLength");

// --- the game played ------------------------------------------------------------------------------------------
async function playRounds(page, url, count, profileFile) {
  await firstVisit(page, url);
  await until("the game", () => page.evaluate("typeof Module !== 'undefined' && !!Module.calledRun"), 120);
  await watchFileSystem(page);
  await toMainMenu(page, true);
  const result = { memoryAtMenu: await wasmMemory(page), memoryAfterRound: [], rounds: [], fileSystemInPlay: [] };
  for (let round = 1; round <= count; ++round) {
    const profiling = profileFile && round === count;
    if (profiling) {
      await page.send("Profiler.enable");
      await page.send("Profiler.setSamplingInterval", { interval: 500 });
      await page.send("Profiler.start");
    }
    const paths = await playRound(page, { touchOnly: true, inPlay: () => record(page, true) });
    await record(page, false);
    const figures = frameFigures(await taken(page));
    if (profiling) {
      const { profile } = await page.send("Profiler.stop");
      writeFileSync(profileFile, JSON.stringify(profile));
      figures.longFramesSpentIn = longFrameFunctions(profile);
    }
    const touched = await fileSystemCalls(page);
    result.fileSystemInPlay.push(touched.length);
    if (touched.length) figures.fileSystemCalls = countCalls(touched).slice(0, 400);
    await closeResult(page, true);
    await until("the main menu", async () => (await scene(page)) === "MainMenu", 60);
    await sleep(1000);
    result.memoryAfterRound.push(await wasmMemory(page));
    result.rounds.push({ paths, ...figures });
    console.log(`  round ${round}: ${paths} paths, wasm memory ${mib(result.memoryAfterRound.at(-1))} MiB, ` +
      `frames p50 ${ms(figures.intervalP50)} p99 ${ms(figures.intervalP99)} max ${ms(figures.intervalMax)} ms, ` +
      `${figures.over33} over 33 ms, work p50 ${ms(figures.workP50)} p99 ${ms(figures.workP99)} max ${ms(figures.workMax)} ms, draws ${figures.drawsP50}/${figures.drawsMax} ` +
      `(binds ${figures.bindsP50}/${figures.bindsMax}, scissor ${figures.scissorsP50}/${figures.scissorsMax}), GPU waits ${figures.waits} (at most ${figures.waitsMax} a frame), touch ${ms(figures.touchP50)} ms, ` +
      `${touched.length} file calls in play`);
  }
  return result;
}

// The functions the samples of the profile's long stretches of work were in: the busy runs of samples
// (no idle, program or GC gap over 2 ms) longer than 33 ms, by self time and by the game's own frames.
function longFrameFunctions(profile) {
  return spentIn(profile, (runTime) => runTime > 33);
}

// The functions of the runs of samples that `counts` takes (given each run's length in ms).
function spentIn(profile, counts) {
  const nodes = new Map(profile.nodes.map((n) => [n.id, n]));
  const parent = new Map();
  for (const n of profile.nodes) for (const child of n.children || []) parent.set(child, n.id);
  const idle = new Set(["(idle)", "(program)", "(root)"]);
  const self = new Map(), inclusive = new Map();
  let run = [], runTime = 0;
  const finish = () => {
    if (counts(runTime)) {
      for (const [id, dt] of run) {
        const leaf = nodes.get(id).callFrame.functionName || "(anonymous)";
        self.set(leaf, (self.get(leaf) || 0) + dt / 1000);
        const seen = new Set();
        for (let at = id; at !== undefined; at = parent.get(at)) {
          const name = nodes.get(at).callFrame.functionName || "(anonymous)";
          if (seen.has(name) || idle.has(name)) continue;
          seen.add(name);
          inclusive.set(name, (inclusive.get(name) || 0) + dt / 1000);
        }
      }
    }
    run = [];
    runTime = 0;
  };
  for (let i = 0; i < profile.samples.length; ++i) {
    const dt = profile.timeDeltas[i + 1] ?? 0;
    const name = nodes.get(profile.samples[i]).callFrame.functionName;
    if (idle.has(name)) {
      if (dt > 2000 || name === "(idle)") finish();
      continue;
    }
    run.push([profile.samples[i], dt]);
    runTime += dt / 1000;
  }
  finish();
  const top = (map) => [...map].sort((a, b) => b[1] - a[1]).slice(0, 20).map(([n, t]) => `${t.toFixed(0)} ms ${n}`);
  return { self: top(self), inclusive: top(inclusive) };
}

// --- the run ----------------------------------------------------------------------------------------------------
async function main() {
  const server = await serve(build, 0);
  const base = `http://127.0.0.1:${server.address().port}/`;
  const game = base + "tumbleton.html?seed=11&hour=10", probe = base + "probe.html";
  const work = mkdtempSync(join(tmpdir(), "tumbleton-measure-"));
  const { browser, port } = await launchChromium(join(work, "chromium"), Viewport);
  const page = await Page.open(port, options.shots || undefined);
  const figures = { viewport: Viewport, load: loadavg().map((l) => Number(l.toFixed(1))), throttles: [] };
  try {
    await page.send("Page.enable");
    await page.send("Runtime.enable");
    await page.send("Network.enable");
    await page.send("Network.setCacheDisabled", { cacheDisabled: true });
    await page.send("Network.setBypassServiceWorker", { bypass: true });
    await page.send("Emulation.setDeviceMetricsOverride", Viewport);
    await page.send("Emulation.setTouchEmulationEnabled", { enabled: true, maxTouchPoints: 1 });
    await page.send("Page.addScriptToEvaluateOnNewDocument", { source: Instrument });
    // The browser's first start of each page is not counted.
    await firstFrame(page, probe);
    await firstFrame(page, game);
    for (const [index, rate] of throttles.entries()) {
      await page.send("Emulation.setCPUThrottlingRate", { rate });
      console.log(`CPU throttled ${rate}x, ${Viewport.width} x ${Viewport.height} at ${Viewport.deviceScaleFactor}x (load ${loadavg()[0].toFixed(1)})`);
      const first = { game: [], probe: [], marks: {}, probeMarks: {} };
      for (let run = 0; run < runs; ++run) {
        first.game.push(await firstFrame(page, game, first.marks));
        first.probe.push(await firstFrame(page, probe, first.probeMarks));
      }
      const ratio = median(first.game) / median(first.probe);
      console.log(`  first frame: game ${first.game.map(ms).join(" ")} ms, probe ${first.probe.map(ms).join(" ")} ms; ` +
        `medians ${ms(median(first.game))} / ${ms(median(first.probe))} = ${ratio.toFixed(2)} x`);
      const marked = (marks) => Object.entries(marks).sort((a, b) => median(a[1]) - median(b[1]))
        .map(([name, times]) => `${name} ${ms(median(times))}`).join(", ");
      console.log(`  on the way (medians, ms): game ${marked(first.marks)}; probe ${marked(first.probeMarks)}`);
      if (index === throttles.length - 1 && options["first-profile"]) {
        first.spentIn = await firstVisitProfile(page, game, options["first-profile"]);
        console.log(`  a first visit at ${rate}x spent its time in:\n    self: ` + first.spentIn.self.join("\n          ") +
          "\n    inclusive: " + first.spentIn.inclusive.join("\n               "));
      }
      if (rounds === 0) {
        figures.throttles.push({ rate, firstFrame: { ...first, ratio } });
        continue;
      }
      // The probe's own frames for ten seconds.
      await firstFrame(page, probe);
      await record(page, true);
      await sleep(10000);
      await record(page, false);
      const probeFrames = frameFigures(await taken(page));
      console.log(`  probe frames: p50 ${ms(probeFrames.intervalP50)} p99 ${ms(probeFrames.intervalP99)} max ` +
        `${ms(probeFrames.intervalMax)} ms, ${probeFrames.over33} over 33 ms of ${probeFrames.frames}; draws ` +
        `${probeFrames.drawsP50}/${probeFrames.drawsMax}; wasm memory ${mib(await wasmMemory(page))} MiB`);
      const probeMemory = await wasmMemory(page);
      const played = await playRounds(page, game, index === 0 ? rounds : 1,
        index === throttles.length - 1 && options["cpu-profile"] ? options["cpu-profile"] : "");
      const memory = played.memoryAfterRound;
      console.log(`  wasm memory: menu ${mib(played.memoryAtMenu)} MiB, after round 1 ${mib(memory[0])} MiB, ` +
        `after round ${memory.length} ${mib(memory.at(-1))} MiB (+${mib(memory.at(-1) - memory[0])}); probe ${mib(probeMemory)} MiB`);
      figures.throttles.push({ rate, firstFrame: { ...first, ratio }, probeFrames, probeMemory, ...played });
    }
  } catch (error) {
    await page.screenshot("failure.png").catch(() => {});
    throw error;
  } finally {
    browser.kill();
    server.close();
    server.closeAllConnections?.();
    page.socket.close();
    await sleep(200);
    rmSync(work, { recursive: true, force: true });
  }
  figures.loadAfter = loadavg().map((l) => Number(l.toFixed(1)));
  if (options.json) writeFileSync(options.json, JSON.stringify(figures, null, 1) + "\n");
  for (const t of figures.throttles)
    for (const [i, r] of (t.rounds || []).entries())
      if (r.longFramesSpentIn) console.log(`  ${t.rate}x round ${i + 1}, frames over 33 ms spent their time in:\n    self: ` +
        r.longFramesSpentIn.self.join("\n          ") + "\n    inclusive: " + r.longFramesSpentIn.inclusive.join("\n               "));
}

main().then(() => process.exit(0), (error) => {
  console.error(`measure-web: ${error.message}`);
  process.exit(1);
});
