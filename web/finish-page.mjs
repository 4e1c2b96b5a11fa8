// Finishes the web page after the link: node web/finish-page.mjs WEB_SOURCE BUILD
// - the web app manifest beside the page (the icons are tumbleton-icons --web's);
// - the sizes of the .js, .wasm and .data into the page, for its loading bar;
// - the service worker, sw.js, with the build's version and every file's SHA-256;
// - every file compressed ahead, .gz and .br, for the server to send as they are.
import { copyFileSync, readFileSync, statSync, writeFileSync } from "node:fs";
import { createHash } from "node:crypto";
import { join } from "node:path";
import { brotliCompressSync, constants, gzipSync } from "node:zlib";

const [source, build] = process.argv.slice(2);
if (!source || !build) {
  console.error("usage: node web/finish-page.mjs WEB_SOURCE BUILD");
  process.exit(2);
}
copyFileSync(join(source, "manifest.webmanifest"), join(build, "manifest.webmanifest"));

const page = join(build, "tumbleton.html");
const sizes = {};
for (const ext of ["js", "wasm", "data"]) sizes[ext] = statSync(join(build, `tumbleton.${ext}`)).size;
const html = readFileSync(page, "utf8");
const marked = /\/\*SIZES\*\/.*?\/\*END\*\//;
if (!marked.test(html)) throw new Error("tumbleton.html has no /*SIZES*/.../*END*/ for the file sizes");
writeFileSync(page, html.replace(marked, `/*SIZES*/${JSON.stringify(sizes)}/*END*/`));

const files = ["tumbleton.html", "tumbleton.js", "tumbleton.wasm", "tumbleton.data", "manifest.webmanifest",
  "icon-192.png", "icon-512.png", "favicon.png"].map((name) => ({
  name,
  sha256: createHash("sha256").update(readFileSync(join(build, name))).digest("hex"),
}));
const version = createHash("sha256").update(files.map((f) => f.sha256).join(" ")).digest("hex").slice(0, 16);
const worker = readFileSync(join(source, "sw.js"), "utf8")
  .replace(/\/\*VERSION\*\/ "dev"/, JSON.stringify(version))
  .replace(/\/\*FILES\*\/ \[\]/, JSON.stringify(files, null, 2));
writeFileSync(join(build, "sw.js"), worker);

for (const name of [...files.map((f) => f.name), "sw.js"]) {
  const data = readFileSync(join(build, name));
  writeFileSync(join(build, name + ".gz"), gzipSync(data, { level: 9 }));
  writeFileSync(join(build, name + ".br"),
    brotliCompressSync(data, { params: { [constants.BROTLI_PARAM_QUALITY]: 9, [constants.BROTLI_PARAM_SIZE_HINT]: data.length } }));
}
console.log(`web page: build ${version}, ${files.length} files and sw.js, each also .gz and .br`);
