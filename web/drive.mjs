// Driving the page in headless Chromium over its DevTools protocol, as a player's finger and mouse do:
// shared by the browser tests (tests/web/play-in-browser.mjs) and the web page's measurements
// (bench/measure-web.mjs). Chromium is the one named by $CHROMIUM, or the first chromium on PATH; node's
// WebSocket is Debian's (node-ws, or $NODE_WS).
import { spawn, execFileSync } from "node:child_process";
import { writeFileSync } from "node:fs";
import { createRequire } from "node:module";
import { join } from "node:path";

const require = createRequire(import.meta.url);
const WebSocket = require(process.env.NODE_WS || "/usr/share/nodejs/ws");

export const States = { PLAYING: 0, PAUSE: 2, GAMEOVER: 3, EFFECT: 4, RESULT: 6 };
export const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

// A failure the run expected to be able to tell (the reason is printed without a stack).
export function fail(why) {
  const error = new Error(why);
  error.expected = true;
  throw error;
}

export async function until(what, test, seconds) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    // A page that is reloading or navigating has no context to evaluate in for a moment: that is
    // "not yet", not a broken test.
    const value = await Promise.resolve().then(test).catch((error) => {
      if (/navigated or closed|Cannot find context|context was destroyed/.test(error.message)) return false;
      throw error;
    });
    if (value) return value;
    if (Date.now() > end) fail(`${what} did not happen within ${seconds} s`);
    await sleep(100);
  }
}

// --- Chromium and its DevTools protocol ---------------------------------------------------------------
function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ["chromium", "chromium-browser", "google-chrome"]) {
    try {
      return execFileSync("sh", ["-c", `command -v ${name}`], { encoding: "utf8" }).trim();
    } catch {}
  }
  fail("no chromium on PATH (set CHROMIUM)");
}

// Starts headless Chromium with its WebGL on SwiftShader (no GPU here) and a window of width x height.
export async function launchChromium(profile, { width, height }) {
  const flags = [
    "--headless", "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--no-first-run",
    "--disable-background-networking", "--disable-component-update", "--disable-sync", "--disable-quic",
    "--disable-default-apps", "--mute-audio", `--window-size=${width},${height}`,
    "--remote-debugging-port=0", `--user-data-dir=${profile}`, "about:blank",
  ];
  // Chromium refuses to start as root with its sandbox; a player's browser keeps it.
  if (process.getuid?.() === 0) flags.unshift("--no-sandbox");
  const browser = spawn(findChromium(), flags, { stdio: ["ignore", "ignore", "pipe"] });
  const endpoint = await new Promise((found, failed) => {
    let text = "";
    const timer = setTimeout(() => failed(new Error("chromium did not start: " + text.slice(-500))), 30000);
    browser.stderr.on("data", (chunk) => {
      text += chunk;
      const m = text.match(/DevTools listening on (ws:\/\/\S+)/);
      if (m) {
        clearTimeout(timer);
        found(m[1]);
      }
    });
    browser.once("exit", (code) => failed(new Error(`chromium ended (${code}): ${text.slice(-500)}`)));
  });
  return { browser, port: new URL(endpoint).port };
}

// The first page of the browser on DevTools port `port`; its screenshots go to the folder `out`.
export class Page {
  static async open(port, out) {
    const targets = await (await fetch(`http://127.0.0.1:${port}/json/list`)).json();
    const target = targets.find((t) => t.type === "page");
    const page = new Page(new WebSocket(target.webSocketDebuggerUrl), out);
    await new Promise((open, failed) => {
      page.socket.once("open", open);
      page.socket.once("error", failed);
    });
    return page;
  }
  constructor(socket, out) {
    this.socket = socket;
    this.out = out;
    this.next = 1;
    this.waiting = new Map();
    this.listeners = new Map();
    socket.on("message", (data) => {
      const message = JSON.parse(data);
      if (message.id && this.waiting.has(message.id)) {
        const { done, failed, method } = this.waiting.get(message.id);
        this.waiting.delete(message.id);
        if (message.error) failed(new Error(`${method}: ${message.error.message}`));
        else done(message.result);
      } else if (message.method) {
        for (const listener of this.listeners.get(message.method) || []) listener(message.params);
      }
    });
  }
  send(method, params = {}) {
    const id = this.next++;
    this.socket.send(JSON.stringify({ id, method, params }));
    return new Promise((done, failed) => this.waiting.set(id, { done, failed, method }));
  }
  on(method, listener) {
    if (!this.listeners.has(method)) this.listeners.set(method, []);
    this.listeners.get(method).push(listener);
  }
  async evaluate(expression) {
    const { result, exceptionDetails } = await this.send("Runtime.evaluate", { expression, returnByValue: true, awaitPromise: true });
    if (exceptionDetails) fail(`in the page: ${exceptionDetails.exception?.description || exceptionDetails.text}`);
    return result.value;
  }
  async screenshot(name) {
    if (!this.out) return;
    const { data } = await this.send("Page.captureScreenshot", { format: "png" });
    writeFileSync(join(this.out, name), Buffer.from(data, "base64"));
  }
}

// --- what the page tells about the game (app/WebPage.cpp) ---------------------------------------------
export const ask = (page, fn, type = "string", args = []) =>
  page.evaluate(`typeof Module !== "undefined" && Module.calledRun ? Module.ccall(${JSON.stringify(fn)},
      ${JSON.stringify(type)}, ${JSON.stringify(args.map((a) => typeof a))}, ${JSON.stringify(args)}) : null`);
export const scene = (page) => ask(page, "tumbleton_scene");
export const roundState = (page) => ask(page, "tumbleton_round_state", "number");
async function place(page, fn, ...args) {
  const text = await ask(page, fn, "string", args);
  if (!text) return null;
  const [x, y] = text.split(" ").map(Number);
  return { x, y };
}
export const control = (page, name) => place(page, "tumbleton_control", name);
export const cell = (page, row, col) => place(page, "tumbleton_cell", row, col);

// --- a player's finger and mouse ------------------------------------------------------------------------
export async function mouse(page, type, { x, y }) {
  const button = type === "mouseMoved" ? "none" : "left";
  const buttons = type === "mousePressed" ? 1 : 0;
  await page.send("Input.dispatchMouseEvent", { type, x, y, button, buttons, clickCount: 1 });
}
export async function touch(page, type, { x, y }) {
  await page.send("Input.dispatchTouchEvent", { type, touchPoints: type === "touchEnd" ? [] : [{ x, y, id: 1 }] });
}
// A drag through the points, with the steps in between a finger takes; by touch or by mouse.
export async function drag(page, points, byTouch) {
  const [down, move, up] = byTouch ? ["touchStart", "touchMove", "touchEnd"] : ["mousePressed", "mouseMoved", "mouseReleased"];
  const send = byTouch ? touch : mouse;
  // A mouse comes to the first point before it presses (SDL presses where the pointer last moved to).
  if (!byTouch) await mouse(page, "mouseMoved", points[0]);
  await send(page, down, points[0]);
  await sleep(40);
  for (let i = 1; i < points.length; ++i) {
    for (let step = 1; step <= 3; ++step) {
      const a = points[i - 1], b = points[i];
      await send(page, move, { x: a.x + ((b.x - a.x) * step) / 3, y: a.y + ((b.y - a.y) * step) / 3 });
      await sleep(25);
    }
  }
  await sleep(40);
  await send(page, up, points[points.length - 1]);
}
export const tap = (page, at, byTouch) => drag(page, [at], byTouch);

export async function tapControl(page, name, byTouch = false) {
  const at = await control(page, name);
  if (!at) return false;
  await tap(page, at, byTouch);
  await sleep(300);
  return true;
}

// --- reading the board --------------------------------------------------------------------------------
const Sun = "A".charCodeAt(0) + 11;
const special = (k) => k >= 8 + 65 && k <= 10 + 65;  // Bird, Bunny, Puppy
const sameKind = (a, b) => a === Sun || b === Sun || a === b;

// The longest path of one kind found from each cell (up to six tiles), as a player would see it.
export function findPath(board) {
  const at = (r, c) => board.charCodeAt(r * 7 + c);
  let best = [];
  const walk = (path, kind) => {
    if (path.length > best.length) best = path.slice();
    if (path.length >= 6) return;
    const [r, c] = path[path.length - 1];
    for (let dr = -1; dr <= 1; ++dr)
      for (let dc = -1; dc <= 1; ++dc) {
        const nr = r + dr, nc = c + dc;
        if (nr < 0 || nr > 6 || nc < 0 || nc > 6 || path.some(([pr, pc]) => pr === nr && pc === nc)) continue;
        const k = at(nr, nc);
        if (special(k) || !sameKind(kind, k)) continue;
        path.push([nr, nc]);
        walk(path, kind === Sun ? k : kind);
        path.pop();
      }
  };
  for (let r = 0; r < 7; ++r)
    for (let c = 0; c < 7; ++c) {
      const k = at(r, c);
      if (!special(k)) walk([[r, c]], k);
    }
  return best.length >= 3 ? best : null;
}

// --- the play ---------------------------------------------------------------------------------------------
// Taps through the intro (on a first start) and the title to the main menu.
export async function toMainMenu(page, firstStart) {
  let tappedByTouch = false;
  await until("the main menu", async () => {
    const name = await scene(page);
    if (name === "MainMenu") return true;
    // The intro's pictures are tapped through on the first start; a returning player's intro leaves
    // by itself.
    if (name === "Story" && firstStart) await tapControl(page, "Next");
    // The title is tapped with a finger: touch reaches the game as well as the mouse does.
    if (name === "Login" && (await tapControl(page, "TapToStart", true))) tappedByTouch = true;
    return false;
  }, 90);
  if (firstStart && !tappedByTouch) fail("the first start did not show the title");
}

// The house advert that covers the game (on Play, at game over) is closed as a player closes it.
export async function closeAdvert(page) {
  if (!(await control(page, "CloseAdvert"))) return false;
  await page.screenshot("advert.png");
  return tapControl(page, "CloseAdvert");
}

// From the main menu: Play, the countdown, then paths dragged over the board until the round ends, by
// touch and mouse in turn (or by touch alone). `inPlay` hears when the countdown is over. Returns the
// number of paths played.
export async function playRound(page, { touchOnly = false, inPlay = () => {} } = {}) {
  // The start overlay at the menu's first showing of a run, Play on the home after a round.
  await until("the start overlay", async () => (await control(page, "StartButton")) || (await control(page, "Play")), 20);
  await page.screenshot("menu.png");
  await tapControl(page, "StartButton", touchOnly);
  // Play may show the menu's advert first: its close button lets the round start.
  await until("the round", async () => (await scene(page)) === "GamePlay" || ((await closeAdvert(page)) || (await tapControl(page, "Play", touchOnly))) && false, 30);
  await until("play after the countdown", async () => (await roundState(page)) === States.PLAYING, 30);
  await inPlay();
  let paths = 0, byTouch = false, shot = false;
  await until("the end of the round", async () => {
    const state = await roundState(page);
    if (state === States.GAMEOVER || state === States.RESULT || state === -1) return true;
    if (state !== States.PLAYING) return false;
    const board = await ask(page, "tumbleton_board");
    if (!board || /[.*]/.test(board)) return false;
    const path = findPath(board);
    if (!path) return false;
    const points = [];
    for (const [r, c] of path) points.push(await cell(page, r, c));
    if (points.some((p) => !p)) return false;
    if (paths === 1 && !shot) {
      shot = true;
      await page.screenshot("round.png");
    }
    byTouch = touchOnly || !byTouch;
    await drag(page, points, byTouch);
    ++paths;
    await sleep(250);
    return false;
  }, 240);
  if (paths < 3) fail(`only ${paths} paths could be played in the round`);
  return paths;
}

// From the round's end to the main menu: the result's dialogs closed (and an advert over them).
export async function closeResult(page, byTouch = false) {
  await until("the result", async () => {
    if ((await scene(page)) !== "GamePlay") return true;
    if (await closeAdvert(page)) return false;
    for (const name of ["LevelUpOK", "HighScoreOK", "ResultOK"]) {
      if (await control(page, name)) {
        await page.screenshot(`result-${name}.png`);
        await tapControl(page, name, byTouch);
      }
    }
    return false;
  }, 60);
}

// --- the page's file system, watched --------------------------------------------------------------------
// Wraps the page's file system calls (Emscripten's FS, as the game's libc reaches it) so that every one
// made while the round is in play (PLAYING or EFFECT) is kept with the file's path: a round must not
// touch the file system. The console's devices (/dev/tty, stdout, stderr) are not counted.
export const watchFileSystem = (page) => page.evaluate(`(() => {
  if (window.tumbletonFiles) return true;
  const calls = window.tumbletonFiles = [];
  const inPlay = () => { const s = Module.ccall("tumbleton_round_state", "number", [], []); return s === 0 || s === 4; };
  const pathOf = (a) => typeof a === "string" ? a : a && typeof a.path === "string" ? a.path
    : typeof a === "boolean" ? "(the data folder and IndexedDB)" : "(fd " + (a && a.fd) + ")";
  for (const name of ["open", "close", "read", "write", "llseek", "stat", "lstat", "unlink", "rename", "mkdir",
                      "rmdir", "readdir", "truncate", "ftruncate", "chmod", "fchmod", "utime", "readlink",
                      "symlink", "syncfs", "mmap", "msync"]) {
    const call = FS[name];
    if (typeof call !== "function") continue;
    FS[name] = function () {
      const path = pathOf(arguments[0]);
      if (!path.startsWith("/dev/") && inPlay()) calls.push(name + " " + path);
      return call.apply(this, arguments);
    };
  }
  return true;
})()`);
// The calls kept since the last look ("unlink /libsdl/...", ...), and forgotten.
export const fileSystemCalls = (page) => page.evaluate("window.tumbletonFiles.splice(0)");
// "12 x llseek /share/...; 3 x unlink ..." for a message.
export function countCalls(calls) {
  const counts = new Map();
  for (const call of calls) counts.set(call, (counts.get(call) || 0) + 1);
  return [...counts].sort((a, b) => b[1] - a[1]).map(([call, n]) => `${n} x ${call}`).join("; ");
}
