// The one-tab lock of web/tab-lock.js, for browsers without Web Locks, under node: two "tabs" share an
// IndexedDB stand-in that runs readwrite transactions one at a time as browsers do, on a clock the test
// moves by hand. A second tab waits while the first holds the saves, takes them once the first lets go
// or stops beating, never at the same time as another, and survives another page's version change.
//
//   node tests/web/tab-lock-test.mjs
import assert from "node:assert/strict";
import { createRequire } from "node:module";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";

const require = createRequire(import.meta.url);
const { tumbletonTabLock, tumbletonStrictWrites } = require(
  join(dirname(fileURLToPath(import.meta.url)), "..", "..", "web", "tab-lock.js"));

const tick = () => new Promise((resolve) => setImmediate(resolve));
async function settle() {
  for (let i = 0; i < 50; ++i) await tick();
}

// Time that moves only when the test says so.
class Clock {
  constructor() {
    this.time = 1000000;
    this.timers = [];
  }
  now = () => this.time;
  setTimeout = (fn, ms) => {
    this.timers.push({ at: this.time + ms, fn });
  };
  async advance(ms) {
    const end = this.time + ms;
    for (;;) {
      await settle();
      this.timers.sort((a, b) => a.at - b.at);
      if (!this.timers.length || this.timers[0].at > end) break;
      const next = this.timers.shift();
      this.time = next.at;
      next.fn();
    }
    this.time = end;
    await settle();
  }
}

// Just enough of IndexedDB: databases of object stores, requests answered later, and readwrite
// transactions on a database run strictly one after another.
class FakeIndexedDB {
  constructor() {
    this.databases = new Map();
    this.connections = [];
    this.durabilities = [];
    this.queue = Promise.resolve();
  }
  open(name, version) {
    const request = {};
    setImmediate(() => {
      let data = this.databases.get(name);
      const fresh = !data;
      if (fresh) this.databases.set(name, (data = { version, stores: new Map() }));
      const db = this.connection(data);
      request.result = db;
      if (fresh && request.onupgradeneeded) request.onupgradeneeded();
      request.onsuccess();
    });
    return request;
  }
  connection(data) {
    const fake = this;
    const db = {
      closed: false,
      close() {
        db.closed = true;
      },
      createObjectStore(name) {
        data.stores.set(name, new Map());
      },
      transaction(storeName, mode, options) {
        assert.ok(!db.closed, "a transaction on a closed connection");
        fake.durabilities.push(options && options.durability);
        const tx = {};
        const operations = [];
        const store = data.stores.get(storeName);
        tx.objectStore = () => ({
          get(key) {
            const request = {};
            operations.push(() => {
              request.result = store.get(key);
              if (request.onsuccess) request.onsuccess();
            });
            return request;
          },
          put(value, key) {
            operations.push(() => store.set(key, structuredClone(value)));
          },
          delete(key) {
            operations.push(() => store.delete(key));
          },
        });
        // One readwrite transaction at a time: this one starts when the one before has completed.
        fake.queue = fake.queue.then(async () => {
          await tick();
          while (operations.length) {
            operations.shift()();
            await tick();
          }
          if (tx.oncomplete) tx.oncomplete();
        });
        return tx;
      },
    };
    this.connections.push(db);
    return db;
  }
  // Another page opens the database at a higher version: every open connection is asked to close.
  upgradeElsewhere() {
    for (const db of this.connections) if (!db.closed && db.onversionchange) db.onversionchange();
  }
}

function tab(idb, clock, name) {
  const lock = tumbletonTabLock(idb, { now: clock.now, setTimeout: clock.setTimeout, owner: name });
  const state = { holds: false, waited: false, lost: false, lock };
  lock.hold(() => (state.waited = true), () => (state.lost = true)).then(() => (state.holds = true));
  return state;
}

const tests = {
  async "a second tab waits while the first holds the saves, and takes them once it lets go"() {
    const idb = new FakeIndexedDB(), clock = new Clock();
    const first = tab(idb, clock, "first");
    await clock.advance(10);
    assert.ok(first.holds && !first.waited);
    const second = tab(idb, clock, "second");
    await clock.advance(60000);  // the first beats all along
    assert.ok(second.waited, "the second tab was not told it waits");
    assert.ok(!second.holds, "two tabs hold the saves");
    await first.lock.letGo();
    await clock.advance(1500);
    assert.ok(second.holds, "the second tab did not take the saves once they were let go");
    assert.ok(!first.lost);
  },

  async "a tab that stops beating is taken for closed, and finds out if it wakes"() {
    const idb = new FakeIndexedDB(), clock = new Clock();
    const first = tab(idb, clock, "first");
    await clock.advance(10);
    clock.timers = [];  // the first tab's timers stop: killed, or frozen in the background
    const second = tab(idb, clock, "second");
    await clock.advance(70000);
    assert.ok(!second.holds, "taken before the first tab could be dead");
    await clock.advance(10000);
    assert.ok(second.holds, "a dead tab's lock was never taken over");
    // The first tab wakes: its next beat finds the lock gone, and it is told.
    await first.lock.letGo();  // letting go of a lock it no longer has changes nothing
    const beatAgain = tumbletonTabLock(idb, { now: clock.now, setTimeout: clock.setTimeout, owner: "first" });
    assert.equal(await beatAgain.letGo(), false);
    await clock.advance(6000);
    assert.ok(second.holds);
  },

  async "two tabs starting together never both hold the saves"() {
    for (let round = 0; round < 20; ++round) {
      const idb = new FakeIndexedDB(), clock = new Clock();
      const tabs = [tab(idb, clock, "a"), tab(idb, clock, "b"), tab(idb, clock, "c")];
      await clock.advance(30000);
      assert.equal(tabs.filter((t) => t.holds).length, 1);
      assert.equal(tabs.filter((t) => t.waited).length, 2);
    }
  },

  async "another page's version change closes the connection and the lock goes on"() {
    const idb = new FakeIndexedDB(), clock = new Clock();
    const first = tab(idb, clock, "first");
    await clock.advance(10);
    idb.upgradeElsewhere();
    assert.ok(idb.connections.every((db) => db.closed), "a connection stayed open through a version change");
    const second = tab(idb, clock, "second");
    await clock.advance(20000);
    assert.ok(first.holds && !first.lost && !second.holds);
  },

  async "the lock's writes ask for strict durability, and so do the page's other readwrite ones"() {
    const idb = new FakeIndexedDB(), clock = new Clock();
    tab(idb, clock, "first");
    await clock.advance(10);
    assert.ok(idb.durabilities.length > 0 && idb.durabilities.every((d) => d === "strict"));

    const asked = [];
    class IDBTransaction {}
    IDBTransaction.prototype.durability = "default";
    class IDBDatabase {
      transaction(names, mode, options) {
        asked.push(options && options.durability);
      }
    }
    assert.equal(tumbletonStrictWrites({ IDBDatabase, IDBTransaction }), true);
    new IDBDatabase().transaction(["FILE_DATA"], "readwrite");
    new IDBDatabase().transaction(["FILE_DATA"], "readonly");
    assert.deepEqual(asked, ["strict", undefined]);
    assert.equal(tumbletonStrictWrites({ IDBDatabase: class {}, IDBTransaction: class {} }), false);
  },
};

let failed = 0;
for (const [name, test] of Object.entries(tests)) {
  try {
    await test();
    console.log("ok   " + name);
  } catch (error) {
    ++failed;
    console.log("FAIL " + name + "\n" + error.stack);
  }
}
console.log(failed ? `tab-lock: ${failed} failed` : "tab-lock: all passed");
process.exit(failed ? 1 : 0);
