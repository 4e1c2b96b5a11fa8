// The page's data folder: SDL_GetPrefPath gives /libsdl/Tessel/Tumbleton/, and /libsdl is kept in the
// browser's IndexedDB. It is loaded before the game starts; the game asks for it to be written back
// after every save (Module.persistDataFolder), and it is written once more when the page is hidden.
Module["preRun"] = Module["preRun"] || [];
Module["preRun"].push(function () {
  const folder = "/libsdl";
  tumbletonStrictWrites(window);  // web/tab-lock.js: a save is on the disk when IndexedDB says so
  FS.mkdir(folder);
  FS.mount(IDBFS, {}, folder);

  // A write starts after the game's frame (so it sees the frame's files as they are left, with no
  // temporary or journal file half way), one at a time; a change during a write brings one more, and a
  // write that failed is tried again a moment later.
  let writing = false;
  let again = false;
  let scheduled = false;
  let lost = false;  // another tab took the saves over (web/tab-lock.js): this one writes no more
  function write() {
    scheduled = false;
    if (lost) return;
    if (writing) {
      again = true;
      return;
    }
    writing = true;
    FS.syncfs(false, function (error) {
      writing = false;
      if (error) {
        console.error("Tumbleton: cannot keep the saves in this browser's storage yet (" + error + "); trying again");
        setTimeout(write, 1000);
      } else if (again) {
        again = false;
        write();
      }
    });
  }
  function writeSoon() {
    if (!scheduled) {
      scheduled = true;
      setTimeout(write, 0);
    }
  }
  Module["persistDataFolder"] = writeSoon;
  window.addEventListener("pagehide", write);
  document.addEventListener("visibilitychange", function () {
    if (document.visibilityState === "hidden") write();
  });

  function load() {
    FS.syncfs(true, function (error) {
      if (error) console.error("Tumbleton: cannot read the saves from this browser's storage: " + error);
      removeRunDependency("data folder");
    });
  }
  // One game at a time per browser, as one per data folder on the desktop: a second tab would write
  // its own copy of the saves over the first one's. The second waits, and loads the saves the first
  // one left, once that one is closed.
  addRunDependency("data folder");
  if (!navigator.locks) {
    // No Web Locks: the same wait, on a lock kept in IndexedDB (web/tab-lock.js).
    if (typeof indexedDB === "undefined") {
      load();
      return;
    }
    const lock = tumbletonTabLock(indexedDB);
    const anotherTab = function () {
      if (Module["anotherTab"]) Module["anotherTab"]();
    };
    const lose = function () {
      lost = true;
      console.error("Tumbleton: another tab has taken over the saves; this one keeps no more progress");
      anotherTab();
    };
    lock.hold(anotherTab, lose).then(load, function (error) {
      console.error("Tumbleton: cannot keep one tab at a time (" + error + "); playing anyway");
      load();
    });
    window.addEventListener("pagehide", function () {
      lock.letGo().catch(function () {});
    });
    return;
  }
  const hold = function (lock) {
    if (!lock) return null;
    load();
    return new Promise(function () {});  // held as long as the page lives
  };
  navigator.locks.request("tumbleton-saves", { ifAvailable: true }, hold).then(function (held) {
    if (held !== null) return;
    if (Module["anotherTab"]) Module["anotherTab"]();
    navigator.locks.request("tumbleton-saves", hold);
  });
});

// Browsers start a page's sound only from a gesture that counts as one: the end of a touch, a click, a
// key. SDL resumes its audio on the first touchstart, which does not count, and then stops listening, so
// a player who only ever touches would never hear the game. The page asks again on every such gesture
// until the sound runs (and after the browser has suspended it, as a phone does in the background).
(function () {
  function resumeSound() {
    const context = Module["SDL2"] && Module["SDL2"].audioContext;
    if (context && context.state !== "running" && context.state !== "closed")
      context.resume().catch(function () {});
  }
  for (const gesture of ["touchend", "pointerup", "mousedown", "keydown"])
    document.addEventListener(gesture, resumeSound, true);
})();
