// The game in a real browser, played as a player plays it. Serves a web build on 127.0.0.1, opens it in
// headless Chromium (driven over its DevTools protocol), taps through the intro (the first tap a
// finger's, which must start the sound) and the title to the main menu, starts a round and drags paths
// over the board with real mouse and touch events, closes the result, reloads the page and checks that
// the profile (high score, gold, experience) came back from the browser's storage. Screenshots of each
// stage go to OUT.
//
//   node tests/web/play-in-browser.mjs BUILD OUT
//
// Chromium is the one named by $CHROMIUM, or the first chromium on PATH. Exits non-zero with the
// reason and the game's last log lines when something does not happen in time.
import { spawn, execFileSync } from "node:child_process";
import { mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { serve } from "../../web/serve.mjs";

const require = createRequire(import.meta.url);
const WebSocket = require(process.env.NODE_WS || "/usr/share/nodejs/ws");

const [build, out] = process.argv.slice(2);
if (!build || !out) {
  console.error("usage: node tests/web/play-in-browser.mjs BUILD OUT");
  process.exit(2);
}
mkdirSync(out, { recursive: true });

// The page's window: the desktop game's by default; WEB_WINDOW=1280x720 tries another.
const [Width, Height] = (process.env.WEB_WINDOW || "540x960").split("x").map(Number);
const States = { PLAYING: 0, GAMEOVER: 3, EFFECT: 4, RESULT: 6 };
const log = [];  // the page's console, the game's log among it
const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

function fail(why) {
  const error = new Error(why);
  error.expected = true;
  throw error;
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

async function launchChromium(profile) {
  const flags = [
    "--headless", "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--no-first-run",
    "--disable-background-networking", "--disable-component-update", "--disable-sync", "--disable-quic",
    "--disable-default-apps", "--mute-audio", `--window-size=${Width},${Height}`,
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

class Page {
  static async open(port) {
    const targets = await (await fetch(`http://127.0.0.1:${port}/json/list`)).json();
    const target = targets.find((t) => t.type === "page");
    const page = new Page(new WebSocket(target.webSocketDebuggerUrl));
    await new Promise((open, failed) => {
      page.socket.once("open", open);
      page.socket.once("error", failed);
    });
    return page;
  }
  constructor(socket) {
    this.socket = socket;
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
    const { result, exceptionDetails } = await this.send("Runtime.evaluate", { expression, returnByValue: true });
    if (exceptionDetails) fail(`in the page: ${exceptionDetails.exception?.description || exceptionDetails.text}`);
    return result.value;
  }
  async screenshot(name) {
    const { data } = await this.send("Page.captureScreenshot", { format: "png" });
    writeFileSync(join(out, name), Buffer.from(data, "base64"));
  }
}

// --- what the page tells about the game ---------------------------------------------------------------
const ask = (page, fn, type = "string", args = []) =>
  page.evaluate(`typeof Module !== "undefined" && Module.calledRun ? Module.ccall(${JSON.stringify(fn)},
      ${JSON.stringify(type)}, ${JSON.stringify(args.map((a) => typeof a))}, ${JSON.stringify(args)}) : null`);
const scene = (page) => ask(page, "tumbleton_scene");
const roundState = (page) => ask(page, "tumbleton_round_state", "number");
async function place(page, fn, ...args) {
  const text = await ask(page, fn, "string", args);
  if (!text) return null;
  const [x, y] = text.split(" ").map(Number);
  return { x, y };
}
const control = (page, name) => place(page, "tumbleton_control", name);
const cell = (page, row, col) => place(page, "tumbleton_cell", row, col);

async function until(what, test, seconds) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const value = await test();
    if (value) return value;
    if (Date.now() > end) fail(`${what} did not happen within ${seconds} s`);
    await sleep(100);
  }
}

// --- a player's finger and mouse ------------------------------------------------------------------------
async function mouse(page, type, { x, y }) {
  const button = type === "mouseMoved" ? "none" : "left";
  const buttons = type === "mousePressed" ? 1 : 0;
  await page.send("Input.dispatchMouseEvent", { type, x, y, button, buttons, clickCount: 1 });
}
async function touch(page, type, { x, y }) {
  await page.send("Input.dispatchTouchEvent", { type, touchPoints: type === "touchEnd" ? [] : [{ x, y, id: 1 }] });
}
// A drag through the points, with the steps in between a finger takes; by touch or by mouse.
async function drag(page, points, byTouch) {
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
const tap = (page, at, byTouch) => drag(page, [at], byTouch);

async function tapControl(page, name, byTouch = false) {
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
function findPath(board) {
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
async function toMainMenu(page, firstStart) {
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

async function playRound(page) {
  await until("the start overlay", () => control(page, "StartButton"), 20);
  await page.screenshot("menu.png");
  await tapControl(page, "StartButton");
  // Play may show the menu's advert first: its close button lets the round start.
  await until("the round", async () => (await scene(page)) === "GamePlay" || ((await closeAdvert(page)) || (await tapControl(page, "Play"))) && false, 30);
  await until("play after the countdown", async () => (await roundState(page)) === States.PLAYING, 30);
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
    await drag(page, points, (byTouch = !byTouch));
    ++paths;
    await sleep(250);
    return false;
  }, 240);
  if (paths < 3) fail(`only ${paths} paths could be played in the round`);
  return paths;
}

// The house advert that covers the game (on Play, at game over) is closed as a player closes it.
async function closeAdvert(page) {
  if (!(await control(page, "CloseAdvert"))) return false;
  await page.screenshot("advert.png");
  return tapControl(page, "CloseAdvert");
}

async function closeResult(page) {
  await until("the result", async () => {
    if ((await scene(page)) !== "GamePlay") return true;
    if (await closeAdvert(page)) return false;
    for (const name of ["LevelUpOK", "HighScoreOK", "ResultOK"]) {
      if (await control(page, name)) {
        await page.screenshot(`result-${name}.png`);
        await tapControl(page, name);
      }
    }
    return false;
  }, 60);
}

async function main() {
  const server = await serve(build, 0);
  const address = `http://127.0.0.1:${server.address().port}/tumbleton.html?seed=11&hour=10&verbose`;
  const profileDir = mkdtempSync(join(tmpdir(), "tumbleton-chromium-"));
  const { browser, port } = await launchChromium(profileDir);
  let page;
  try {
    page = await Page.open(port);
    page.on("Runtime.consoleAPICalled", ({ args }) => log.push(args.map((a) => a.value ?? a.description).join(" ")));
    page.on("Runtime.exceptionThrown", ({ exceptionDetails }) =>
      log.push("EXCEPTION " + (exceptionDetails.exception?.description || exceptionDetails.text)));
    await page.send("Runtime.enable");
    await page.send("Page.enable");
    await page.send("Emulation.setTouchEmulationEnabled", { enabled: true, maxTouchPoints: 1 });

    const started = Date.now();
    await page.send("Page.navigate", { url: address });
    await until("the intro", async () => (await scene(page)) === "Story", 60);
    console.log(`web: the page started in ${Date.now() - started} ms`);
    await sleep(1500);
    await page.screenshot("intro.png");
    // The first tap is a finger's, as on a phone: a touch alone must start the sound.
    const audio = () => page.evaluate("Module.SDL2?.audioContext?.state ?? 'none'");
    const soundBefore = await audio();
    if (!(await tapControl(page, "Next", true))) fail("the intro shows no Next to tap");
    let sound = soundBefore;
    for (const end = Date.now() + 5000; (sound = await audio()) !== "running" && Date.now() < end;) await sleep(100);
    if (sound !== "running") fail(`sound did not start with the first tap, a finger's (audio ${soundBefore}, then ${sound})`);
    console.log(`web: the page's audio was ${soundBefore} before the first tap, ${sound} after it`);
    await toMainMenu(page, true);

    const paths = await playRound(page);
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
    const missing = log.filter((l) => /emoji font has no glyph|EXCEPTION|Aborted/.test(l));
    if (missing.length) fail("the page reported problems:\n  " + missing.join("\n  "));
    console.log("web: played through the intro, the menu and a round; the profile survived the reload");
  } finally {
    writeFileSync(join(out, "console.log"), log.join("\n") + "\n");
    browser.kill();
    server.close();
    page?.socket.close();
    await sleep(200);
    rmSync(profileDir, { recursive: true, force: true });
  }
}

main().catch((error) => {
  console.error(`web: ${error.expected ? "" : "the test broke: "}${error.message}`);
  console.error("web: the page's last lines:\n  " + log.slice(-25).join("\n  "));
  process.exitCode = 1;
});
