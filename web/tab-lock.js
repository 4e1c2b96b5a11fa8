// One game per browser where the browser has no Web Locks (plain http from another address, older
// browsers): the lock on the saves is a row in IndexedDB itself, { owner, beat }, which the tab that
// holds it refreshes every few seconds. A second tab waits, as it would for a Web Lock, until the row
// is gone (the first tab closed and let it go) or has not been refreshed for longer than a hidden tab's
// timers can be held back (the first tab died without letting go). The row is taken and refreshed in
// readwrite transactions, which IndexedDB runs one at a time, so two tabs can never both take it; the
// database is closed whenever another page asks to upgrade it, and opened again for the next step, so
// a version change elsewhere never leaves a tab stuck. Readwrite transactions ask for
// durability "strict" where the browser offers it: a save is on the disk when it says so.
//
//   tumbletonTabLock(indexedDB).hold(onWaiting, onLost).then(function () { ...the saves are ours... });
//
// Loaded before pre.js (--pre-js); under node the test requires it as a module.
function tumbletonTabLock(idb, options) {
  "use strict";
  options = options || {};
  const now = options.now || Date.now;
  const later = options.setTimeout || setTimeout;
  const owner = options.owner || String(now()) + "-" + Math.random().toString(36).slice(2);
  const beatMs = options.beatMs || 5000;
  // A hidden tab's timers may fire only once a minute; longer than that without a beat is a dead tab.
  const staleMs = options.staleMs || 75000;
  const retryMs = options.retryMs || 1000;
  const name = "tumbleton-tab-lock";
  const store = "lock";
  const key = "saves";

  function open() {
    return new Promise(function (resolve, reject) {
      const request = idb.open(name, 1);
      request.onupgradeneeded = function () {
        request.result.createObjectStore(store);
      };
      request.onsuccess = function () {
        const db = request.result;
        db.onversionchange = function () {
          db.close();
        };
        resolve(db);
      };
      request.onerror = function () {
        reject(request.error);
      };
      request.onblocked = function () {
        reject(new Error("the lock's database is held at another version"));
      };
    });
  }

  // Runs `step(row)` on the lock's row in one readwrite transaction; `step` returns the row to put
  // (or null to delete it, undefined to leave it) and the promise gives what `decide` said.
  function update(step) {
    return open().then(function (db) {
      return new Promise(function (resolve, reject) {
        let verdict;
        const tx = db.transaction(store, "readwrite", { durability: "strict" });
        const rows = tx.objectStore(store);
        const read = rows.get(key);
        read.onsuccess = function () {
          const result = step(read.result);
          verdict = result.verdict;
          if (result.row === null) rows.delete(key);
          else if (result.row !== undefined) rows.put(result.row, key);
        };
        tx.oncomplete = function () {
          db.close();
          resolve(verdict);
        };
        tx.onerror = tx.onabort = function () {
          db.close();
          reject(tx.error);
        };
      });
    });
  }

  function free(row) {
    return !row || row.owner === owner || now() - row.beat > staleMs;
  }

  function take() {
    return update(function (row) {
      if (!free(row)) return { verdict: false };
      return { verdict: true, row: { owner: owner, beat: now() } };
    });
  }

  // Refreshes the beat; false when another tab has the row now (this one was taken for dead).
  function beat() {
    return update(function (row) {
      if (!row || row.owner !== owner) return { verdict: false };
      return { verdict: true, row: { owner: owner, beat: now() } };
    });
  }

  function letGo() {
    return update(function (row) {
      return row && row.owner === owner ? { verdict: true, row: null } : { verdict: false };
    });
  }

  return {
    owner: owner,
    // Resolves once this tab holds the lock; `onWaiting` is told once if another tab holds it first,
    // `onLost` if this tab ever finds the lock taken from it (it slept past the stale time).
    hold: function (onWaiting, onLost) {
      let told = false;
      return new Promise(function (resolve, reject) {
        function attempt() {
          take().then(function (taken) {
            if (!taken) {
              if (!told && onWaiting) onWaiting();
              told = true;
              later(attempt, retryMs);
              return;
            }
            resolve();
            const keep = function () {
              beat().then(function (held) {
                if (held) later(keep, beatMs);
                else if (onLost) onLost();
              }, function () {
                later(keep, beatMs);
              });
            };
            later(keep, beatMs);
          }, reject);
        }
        attempt();
      });
    },
    letGo: letGo,
  };
}

// Readwrite transactions of every database of the page (the saves' IDBFS among them) ask for strict
// durability where the browser knows the option; where it does not, the call is left as it was.
function tumbletonStrictWrites(scope) {
  "use strict";
  const Database = scope.IDBDatabase;
  const Transaction = scope.IDBTransaction;
  if (!Database || !Transaction || !("durability" in Transaction.prototype)) return false;
  const transaction = Database.prototype.transaction;
  Database.prototype.transaction = function (names, mode, options) {
    if (mode === "readwrite" && !options) options = { durability: "strict" };
    return options ? transaction.call(this, names, mode, options) : transaction.call(this, names, mode);
  };
  return true;
}

if (typeof module !== "undefined" && module.exports)
  module.exports = { tumbletonTabLock: tumbletonTabLock, tumbletonStrictWrites: tumbletonStrictWrites };
